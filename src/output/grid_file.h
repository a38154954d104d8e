#pragma once
// What the statement text file and the two CSV files share: a grid copied
// line by line, and the selected items they name in their titles.
#include <functional>
#include <string>
#include <vector>

#include "store/text_writer.h"
#include "ui/controls.h"

namespace output {

// The text of a list's selected item; fails (std::out_of_range) when none is.
std::string selected_item(const ui::ComboBox& list);

// Every cell of row r as the grid holds it now; a row the grid no longer has
// is refused (std::out_of_range).
std::vector<std::string> grid_row(const ui::StringGrid& grid, int r);

// One line per grid row: the title row, then the data rows, their number taken
// once before the first. `before_row` runs before each data row is read.
using RowLine = std::string (*)(const std::vector<std::string>& cells);
void write_grid_lines(store::TextWriter& out, const ui::StringGrid& grid, RowLine row_line,
                      const std::function<void(int row)>& before_row = {});

}  // namespace output
