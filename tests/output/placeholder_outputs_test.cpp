// The slot "Nový" adds to the employee table before anything is saved is no
// employee of the monthly report or the exchange export: with it in the table,
// at the end or amid employees an import added after it, both give what the
// same data gives without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_files.h"

namespace {

using Grid = std::vector<std::vector<std::string>>;

constexpr int IMPORT_PAGE = 5;
constexpr int REPORT_PAGE = 7;

store::TSEANCE day(uint16_t d, int32_t from, int32_t to) {
    store::TSEANCE s;
    s.DEN = d;
    s.MES = 3;
    s.CASPR = from;
    s.CASOD = to;
    return s;
}

struct Outputs {
    Grid grid;
    std::string summary, summary2;
    std::string exchange_file;
    std::vector<std::string> statement_list;
};

// Two stored employees with March sessions, and sessions of 13, the number
// "Nový" proposes, which nobody has. Then, when asked, "Nový" is clicked and
// left unsaved, and an exchange file adds an employee behind the slot it made.
// The outputs: the March report and the exported file.
Outputs outputs(bool placeholder, bool import_after) {
    testing_support::MainWindowFixture f{{2015, 4, 10, 9, 30, 0, 0}};
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI,
                                              {{"Černý Jan", 12, "Dílna"}, {"Adámek Petr", 3, ""}});
    testing_support::create_with<store::TSEANCE>("se12r2015", {day(2, 360, 870), day(7, 480, 600)});
    testing_support::create_with<store::TSEANCE>("se3r2015", {day(3, 420, 900)});
    testing_support::create_with<store::TSEANCE>("se13r2015", {day(4, 480, 960)});
    ui::Window& w = f.open().form1();
    auto& pages = w.find<ui::PageControl>("PageControl1");

    if (placeholder) w.find<ui::Button>("btnzamnovy").click();
    if (import_after) {
        testing_support::write_text("dovoz.tvq",
                                    "zam;40;Zeman Karel;Sklad\nse;40;5;3;2015;400;0;1000;0\n");
        pages.choose_page(IMPORT_PAGE);
        w.find<ui::RadioButton>("TVQ").choose();
        f.app.open_answers.push_back({true, "dovoz.tvq"});
        w.find<ui::Button>("btnimportprochazet").click();
        w.find<ui::Button>("btnimportstart").click();
    }

    pages.choose_page(REPORT_PAGE);
    w.find<ui::ComboBox>("sestboxrok").select(1);
    w.find<ui::ComboBox>("sestboxmes").choose(2);  // 03/2015 starts the run
    f.app.save_answers.push_back({true, "export.tvq"});
    w.find<ui::Button>("exporttvq").click();
    EXPECT_TRUE(f.app.errors.empty()) << f.app.errors.front();

    Outputs out;
    const auto& grid = w.find<ui::StringGrid>("sestGrid");
    for (int r = 0; r < grid.row_count(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.col_count(); ++c) row.push_back(grid.cell(c, r));
        out.grid.push_back(row);
    }
    out.summary = w.find<ui::Label>("sestavasumar").caption();
    out.summary2 = w.find<ui::Label>("sestavasumar2").caption();
    out.exchange_file = testing_support::read_text("export.tvq");
    out.statement_list = w.find<ui::ComboBox>("prohlboxzam").items();
    return out;
}

TEST(PlaceholderOutputs, ReportAndExportAreThoseOfTheDataWithoutIt) {
    for (const bool import_after : {false, true}) {
        SCOPED_TRACE(import_after ? "an employee imported after it" : "the last slot");
        const Outputs with = outputs(true, import_after);
        const Outputs without = outputs(false, import_after);
        EXPECT_EQ(with.grid, without.grid);
        EXPECT_EQ(with.summary, without.summary);
        EXPECT_EQ(with.summary2, without.summary2);
        EXPECT_EQ(with.exchange_file, without.exchange_file);
        EXPECT_EQ(with.exchange_file.find("zam;13;"), std::string::npos);
        EXPECT_EQ(with.exchange_file.find("se;13;"), std::string::npos);
        // Every stored employee has his row, with his own month (a day's
        // session less its break).
        ASSERT_EQ(with.grid.size(), import_after ? 4u : 3u);
        EXPECT_EQ(with.grid[1][0], "Adámek Petr (3)");
        EXPECT_EQ(with.grid[1][1], "07:30");
        if (import_after) {
            EXPECT_EQ(with.grid[3][0], "Zeman Karel (40)");
            EXPECT_EQ(with.grid[3][1], "09:30");
        }
        // The statement still lists the slot, as every list of employees does.
        const std::vector<std::string>& list = with.statement_list;
        EXPECT_EQ(list.size(), without.statement_list.size() + 1);
        EXPECT_EQ(list[2], store::PLACEHOLDER_NAME + " (13)");
    }
}

}  // namespace
