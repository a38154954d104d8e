/*
 * Keeps a StringGrid's cells as rows of strings, along with its column widths, fixed rows and
 * columns, current cell and last sort column. resize_cells keeps all of that consistent after any
 * change to the row or column count, pulling every index back into range. Each setter reports to
 * the view only when something actually changes. A click on a fixed row sorts the data rows by
 * that column, flipping the direction on repeated clicks; a click elsewhere sets the current cell.
 */
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "base/utf8.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

namespace {

constexpr int DEFAULT_COL_WIDTH = 64;

// The message names the column first: out_of_range(3, 7) says "Index out of range Cells[Col=3
// Row=7]".
[[noreturn]] void out_of_range(int col, int row) {
    throw std::out_of_range("Index out of range Cells[Col=" + std::to_string(col) +
                            " Row=" + std::to_string(row) + "]");
}

// A current row or column that no longer exists falls back to the last data
// one, or to none.
int keep_within(int current, int count, int fixed) {
    // Example: current 5 with count 3 and fixed 1 becomes 2; with count 1 and fixed 1 no data row
    // is left, so -1.
    if (current < count) return current;
    return count > fixed ? count - 1 : -1;
}

}  // namespace

void StringGrid::resize_cells() {
    const auto cols = static_cast<std::size_t>(cols_);
    // kept counts the old rows that survive, since only those may need widening; new rows are
    // created with cols columns.
    const std::size_t kept = std::min(cells_.size(), static_cast<std::size_t>(rows_));
    cells_.resize(static_cast<std::size_t>(rows_), std::vector<std::string>(cols));
    // Rows added one by one keep the rows before them as they are, so filling
    // a grid row by row stays linear.
    if (kept > 0 && cells_[0].size() != cols) {
        for (std::size_t r = 0; r < kept; ++r) cells_[r].resize(cols);
    }
    widths_.resize(static_cast<std::size_t>(cols_), DEFAULT_COL_WIDTH);
    // The fixed counts are clamped before keep_within, which compares counts against them.
    fixed_rows_ = std::min(fixed_rows_, rows_);
    fixed_cols_ = std::min(fixed_cols_, cols_);
    row_ = keep_within(row_, rows_, fixed_rows_);
    col_ = keep_within(col_, cols_, fixed_cols_);
    // A sort column removed by shrinking is forgotten, so the next title click sorts ascending.
    if (last_sort_col_ >= cols_) last_sort_col_ = -1;
    changed(Aspect::Cells);
}

void StringGrid::set_col_count(int n) {
    n = std::max(0, n);
    if (n == cols_) return;
    cols_ = n;
    resize_cells();
}

void StringGrid::set_row_count(int n) {
    n = std::max(0, n);
    if (n == rows_) return;
    rows_ = n;
    resize_cells();
}

void StringGrid::set_fixed(int rows, int cols) {
    // Clamped to the existing rows and columns: set_fixed(5, 1) on a 3-row grid fixes all 3 rows.
    rows = std::clamp(rows, 0, rows_);
    cols = std::clamp(cols, 0, cols_);
    if (rows == fixed_rows_ && cols == fixed_cols_) return;
    fixed_rows_ = rows;
    fixed_cols_ = cols;
    changed(Aspect::Cells);
}

bool StringGrid::has_cell(int col, int row) const {
    return col >= 0 && col < cols_ && row >= 0 && row < rows_;
}

const std::string& StringGrid::cell(int col, int row) const {
    if (!has_cell(col, row)) out_of_range(col, row);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void StringGrid::set_cell(int col, int row, std::string text) {
    if (!has_cell(col, row)) out_of_range(col, row);
    std::string& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (cell == text) return;
    cell = std::move(text);
    changed(Aspect::Cells);
}

int StringGrid::col_width(int col) const {
    if (col < 0 || col >= cols_) out_of_range(col, 0);
    return widths_[static_cast<std::size_t>(col)];
}

void StringGrid::set_col_width(int col, int width) {
    if (col < 0 || col >= cols_) out_of_range(col, 0);
    int& w = widths_[static_cast<std::size_t>(col)];
    if (w == width) return;
    w = width;
    changed(Aspect::Cells);
}

void StringGrid::set_current(int col, int row) {
    // Each out-of-range part becomes -1 on its own: on a 4 by 4 grid, set_current(2, 9) selects
    // column 2 and no row.
    col = (col >= 0 && col < cols_) ? col : -1;
    row = (row >= 0 && row < rows_) ? row : -1;
    if (col == col_ && row == row_) return;
    col_ = col;
    row_ = row;
    changed(Aspect::Cells);
}

void StringGrid::set_subject(std::string subject) {
    if (subject == subject_) return;
    subject_ = std::move(subject);
    ++subject_changes_;
    changed(Aspect::Cells);
}

void StringGrid::sort_by_column(int c, bool descending) {
    if (c < 0 || c >= cols_) out_of_range(c, 0);
    // Fixed rows stay in place; only the rows from fixed_rows_ on are sorted.
    const auto first = cells_.begin() + fixed_rows_;
    std::vector<std::pair<std::vector<char32_t>, std::size_t>> keys;
    for (auto it = first; it != cells_.end(); ++it) {
        // Each key pairs the text returned by base::utf8::folded with the row's offset from first,
        // so rows can be moved by that offset after sorting.
        keys.emplace_back(base::utf8::folded((*it)[static_cast<std::size_t>(c)]), keys.size());
    }
    // Stable both ways: equal keys keep their order also when descending.
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        // Keys compare as code point sequences, lexicographically; descending swaps the operands
        // instead of negating, which keeps the order strict.
        return descending ? b.first < a.first : a.first < b.first;
    });
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(keys.size());
    // Rows are moved out into sorted in key order, then moved back over the data range in one
    // pass.
    for (const auto& k : keys) sorted.push_back(std::move(*(first + static_cast<long>(k.second))));
    std::move(sorted.begin(), sorted.end(), first);
    changed(Aspect::Cells);
}

// Takes the row before the column, unlike the other cell methods.
void StringGrid::click_cell(int row, int col) {
    if (!usable() || !has_cell(col, row)) return;
    if (row < fixed_rows_) {
        click_title(col);
        return;
    }
    // A click in a fixed column selects the first data column: with one fixed column, a click in
    // column 0 makes column 1 current; if every column is fixed, the clicked one is kept.
    set_current(std::max(col, fixed_cols_ < cols_ ? fixed_cols_ : col), row);
    raise_user(on_click);
}

void StringGrid::click_title(int col) {
    if (!usable() || !title_sort_ || col < 0 || col >= cols_) return;
    // The first click on a column sorts ascending, a second descending, a third ascending again;
    // switching to another column starts ascending.
    const bool descending = col == last_sort_col_ && !last_sort_desc_;
    last_sort_col_ = col;
    last_sort_desc_ = descending;
    sort_by_column(col, descending);
}

void StringGrid::enter() {
    if (!usable()) return;
    // Focus enters the grid before on_enter runs.
    window().focus_entered(*this);
    raise_user(on_enter);
}

}  // namespace ui
