/*
 * Tests of StringGrid through a fixture that fills a grid from rows of strings and reads it back,
 * with row 0 as the title row. Sorting compares cells by their case-folded character codes, keeps
 * equal keys in their earlier order and moves whole rows, while the title row stays in place. With
 * title sort on, clicking a title sorts ascending, and clicking it again reverses. The remaining
 * tests cover resizing, out-of-range cells and clicks outside the grid.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/headless_application.h"
#include "ui/window.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct GridFixture {
    ui::HeadlessApplication app;
    ui::Window window{app, "Form"};
    ui::StringGrid& grid = window.add<ui::StringGrid>(nullptr, "Grid");

    // Row 0 is the title row, column 0 the title column.
    void fill(const Rows& rows) {
        // Row and column counts come from the number of rows and the length of the first row, so
        // rows must not be empty.
        grid.set_row_count(static_cast<int>(rows.size()));
        grid.set_col_count(static_cast<int>(rows[0].size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                // set_cell takes the column first, then the row.
                grid.set_cell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
            }
        }
    }
    Rows rows() const {
        Rows out(static_cast<std::size_t>(grid.row_count()));
        for (int r = 0; r < grid.row_count(); ++r) {
            for (int c = 0; c < grid.col_count(); ++c) out[r].push_back(grid.cell(c, r));
        }
        return out;
    }
    std::vector<std::string> column(int c) const {
        std::vector<std::string> out;
        // Starts at fixed_rows(), so the title row is not part of a column's values.
        for (int r = grid.fixed_rows(); r < grid.row_count(); ++r) out.push_back(grid.cell(c, r));
        return out;
    }
};

TEST(StringGridSort, OrdersByFoldedCharacterCodes) {
    const struct {
        const char* what;
        std::vector<std::string> input, ascending;
    } cases[] = {
        {"case is ignored", {"beta", "Alfa", "GAMA", "alfa2"}, {"Alfa", "alfa2", "beta", "GAMA"}},
        // Accented letters compare by their code, so they come after every
        // plain letter, and their capitals fold onto them.
        {"Czech letters",
         {"Čapek", "cihla", "zebra", "čáp", "Žába", "Šťovík", "Ábel"},
         {"cihla", "zebra", "Ábel", "Čapek", "čáp", "Šťovík", "Žába"}},
        {"numbers as text", {"10", "9", "100", "1"}, {"1", "10", "100", "9"}},
        {"empty cells first", {"b", "", "a"}, {"", "a", "b"}},
        {"equal keys keep their order", {"X", "a", "x", "A"}, {"a", "A", "X", "x"}},
        {"bytes that are no UTF-8 do not break it", {"\xFF", "a", "\xC3"}, {"a", "\xC3", "\xFF"}},
    };
    for (const auto& c : cases) {
        GridFixture f;
        Rows rows = {{"#", "Jméno"}};
        // Each case goes into column 1 under a title row, with column 0 left empty; passing false
        // to sort_by_column sorts ascending.
        for (const auto& v : c.input) rows.push_back({"", v});
        f.fill(rows);
        f.grid.sort_by_column(1, false);
        EXPECT_EQ(f.column(1), c.ascending) << c.what;
    }
}

TEST(StringGridSort, TitleClicksSortAscendingThenDescendingAndRowsMoveWhole) {
    GridFixture f;
    f.fill({{"Č.", "Jméno", "Oddělení"},
            {"1", "novák", "B"},
            {"2", "Adam", "A"},
            {"3", "Říha", "A"},
            {"4", "Beneš", "B"}});
    f.grid.set_title_sort(true);

    // Folded, the keys are adam, beneš, novák and říha; "Ř" has a higher code than any plain
    // letter, so Říha comes last, and the numbers in column 0 move with their names.
    f.grid.click_title(1);
    EXPECT_EQ(f.rows(), (Rows{{"Č.", "Jméno", "Oddělení"},
                              {"2", "Adam", "A"},
                              {"4", "Beneš", "B"},
                              {"1", "novák", "B"},
                              {"3", "Říha", "A"}}));

    f.grid.click_title(1);  // the same title again: descending
    EXPECT_EQ(f.column(0), (std::vector<std::string>{"3", "1", "4", "2"}));

    f.grid.click_title(1);  // and back
    EXPECT_EQ(f.column(0), (std::vector<std::string>{"2", "4", "1", "3"}));

    // Another title starts ascending; ties keep the previous order, both ways.
    f.grid.click_title(2);
    // Ties keep the previous order 2, 4, 1, 3: department A gives 2, 3, and B gives 4, 1.
    // Descending puts B first but still keeps 4 before 1 and 2 before 3.
    EXPECT_EQ(f.column(0), (std::vector<std::string>{"2", "3", "4", "1"}));
    f.grid.click_title(2);
    EXPECT_EQ(f.column(0), (std::vector<std::string>{"4", "1", "2", "3"}));
}

TEST(StringGridSort, TitleClickWithoutTitleSortChangesNothing) {
    GridFixture f;
    // Title sort is off by default, so this title click leaves "b" before "a".
    f.fill({{"T"}, {"b"}, {"a"}});
    f.grid.click_title(0);
    EXPECT_EQ(f.column(0), (std::vector<std::string>{"b", "a"}));

    // A click on a title cell is a title click.
    f.grid.set_title_sort(true);
    // click_cell takes the row first, as the row() and col() checks further down show.
    f.grid.click_cell(0, 0);
    EXPECT_EQ(f.column(0), (std::vector<std::string>{"a", "b"}));
}

TEST(StringGrid, ResizingKeepsCellsAndCurrentRowWithinTheGrid) {
    GridFixture f;
    f.fill({{"A", "B"}, {"1", "2"}, {"3", "4"}});
    f.grid.set_current(1, 2);
    f.grid.set_row_count(2);
    f.grid.set_col_count(3);
    // The new third column is filled with empty cells, and the row that was cut off is gone.
    EXPECT_EQ(f.rows(), (Rows{{"A", "B", ""}, {"1", "2", ""}}));
    EXPECT_EQ(f.grid.row(), 1);
    f.grid.set_row_count(1);  // only the title row is left
    // With no data row left, the current row is -1.
    EXPECT_EQ(f.grid.row(), -1);
}

TEST(StringGrid, CellsOutsideTheGridThrow) {
    // Valid indexes in a 5 x 5 grid run from 0 to 4, so 5 and -1 throw and (4, 4) is the last
    // cell.
    GridFixture f;  // 5 x 5 by default
    EXPECT_THROW(f.grid.cell(5, 0), std::out_of_range);
    EXPECT_THROW(f.grid.cell(0, -1), std::out_of_range);
    EXPECT_THROW(f.grid.set_cell(0, 5, "x"), std::out_of_range);
    EXPECT_THROW(f.grid.set_col_width(9, 10), std::out_of_range);
    EXPECT_NO_THROW(f.grid.set_cell(4, 4, "x"));

    // A user's click outside the grid is no click.
    int clicks = 0;
    f.grid.on_click = [&] { ++clicks; };
    // Row 7 lies outside the grid, so this click neither moves the current cell nor calls
    // on_click.
    f.grid.click_cell(7, 1);
    f.grid.click_cell(2, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.grid.row(), 2);
    EXPECT_EQ(f.grid.col(), 3);
}

}  // namespace
