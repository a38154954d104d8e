#pragma once
// The lines of the statement text file: the statement grid copied cell by
// cell into fixed-width columns, Czech words of the grid in plain ASCII.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace output {

// The width in bytes of each of the statement grid's nine columns.
inline constexpr std::array<uint16_t, 9> STATEMENT_TEXT_WIDTHS = {7, 10, 9, 9, 6, 6, 6, 6, 5};

// One framed cell: "| ", the cell text (whole words of the grid written in
// ASCII) cut or filled with blanks to DELKA bytes, and a blank. A cut never
// splits a character: the bytes of one that does not fit become blanks.
std::string TISKBUNKY(std::string_view TMP, uint16_t DELKA);

// A grid line of the text file: the nine cells, trimmed and framed.
std::string statement_text_line(const std::vector<std::string>& cells);

}  // namespace output
