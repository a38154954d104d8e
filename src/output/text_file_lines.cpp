/*
 * Builds the lines of the statement text file. TISKBUNKY turns one cell into a framed fixed-width
 * piece: a whole-cell Czech word is first swapped for its ASCII form, then the text is padded with
 * blanks and cut to the column width without splitting a character. statement_text_line runs this
 * over the nine columns in STATEMENT_TEXT_WIDTHS.
 */
#include "output/text_file_lines.h"

#include <algorithm>
#include <utility>

#include "base/texts.h"
#include "base/utf8.h"

namespace output {

namespace {

// Whole cell texts and what the file shows for them, tested in this order.
constexpr std::pair<std::string_view, std::string_view> WORDS[] = {
    {"Pondělí", "Pondeli"},
    {"Úterý", "Utery"},
    {"Středa", "Streda"},
    {"Čtvrtek", "Ctvrtek"},
    {"Pátek", "Patek"},
    {"Neděle", "Nedele"},
    {"Svátek:", "Svatek:"},
    {"Čas příchodu", "Cas prichodu"},
    {"Čas odchodu", "Cas odchodu"},
    {"Kód příchodu", "Kod prichodu"},
    {"Kód odchodu", "Kod odchodu"},
    {"Uznáno", "Uznano"},
    {"Přestávky", "Prestavky"},
    {"Uznávaná", "Uznana"},
    {"Neplacená", "Neplacena"},
};

// The text gets this many blanks appended, so a column can be filled up to the text's length plus
// 40.
constexpr std::size_t FILL = 40;

}  // namespace

std::string TISKBUNKY(std::string_view TMP, uint16_t DELKA) {
    // Only an exact match of the whole cell is replaced, and the first match wins. Texts not in
    // the table pass unchanged.
    for (const auto& [czech, ascii] : WORDS) {
        if (TMP == czech) {
            TMP = ascii;
            break;
        }
    }
    std::string padded(TMP);
    padded.append(FILL, ' ');
    // The width never goes past the padded text. For example, "Pátek" becomes "Patek"; with DELKA
    // 6 the width is 6, and the cell is "| Patek  ".
    const std::size_t width = std::min<std::size_t>(DELKA, padded.size());
    const std::size_t kept = base::utf8::fit(padded, width, base::utf8::Rule::lenient);
    std::string out = "| ";
    out.append(padded, 0, kept);
    // Bytes of a character that fit leaves out are made up with blanks, so the cell keeps its full
    // width.
    out.append(width - kept, ' ');
    out += ' ';
    return out;
}

std::string statement_text_line(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < STATEMENT_TEXT_WIDTHS.size(); ++c) {
        // Cells past the ninth are ignored. A missing cell becomes an empty framed cell of its
        // column's width.
        const std::string cell = c < cells.size() ? base::trim(cells[c]) : std::string();
        line += TISKBUNKY(cell, STATEMENT_TEXT_WIDTHS[c]);
    }
    return line;
}

}  // namespace output
