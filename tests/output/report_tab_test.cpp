#include <gtest/gtest.h>

#include <stdexcept>

#include "evaluation/grid_texts.h"
#include "output/progress.h"
#include "report_fixture.h"
#include "support/record_files.h"

namespace {

using output_test::ReportFixture;
using Strings = std::vector<std::string>;
using testing_support::take_discarded;

// Under the office norm March 2015 has 22 working days (176:00), February 20.
const std::string MARCH_FUND = "176:00";
const std::string FEBRUARY_FUND = "160:00";

TEST(ReportTab, ShowingTheTabOpensOnTodayOrTheRememberedPeriodWithoutARun) {
    ReportFixture f(3);
    f.grid().set_row_count(5);
    f.print_button().set_visible(true);
    f.show_report_tab();
    EXPECT_EQ(f.months().items().size(), 12u);
    EXPECT_EQ(f.months().text(), "04");
    EXPECT_EQ(f.years().items(), (std::vector<std::string>{"2016", "2015", "2014", "2013", "2012",
                                                           "2011", "2010", "2009"}));
    EXPECT_EQ(f.years().text(), "2015");
    EXPECT_EQ(f.grid().row_count(), 1);
    EXPECT_EQ(f.summary().caption(), "Tlačítkem Zobraz spustíte výpočet.");
    EXPECT_EQ(f.summary2().caption(), "");
    EXPECT_FALSE(f.print_button().visible());
    EXPECT_FALSE(f.csv_icon().visible());
    EXPECT_FALSE(f.progress().visible());
    EXPECT_EQ(f.start().caption(), "Zobraz");
    // The statement lists are filled for the run to drive.
    EXPECT_EQ(f.get<ui::ComboBox>("prohlboxzam").items().size(), 3u);

    // Back on the tab after a statement of 02 / 2014 was shown.
    f.get<ui::PageControl>("PageControl1").choose_page(1);
    f.state.VYBRANYZAM = 2;
    f.state.VYBRANYMES = 1;
    f.state.VYBRANYROK = 2;
    f.get<ui::PageControl>("PageControl1").choose_page(7);
    EXPECT_EQ(f.months().text(), "02");
    EXPECT_EQ(f.years().text(), "2014");
    EXPECT_EQ(f.grid().row_count(), 1);
}

TEST(ReportTab, RunWithoutEmployeesFillsNoRow) {
    ReportFixture f(0);
    f.show_report_tab();
    f.start().click();
    EXPECT_EQ(f.data_rows(), 0);
    EXPECT_EQ(f.summary().caption(), "Celkem odpracovali: 00:00, Fond: 00:00, Balanc: 00:00");
    EXPECT_EQ(f.summary2().caption(), "");
    EXPECT_EQ(f.start().caption(), "Zobraz");
    EXPECT_TRUE(f.print_button().visible());
    EXPECT_TRUE(f.app.errors.empty());
    // The statement run finds no employee to select.
    EXPECT_EQ(take_discarded(f.app), Strings{"no personal number in ''"});
}

TEST(ReportTab, RunFillsARowPerEmployeeAndTheGrandTotals) {
    ReportFixture f(3);
    f.state.set_employee(2, {"Dvořák Petr", 40, ""});
    // One day's 8 hours for the second employee: 2 March 2015, a Monday.
    store::TSEANCE s;
    s.DEN = 2;
    s.MES = 3;
    s.CASPR = 6 * 60;
    s.CASOD = 14 * 60;
    testing_support::create_with<store::TSEANCE>(store::session_file_name(40, 2015), {s});

    f.run_march_2015();
    ASSERT_EQ(f.data_rows(), 3);
    const auto second = f.row(2);
    EXPECT_EQ(second[0], "Dvořák Petr (40)");
    EXPECT_EQ(second[3], MARCH_FUND);
    EXPECT_EQ(second[5], "1");  // working days
    EXPECT_EQ(f.row(1), (std::vector<std::string>{"Zaměstnanec 1 (1)", "00:00", "-176:00",
                                                  MARCH_FUND, "0", "0", "0", "00:00", "00:00"}));
    // The counts are cleared before every employee, not summed over them.
    EXPECT_EQ(f.row(3)[5], "0");
    EXPECT_EQ(f.start().caption(), "Zobraz");
    EXPECT_EQ(f.start().tag(), 0);
    EXPECT_TRUE(f.print_button().visible());
    EXPECT_TRUE(f.csv_icon().visible());
    EXPECT_FALSE(f.progress().visible());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_EQ(f.summary2().font_colour(), ui::colour::purple);

    // The grand totals add up the rows: the second employee's day with its
    // break, and three funds.
    EXPECT_EQ(second[1], "07:30");
    EXPECT_EQ(second[2], "-168:30");
    EXPECT_EQ(f.summary().caption(), "Celkem odpracovali: 07:30, Fond: 528:00, Balanc: -520:30");
}

TEST(ReportTab, StopBeforeTheFifthEmployeeCompletesHimAndEndsTheRun) {
    ReportFixture f(20);
    f.show_report_tab();
    f.years().select(1);
    f.months().select(2);
    std::vector<int> positions;
    std::vector<std::string> captions;
    for (int call = 1; call <= 5; ++call) {
        f.app.queue_at(call, [&f, &positions, &captions, call] {
            positions.push_back(f.progress().position());
            captions.push_back(f.start().caption());
            EXPECT_FALSE(f.print_button().visible());
            if (call == 5) {
                f.start().click();
                captions.push_back(f.start().caption());
            }
        });
    }
    f.start().click();

    EXPECT_EQ(f.data_rows(), 5);
    EXPECT_EQ(f.row(5)[0], "Zaměstnanec 5 (5)");
    EXPECT_EQ(f.row(5)[3], MARCH_FUND);
    EXPECT_EQ(f.summary().caption(), "Celkem odpracovali: 00:00, Fond: 880:00, Balanc: -880:00");
    EXPECT_EQ(positions, (std::vector<int>{5, 10, 15, 20, 25}));
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Stop", "Stop", "Stop", "Stop", "Stop", "Zastavuji"}));
    EXPECT_EQ(f.start().caption(), "Stopnuto");
    EXPECT_EQ(f.start().tag(), 0);
    EXPECT_TRUE(f.print_button().visible());
    EXPECT_TRUE(f.csv_icon().visible());
    // Events ran once per evaluated employee only.
    EXPECT_EQ(f.app.process_calls, 1 + 5);

    // A further click starts a new run from the Stopped state.
    f.start().click();
    EXPECT_EQ(f.data_rows(), 20);
    EXPECT_EQ(f.start().caption(), "Zobraz");
}

TEST(ReportTab, ChoosingAMonthStartsARunWhenIdleAndStopsARunningOne) {
    ReportFixture f(6);
    f.run_march_2015();
    ASSERT_EQ(f.data_rows(), 6);
    EXPECT_EQ(f.row(1)[3], MARCH_FUND);
    // March run again keeps the grid's place; February starts at its first row.
    const unsigned march = f.grid().subject_changes();
    f.start().click();
    EXPECT_EQ(f.grid().subject_changes(), march);

    // While idle: February is computed at once.
    f.months().choose(1);
    ASSERT_EQ(f.data_rows(), 6);
    EXPECT_EQ(f.row(6)[3], FEBRUARY_FUND);
    EXPECT_NE(f.grid().subject_changes(), march);
    EXPECT_EQ(f.start().caption(), "Zobraz");

    // While running: choosing March stops the February run after employee 3.
    f.app.queue_at(3, [&f] { f.months().choose(2); });
    f.start().click();
    EXPECT_EQ(f.data_rows(), 3);
    EXPECT_EQ(f.row(3)[3], FEBRUARY_FUND);
    EXPECT_EQ(f.months().text(), "03");
    EXPECT_EQ(f.start().caption(), "Stopnuto");
}

TEST(ReportTab, AfterARunTheStatementTabShowsTheFirstEmployeeForTheReportsPeriod) {
    ReportFixture f(4);
    f.run_march_2015();
    EXPECT_EQ(f.state.VYBRANYZAM, 0);
    EXPECT_EQ(f.state.VYBRANYMES, 2);
    EXPECT_EQ(f.state.VYBRANYROK, 1);
    // Until then the statement lists hold the last employee evaluated.
    EXPECT_EQ(f.get<ui::ComboBox>("prohlboxzam").item_index(), 3);

    f.get<ui::PageControl>("PageControl1").choose_page(1);
    EXPECT_EQ(f.get<ui::ComboBox>("prohlboxzam").text(), "Zaměstnanec 1 (1)");
    EXPECT_EQ(f.get<ui::ComboBox>("prohlboxmes").text(), "03");
    EXPECT_EQ(f.get<ui::ComboBox>("prohlboxrok").text(), "2015");
}

// The status line holds what the last employee's statement left: an earlier
// employee's open session (shown as 00:00) does not leave its warning behind.
TEST(ReportTab, StatusLineShowsTheLastEmployeesWarningOnly) {
    struct Case {
        uint16_t with_open_session;
        std::string status;
    } cases[] = {{1, forms::status_default_text()}, {2, evaluation::ZERO_TIME_WARNING}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with_open_session);
        ReportFixture f(2);
        store::TSEANCE open;
        open.DEN = 3;
        open.MES = 3;
        open.CASPR = 7 * 60;
        testing_support::create_with<store::TSEANCE>(
            store::session_file_name(c.with_open_session, 2015), {open});
        f.run_march_2015();
        ASSERT_EQ(f.data_rows(), 2);
        EXPECT_EQ(f.get<ui::Label>("Label20").caption(), c.status);
    }
}

// A statement run that fails leaves the totals the report cleared: the
// employee still gets his row, of zeros.
TEST(ReportTab, AFailingStatementRunGivesARowOfZeros) {
    ReportFixture f(3);
    std::filesystem::create_directory(store::session_file_name(2, 2015));
    f.run_march_2015();
    ASSERT_EQ(f.data_rows(), 3);
    EXPECT_EQ(f.row(1)[3], MARCH_FUND);
    EXPECT_EQ(f.row(2), (std::vector<std::string>{"Zaměstnanec 2 (2)", "00:00", "00:00", "00:00",
                                                  "0", "0", "0", "00:00", "00:00"}));
    EXPECT_EQ(f.row(3)[3], MARCH_FUND);
    EXPECT_EQ(f.summary().caption(), "Celkem odpracovali: 00:00, Fond: 352:00, Balanc: -352:00");
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_EQ(take_discarded(f.app), Strings{"Access denied: se2r2015"});
}

// A failure inside the run itself is dropped: the rows so far stay, the
// summary and the progress bar stay as the run left them.
TEST(ReportTab, AFailureInTheRunKeepsTheRowsSoFar) {
    ReportFixture f(5);
    f.show_report_tab();
    f.app.queue_at(3, [] { throw std::runtime_error("broken"); });
    f.start().click();
    EXPECT_EQ(f.data_rows(), 2);
    EXPECT_EQ(f.summary().caption(), "Probíhá výpočet...");
    EXPECT_TRUE(f.progress().visible());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_EQ(f.state.VYBRANYZAM, 0);
    EXPECT_EQ(f.start().caption(), "Zobraz");
    EXPECT_TRUE(f.print_button().visible());
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_EQ(take_discarded(f.app), Strings{"broken"});
}

TEST(ReportTexts, SummariesAndBalances) {
    using namespace output;
    EXPECT_EQ(balance_text(-95), "-01:35");
    EXPECT_EQ(balance_text(0), "00:00");
    EXPECT_EQ(balance_text(-2147483648LL), "-35791394:08");
    EXPECT_EQ(report_summary_text(600000, 9000, 20),
              "Celkem odpracovali: 10000:00, Fond: 150:00, Balanc: 00:20");
    EXPECT_EQ(report_summary_text(0, 60, -95),
              "Celkem odpracovali: 00:00, Fond: 01:00, Balanc: -01:35");

    struct Case {
        int32_t weekend, night;
        std::string expected;
    } cases[] = {
        {720, 210, "Víkend: 12:00, Noční: 03:30"},
        {0, 210, "Noční: 03:30"},
        {720, 0, "Víkend: 12:00"},
        {0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(report_summary2_text(c.weekend, c.night), c.expected);
}

TEST(ReportTexts, ProgressIsTheIntegerPartOfTheShare) {
    using output::progress_position;
    struct Case {
        int i, count, expected;
    } cases[] = {{97, 97, 99},    {1, 3, 33},  {3, 3, 100}, {1, 500, 0},
                 {500, 500, 100}, {1, 0, 100}, {7, 5, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(progress_position(c.i, c.count), c.expected) << c.i << "/" << c.count;
}

}  // namespace
