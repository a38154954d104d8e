// The statement tab: its lists, the remembered selection, and the runs that
// the user and the monthly report start.
#include "statement/statement_tab.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "statement_fixture.h"

namespace {

using eval_test::session;
using statement_test::StatementFixture;

// What the tab shows after it was shown with a remembered selection.
struct RememberedCase {
    // The test's name, also used by the name generator below as the instance's suffix.
    const char* name;
    // The fixture's clock; the year list and the fallback month and year both follow it.
    ui::DateTime now;
    // A value of -1 means nothing is remembered, and an index past the end of its list is handled
    // the same way.
    int32_t zam, mes, rok;  // remembered indexes
    // The texts the three boxes must show once the tab has been shown.
    std::string employee, month, year;
};

// Years run from the year after the clock's year downwards, so on 10 April 2015 index 1 is 2015
// and index 3 is 2013, while in January 2016 the same index 1 means 2016. With nothing remembered,
// or with an index past its list, the tab shows the first employee and the clock's month and year.
const RememberedCase REMEMBERED_CASES[] = {
    {"FirstShow", {2015, 4, 10}, -1, -1, -1, "Nováková Jana (12)", "04", "2015"},
    {"FromEditingTab", {2015, 4, 10}, 1, 0, 2, "Dvořák Petr (3)", "01", "2014"},
    {"AfterReport", {2015, 4, 10}, 0, 11, 3, "Nováková Jana (12)", "12", "2013"},
    {"EmployeeBeyondList", {2015, 4, 10}, 2, 1, 1, "Nováková Jana (12)", "02", "2015"},
    {"MonthAndYearBeyondLists", {2015, 4, 10}, 1, 12, 8, "Dvořák Petr (3)", "04", "2015"},
    {"JanuaryFirstShow", {2016, 1, 5}, -1, -1, -1, "Nováková Jana (12)", "01", "2016"},
    {"JanuaryDecemberOfLastYear", {2016, 1, 5}, 0, 11, 2, "Nováková Jana (12)", "12", "2015"},
    {"YearIndexFollowsTheNewYear", {2016, 1, 5}, 0, 3, 1, "Nováková Jana (12)", "04", "2016"},
};

class RememberedSelection : public testing::TestWithParam<RememberedCase> {};

TEST_P(RememberedSelection, ShowRestoresAndRunsOnce) {
    const RememberedCase& c = GetParam();
    // The indexes are set after the fixture is built, so they override the -1 values it stores.
    StatementFixture f(c.now);
    f.state.VYBRANYZAM = c.zam;
    f.state.VYBRANYMES = c.mes;
    f.state.VYBRANYROK = c.rok;
    f.tab->TabSheet2Show();
    EXPECT_EQ(f.employees().text(), c.employee);
    EXPECT_EQ(f.months().text(), c.month);
    EXPECT_EQ(f.years().text(), c.year);
    // The run remembered what it showed.
    EXPECT_EQ(f.state.VYBRANYZAM, f.employees().item_index());
    EXPECT_EQ(f.state.VYBRANYMES, f.months().item_index());
    EXPECT_EQ(f.state.VYBRANYROK, f.years().item_index());
    // Row 1 holds the first day of the shown month, which proves the grid was filled by a run with
    // the shown selection.
    EXPECT_EQ(f.grid().cell(1, 1), "01." + c.month + "." + c.year);
}

// Names each instance after its case, for example Cases/AfterReport.
INSTANTIATE_TEST_SUITE_P(Cases, RememberedSelection, testing::ValuesIn(REMEMBERED_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(StatementTab, ShowFillsTheListsAndRunsOnlyOnce) {
    StatementFixture f;
    // One working day in April: every run adds 1 to the working days.
    StatementFixture::store_sessions(12, 2015, {session(1, 4, {"06:00", 0, "14:30", 0})});
    // Opening the window and choosing page 1 is the way the user reaches the tab.
    f.form1.show();
    f.form1.find<ui::PageControl>("PageControl1").choose_page(1);
    // The totals add up across runs, so a value of 1 proves that reaching the page caused exactly
    // one run.
    EXPECT_EQ(f.state.totals.SESTPRACDNI, 1);
    EXPECT_EQ(f.months().items(), (std::vector<std::string>{"01", "02", "03", "04", "05", "06",
                                                            "07", "08", "09", "10", "11", "12"}));
    // Eight years, from the year after the clock's 2015 down to six years before it.
    EXPECT_EQ(f.years().items(), (std::vector<std::string>{"2016", "2015", "2014", "2013", "2012",
                                                           "2011", "2010", "2009"}));
    EXPECT_EQ(f.employees().items(),
              (std::vector<std::string>{"Nováková Jana (12)", "Dvořák Petr (3)"}));
    // The 06:00 to 14:30 session shows as 08:00 in column 6 of its day's row.
    EXPECT_EQ(f.grid().cell(6, f.row_of("01.04.2015")), "08:00");
}

TEST(StatementTab, UserChoiceRunsSelectionFromCodeDoesNot) {
    StatementFixture f;
    StatementFixture::store_sessions(3, 2014, {session(2, 5, {"06:00", 0, "14:30", 0})});
    f.tab->TabSheet2Show();

    // A select from code only sets the box and starts no run, so the grid and VYBRANYMES still
    // come from the show's April run.
    f.months().select(4);
    f.employees().select(1);
    EXPECT_EQ(f.grid().cell(1, 1), "01.04.2015");
    EXPECT_EQ(f.state.VYBRANYMES, 3);

    // A choose acts like the user's choice and runs with all three boxes as they now stand: May
    // 2014 for the employee numbered 3.
    f.years().choose(2);
    EXPECT_EQ(f.grid().cell(1, 1), "01.05.2014");
    EXPECT_EQ(f.state.VYBRANYZAM, 1);
    EXPECT_EQ(f.grid().cell(6, f.row_of("02.05.2014")), "08:00");
    f.employees().choose(0);
    EXPECT_EQ(f.grid().cell(6, f.row_of("02.05.2014")), "00:00");  // her Friday has no sessions
    f.months().choose(0);
    EXPECT_EQ(f.grid().cell(1, 1), "01.01.2014");
    EXPECT_EQ(f.state.VYBRANYMES, 0);
}

// The monthly report shows the tab, sets the period once, then for each
// employee clears the totals, selects him and runs the statement.
TEST(StatementTab, ReportDrivesTheTab) {
    StatementFixture f;
    StatementFixture::store_sessions(12, 2015, {session(2, 3, {"06:00", 0, "14:30", 0})});
    StatementFixture::store_sessions(
        3, 2015,
        {session(3, 3, {"06:00", 0, "17:30", 0}), session(4, 3, {"06:00", 0, "14:30", 0})});
    f.tab->TabSheet2Show();
    // The period is set once, from code: March, with the year left at 2015.
    f.months().select(2);
    std::vector<store::StatementTotals> got;
    for (int i = 0; i < 2; ++i) {
        // Totals add up across runs, so each employee starts from zero, as the report does it.
        f.state.totals = {};
        f.employees().select(i);
        f.tab->zobrazvypis();
        got.push_back(f.state.totals);
    }
    // 480 minutes worked against a norm of 176 hours expressed in minutes, with the third field
    // holding worked minus norm; the day counts are 1 for the one session day.
    EXPECT_EQ(got[0], (store::StatementTotals{480, 176 * 60, 480 - 176 * 60, 0, 0, 1, 1, 0}));
    // 06:00 to 17:30 counts as 660 minutes and 06:00 to 14:30 as 480, so 1140 minutes are worked;
    // the day counts reach 2.
    EXPECT_EQ(got[1],
              (store::StatementTotals{660 + 480, 176 * 60, 1140 - 176 * 60, 0, 0, 2, 2, 0}));
    // The remembered selection follows the report's last run.
    EXPECT_EQ(f.state.VYBRANYZAM, 1);
    EXPECT_EQ(f.state.VYBRANYMES, 2);
    EXPECT_EQ(f.grid().cell(6, f.row_of("03.03.2015")), "11:00");
    EXPECT_EQ(f.app.process_calls, 0);  // a run lets no pending event through

    // A failed run keeps the minute totals.
    std::filesystem::remove(store::FABSENCE);
    // The totals are not cleared this time, so they still hold the second employee's run.
    f.employees().select(0);
    f.tab->zobrazvypis();
    EXPECT_EQ(f.state.totals, got[1]);
    // The selection is remembered before the run fails on the missing absence file.
    EXPECT_EQ(f.state.VYBRANYZAM, 0);
    // The failure reaches the application as one discarded message that names the absence file,
    // instead of escaping the call.
    EXPECT_EQ(testing_support::take_discarded(f.app),
              std::vector<std::string>{"File not found: nepritomnosti"});
}

}  // namespace
