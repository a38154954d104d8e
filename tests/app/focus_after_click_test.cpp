// Every button that a click of its own disables hands the keyboard focus on
// to where the work goes on, so that typing goes on without reaching for the
// mouse; one that its click enables again keeps the focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_files.h"

namespace {

constexpr int EMPLOYEES_PAGE = 0, EDITING_PAGE = 2, NORM_PAGE = 3, IMPORT_PAGE = 5,
              HOLIDAYS_PAGE = 6;

// The main window with two employees, a session on Monday 2 March 2015 and
// an absence on Tuesday 3 March, on the headless application.
struct Focus : testing_support::MainWindowFixture {
    Focus() {
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI,
                                                  {{"Adam Eva", 1, ""}, {"Beneš Jan", 2, ""}});
        testing_support::create_with<store::TSEANCE>(store::session_file_name(1, 2015),
                                                     {{2, 3, 6 * 60, 0, 14 * 60, 0}});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {{3, 3, 2015, 1, 1}});
        open();
    }
    template <typename T>
    T& get(const std::string& name) {
        return window->form1().find<T>(name);
    }
    void page(int i) { get<ui::PageControl>("PageControl1").choose_page(i); }
    ui::Button& button(const std::string& name) { return get<ui::Button>(name); }
    std::string focused() {
        const ui::Control* c = window->form1().focused();
        return c ? c->name() : "(none)";
    }
    // The user clicks the day editing grid's row of that date.
    void click_day(const std::string& date) {
        auto& grid = get<ui::StringGrid>("deditgrid1");
        for (int r = 1; r < grid.row_count(); ++r) {
            if (grid.cell(1, r) == date) return grid.click_cell(r, 1);
        }
        ADD_FAILURE() << "no row of " << date;
    }
};

// The day editing tab with that date's row clicked.
std::function<void(Focus&)> on_editing_day(const char* date) {
    return [date](Focus& f) {
        f.page(EDITING_PAGE);
        f.click_day(date);
    };
}

struct Case {
    const char* name;
    std::function<void(Focus&)> prepare;  // up to the click
    const char* button;
    const char* focused;  // after the click
};

const std::vector<Case> CASES = {
    {"employees: Nový, on in the name", [](Focus& f) { f.page(EMPLOYEES_PAGE); }, "btnzamnovy",
     "Editzamjmeno"},
    {"employees: Uložit, on in the list",
     [](Focus& f) {
         f.get<ui::ListBox>("ListZam1").choose(0);
         f.get<ui::Edit>("Editzamodd").type("Sklad");
     },
     "Btnzamuloz", "ListZam1"},
    {"employees: Smazat, on in the list",
     [](Focus& f) {
         f.get<ui::ListBox>("ListZam1").choose(1);
         f.get<ui::CheckBox>("zammazanien").toggle();
     },
     "Btnzamsmaz", "ListZam1"},
    {"employees: the export enables itself again and keeps it",
     [](Focus& f) {
         f.app.save_answers.push_back({true, "vystup.tvq"});
     },
     "exporttvq", "exporttvq"},
    {"editing: Nový, on in the arrival hour", on_editing_day("04.03.2015"), "deditbtnnovy",
     "deditprhod"},
    {"editing: Ulož of a session, on in the grid", on_editing_day("02.03.2015"), "deditbtnuloz",
     "deditgrid1"},
    {"editing: Smaž of a session, on in the grid", on_editing_day("02.03.2015"), "deditbtnsmaz",
     "deditgrid1"},
    {"editing: Nová, on in the absence's type", on_editing_day("04.03.2015"), "deditabbtnnovy",
     "deditabtyp"},
    {"editing: Ulož of an absence, on in the grid", on_editing_day("03.03.2015"), "deditabbtnuloz",
     "deditgrid1"},
    {"editing: Smaž of an absence, on in the grid", on_editing_day("03.03.2015"), "deditabbtnsmaz",
     "deditgrid1"},
    {"norm: Ulož nastavení, on in the grid",
     [](Focus& f) {
         f.page(NORM_PAGE);
         f.get<ui::StringGrid>("normaGrid1").click_cell(1, 1);
     },
     "btnnormauloz", "normaGrid1"},
    {"holidays: Uložit, on in the grid",
     [](Focus& f) {
         f.page(HOLIDAYS_PAGE);
         f.get<ui::StringGrid>("svatkyGrid1").click_cell(1, 1);
     },
     "btnsvatekuloz", "svatkyGrid1"},
    {"holidays: Smaž, on in the grid",
     [](Focus& f) {
         f.page(HOLIDAYS_PAGE);
         f.get<ui::StringGrid>("svatkyGrid1").click_cell(1, 1);
     },
     "btnsvateksmaz", "svatkyGrid1"},
    {"import: Spustit import, on to browse for the next file",
     [](Focus& f) {
         f.page(IMPORT_PAGE);
         testing_support::write_text("1_attlog.dat", "");
         f.app.open_answers.push_back({true, "1_attlog.dat"});
         f.button("btnimportprochazet").click();
     },
     "btnimportstart", "btnimportprochazet"},
};

TEST(FocusAfterClick, GoesWhereTheWorkGoesOn) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Focus f;
        c.prepare(f);
        ui::Button& b = f.button(c.button);
        ASSERT_TRUE(b.usable());
        b.click();
        EXPECT_EQ(f.focused(), c.focused);
        EXPECT_TRUE(f.app.errors.empty()) << f.app.errors.front();
        EXPECT_EQ(b.usable(), std::string(c.button) == c.focused);
    }
}

// A refused save changes nothing, the button included: it keeps the focus.
TEST(FocusAfterClick, ARefusedSaveKeepsItOnTheButton) {
    Focus f;
    f.button("btnzamnovy").click();
    f.get<ui::Edit>("Editzamoscis").type("0");
    f.button("Btnzamuloz").click();
    EXPECT_EQ(f.app.messages.back(), "Osobní číslo musí být číslo v intervalu 1..65530!!");
    EXPECT_EQ(f.focused(), "Btnzamuloz");
}

}  // namespace
