/*
 * Helpers shared by the grid file writers: read a list's selected text, copy a grid into rows of
 * cell texts, and write those rows as lines through a caller's line builder.
 */
#include "output/grid_file.h"

#include <stdexcept>

namespace output {

std::string selected_item(const ui::ComboBox& list) {
    const int i = list.item_index();
    // An index of -1 (nothing selected) or one past the end throws with the index in its text,
    // e.g. "List index (-1) out of bounds".
    if (i < 0 || i >= static_cast<int>(list.items().size())) {
        throw std::out_of_range("List index (" + std::to_string(i) + ") out of bounds");
    }
    return list.items()[static_cast<std::size_t>(i)];
}

GridRows grid_rows(const ui::StringGrid& grid) {
    GridRows rows(static_cast<std::size_t>(grid.row_count()));
    for (int r = 0; r < grid.row_count(); ++r) {
        std::vector<std::string>& cells = rows[static_cast<std::size_t>(r)];
        cells.reserve(static_cast<std::size_t>(grid.col_count()));
        for (int c = 0; c < grid.col_count(); ++c) cells.push_back(grid.cell(c, r));
    }
    return rows;
}

void write_grid_lines(store::TextWriter& out, const GridRows& rows, RowLine row_line,
                      const std::function<void(int row)>& before_row) {
    if (rows.empty()) return;
    // The title row is written without `before_row`, so the numbers passed to it start at 1, the
    // grid row of each data row.
    out.line(row_line(rows[0]));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (before_row) before_row(static_cast<int>(r));
        out.line(row_line(rows[r]));
    }
}

}  // namespace output
