/*
 * Fills and updates a string grid whose row 0 is the title, whose column 0 numbers the data rows
 * from the top, and whose columns 1 to 4 show a history record's time stamp, first, last and
 * count; put_on_top relies on the layout fill_history_grid leaves.
 */
#include "import/history_grid.h"

#include <string>
#include <utility>

namespace import {

namespace {

void set_record(ui::StringGrid& grid, int row, const store::TIMPORT& r) {
    grid.set_cell(1, row, r.CASIMPORTU);
    grid.set_cell(2, row, r.PRVNI);
    grid.set_cell(3, row, r.POSLEDNI);
    grid.set_cell(4, row, std::to_string(r.POCET));
}

// The title row alone, or the title row and the one empty row of an empty history.
bool shows_no_record(const ui::StringGrid& grid) {
    if (grid.row_count() < 2) return true;
    if (grid.row_count() > 2) return false;
    for (int c = 0; c < grid.col_count(); ++c) {
        if (!grid.cell(c, 1).empty()) return false;
    }
    return true;
}

}  // namespace

void fill_history_grid(ui::StringGrid& grid, const std::vector<store::TIMPORT>& records) {
    const int n = static_cast<int>(records.size());
    for (int i = 1; i <= n; ++i) {
        grid.set_row_count(i + 1);
        grid.set_cell(0, i, std::to_string(i));
        set_record(grid, i, records[static_cast<std::size_t>(i - 1)]);
    }
    // Swapping columns 1 to 4 of row i with row n+1-i reverses the records while column 0 keeps
    // 1..n; with n = 5, rows 1 and 5 and rows 2 and 4 swap, and row 3 stays.
    for (int i = 1; i <= n / 2; ++i) {
        for (int c = 1; c <= 4; ++c) {
            std::string top = grid.cell(c, i);
            grid.set_cell(c, i, grid.cell(c, n + 1 - i));
            grid.set_cell(c, n + 1 - i, std::move(top));
        }
    }
}

void put_on_top(ui::StringGrid& grid, const store::TIMPORT& record) {
    if (shows_no_record(grid)) {
        grid.set_row_count(2);
        grid.set_cell(0, 1, "1");
        set_record(grid, 1, record);
        return;
    }
    // Example: with rows 0 to 3 shown, n is 5; rows 3, 2 and 1 move down to 4, 3 and 2, row 4 is
    // numbered "4", and the new record fills row 1.
    const int n = grid.row_count() + 1;
    grid.set_row_count(n);
    for (int r = n - 1; r >= 2; --r) {
        for (int c = 1; c <= 4; ++c) grid.set_cell(c, r, grid.cell(c, r - 1));
    }
    grid.set_cell(0, n - 1, std::to_string(n - 1));
    set_record(grid, 1, record);
}

}  // namespace import
