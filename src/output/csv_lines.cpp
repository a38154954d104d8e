/*
 * Builds CSV lines that end each field with ";", quoting a field only when it holds the separator,
 * a quote or a line break.
 */
#include "output/csv_lines.h"

#include "base/texts.h"

namespace output {

std::string csv_field(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        // Each quote is written twice, so a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csv_cells_line(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) {
        line += csv_field(base::trim(cell));
        line += ';';
    }
    return line;
}

std::string csv_text_line(std::string_view text) {
    return csv_field(text) + ";";
}

}  // namespace output
