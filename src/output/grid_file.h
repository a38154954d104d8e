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

// A grid's cells row by row, the title row first.
using GridRows = std::vector<std::vector<std::string>>;

// A copy of every cell of the grid as it holds them now.
GridRows grid_rows(const ui::StringGrid& grid);

// One line per row: the title row, then the data rows. `before_row` runs
// before each data row is written.
using RowLine = std::string (*)(const std::vector<std::string>& cells);
void write_grid_lines(store::TextWriter& out, const GridRows& rows, RowLine row_line,
                      const std::function<void(int row)>& before_row = {});

}  // namespace output
