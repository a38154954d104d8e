#include "output/grid_file.h"

#include <stdexcept>

namespace output {

std::string selected_item(const ui::ComboBox& list) {
    const int i = list.item_index();
    if (i < 0 || i >= static_cast<int>(list.items().size())) {
        throw std::out_of_range("List index (" + std::to_string(i) + ") out of bounds");
    }
    return list.items()[static_cast<std::size_t>(i)];
}

std::vector<std::string> grid_row(const ui::StringGrid& grid, int r) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(grid.col_count()));
    for (int c = 0; c < grid.col_count(); ++c) cells.push_back(grid.cell(c, r));
    return cells;
}

void write_grid_lines(store::TextWriter& out, const ui::StringGrid& grid, RowLine row_line,
                      const std::function<void(int row)>& before_row) {
    out.line(row_line(grid_row(grid, 0)));
    const int rows = grid.row_count();
    for (int r = 1; r < rows; ++r) {
        if (before_row) before_row(r);
        out.line(row_line(grid_row(grid, r)));
    }
}

}  // namespace output
