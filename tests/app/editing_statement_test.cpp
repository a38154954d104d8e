// The day editing tab and the statement tab in the whole main window: what one
// writes the other reads back from the files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"

namespace {

using testing_support::MainWindowFixture;
using Row = std::vector<std::string>;

constexpr int STATEMENT_PAGE = 1;
constexpr int EDITING_PAGE = 2;

struct Window {
    Window() : w(f.open()) {}
    template <typename T>
    T& get(const std::string& name) {
        return w.form1().find<T>(name);
    }
    void show_page(int page) { get<ui::PageControl>("PageControl1").choose_page(page); }
    // The cells of the first row of that date in a grid.
    Row row(const std::string& grid_name, const std::string& date, int cols) {
        auto& grid = get<ui::StringGrid>(grid_name);
        for (int r = 1; r < grid.row_count(); ++r) {
            if (grid.cell(1, r) != date) continue;
            Row out;
            for (int c = 0; c < cols; ++c) out.push_back(grid.cell(c, r));
            return out;
        }
        return {};
    }
    int row_index(const std::string& date) {
        auto& grid = get<ui::StringGrid>("deditgrid1");
        for (int r = 1; r < grid.row_count(); ++r)
            if (grid.cell(1, r) == date) return r;
        return -1;
    }
    void click_day(const std::string& date) {
        get<ui::StringGrid>("deditgrid1").click_cell(row_index(date), 1);
    }
    MainWindowFixture f;
    app::MainWindow& w;
};

TEST(EditingTab, FirstStartShowsTheSampleAbsence) {
    Window w;
    w.show_page(EDITING_PAGE);
    EXPECT_EQ(w.get<ui::ComboBox>("deditzam").text(), "Pokusný Uživatel (1)");
    EXPECT_EQ(w.row("deditgrid1", "01.03.2015", 7),
              (Row{"Neděle", "01.03.2015", "Absence:", "Uznávaná", "", "", ""}));
}

TEST(EditingTab, StatementSeesEveryEdit) {
    Window w;
    w.show_page(EDITING_PAGE);
    // A session on Monday the 2nd, an unpaid absence on Tuesday the 3rd, the
    // sample absence of the 1st deleted.
    w.click_day("02.03.2015");
    w.get<ui::Button>("deditbtnnovy").click();
    w.get<ui::ComboBox>("deditodmin").choose(6);  // 14:30
    w.get<ui::Button>("deditbtnuloz").click();
    w.click_day("03.03.2015");
    w.get<ui::Button>("deditabbtnnovy").click();
    w.get<ui::ComboBox>("deditabtyp").choose(1);
    w.get<ui::Button>("deditabbtnuloz").click();
    w.click_day("01.03.2015");
    w.get<ui::Button>("deditabbtnsmaz").click();

    w.show_page(STATEMENT_PAGE);
    EXPECT_EQ(w.get<ui::ComboBox>("prohlboxzam").text(), "Pokusný Uživatel (1)");
    EXPECT_EQ(w.get<ui::ComboBox>("prohlboxmes").text(), "03");
    EXPECT_EQ(w.row("prohlGrid", "01.03.2015", 4), (Row{"Neděle", "01.03.2015", "", ""}));
    EXPECT_EQ(w.row("prohlGrid", "02.03.2015", 9),
              (Row{"Pondělí", "02.03.2015", "06:00", "", "14:30", "", "08:00", "", "30 min"}));
    EXPECT_EQ(w.row("prohlGrid", "03.03.2015", 4),
              (Row{"Úterý", "03.03.2015", "Absence:", "Neplacená"}));

    // A changed session and a deleted absence show at the next run.
    w.show_page(EDITING_PAGE);
    w.click_day("02.03.2015");
    w.get<ui::ComboBox>("deditodhod").choose(16);
    w.get<ui::Button>("deditbtnuloz").click();
    w.click_day("03.03.2015");
    w.get<ui::Button>("deditabbtnsmaz").click();
    w.show_page(STATEMENT_PAGE);
    EXPECT_EQ(w.row("prohlGrid", "02.03.2015", 7),
              (Row{"Pondělí", "02.03.2015", "06:00", "", "16:30", "", "10:00"}));
    EXPECT_EQ(w.row("prohlGrid", "03.03.2015", 8),
              (Row{"Úterý", "03.03.2015", "", "", "", "", "00:00", "-08:00"}));
    EXPECT_TRUE(w.f.app.errors.empty());
}

}  // namespace
