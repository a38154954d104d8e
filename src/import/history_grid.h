#pragma once
// The import history grid: newest run in row 1, rows numbered from the top.
#include <vector>

#include "store/records.h"
#include "ui/controls.h"

namespace import {

// Fills the grid from the history file's records (oldest first) and turns the
// data rows upside down, leaving column 0 numbering them from the top. With no
// record the grid keeps its rows.
void fill_history_grid(ui::StringGrid& grid, const std::vector<store::TIMPORT>& records);
// Puts a new run's record on top, moving the others down one row.
void put_on_top(ui::StringGrid& grid, const store::TIMPORT& record);

}  // namespace import
