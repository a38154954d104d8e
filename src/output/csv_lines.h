#pragma once
// The lines of the statement and report CSV files: every field followed by
// ";". A field whose text holds ";", a double quote, CR or LF is put in double
// quotes with each inner double quote doubled, so a spreadsheet reads it back
// as one cell; every other text is written as it stands.
#include <string>
#include <string_view>
#include <vector>

namespace output {

// The text as one field, without its ";".
std::string csv_field(std::string_view text);
// A line of one field per cell; each cell trimmed first.
std::string csv_cells_line(const std::vector<std::string>& cells);
// A line of the one field `text`, untrimmed (the title and summary lines).
std::string csv_text_line(std::string_view text);

}  // namespace output
