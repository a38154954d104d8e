// The statement run as the user sees it: grid rows and cells, the 00:00
// warning, the two summary labels, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/period_lists.h"
#include "statement/statement_tab.h"
#include "statement_fixture.h"
#include "support/record_files.h"

namespace {

using eval_test::session;
using statement_test::StatementFixture;
using Row = std::vector<std::string>;
using Strings = std::vector<std::string>;
using testing_support::take_discarded;

// Session files are named from this number and the year, so store_sessions and session_file_name
// must be given the same value for the statement to find them.
constexpr int32_t NOVAKOVA = 12;  // employee item 0
// Month items count from January as 0, so 2 is March and MARCH_ITEM + 1 is April, the fixture's
// own month.
const int MARCH_ITEM = 2;
// The status line shows this text after a run in which some time was 00:00.
const std::string WARNING =
    "?? ... Hodnota času 00:00 znamená chybnou nebo nezadanou hodnotu - řádek se nevyhodnocuje";

// Shows the tab (April 2015 by the fixture's clock), then the user picks March.
void show_march(StatementFixture& f) {
    f.tab->TabSheet2Show();
    // Choosing a different month starts a new statement run, so every row and summary after this
    // reflects March.
    f.months().choose(MARCH_ITEM);
}

TEST(StatementDisplay, PastMonthWithoutData) {
    StatementFixture f;
    show_march(f);
    // One title row plus one row for each of March's 31 days, because no day has more than one
    // session.
    ASSERT_EQ(f.grid().row_count(), 32);
    EXPECT_EQ(f.row(0), (Row{"Den", "Datum", "Čas příchodu", "Kód příchodu", "Čas odchodu",
                             "Kód odchodu", "Uznáno", "Balanc", "Přestávky"}));
    EXPECT_EQ(f.row(1), (Row{"Neděle", "01.03.2015", "", "", "", "", "", "", ""}));
    // A working day without data is credited 00:00 against its 8-hour norm, hence -08:00; weekend
    // rows, such as rows 1 and 7, stay blank.
    EXPECT_EQ(f.row(2), (Row{"Pondělí", "02.03.2015", "", "", "", "", "00:00", "-08:00", ""}));
    EXPECT_EQ(f.row(7), (Row{"Sobota", "07.03.2015", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.row(31), (Row{"Úterý", "31.03.2015", "", "", "", "", "00:00", "-08:00", ""}));
    // March 2015 has 22 weekdays, and 22 × 08:00 gives the fund of 176:00.
    EXPECT_EQ(f.summary().caption(), "Odpracoval: 00:00, Fond: 176:00, Balanc: -176:00");
    EXPECT_EQ(f.summary2().caption(), "");
    EXPECT_EQ(f.status().caption(), forms::status_default_text());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

// Every kind of row in one month: sessions with codes over three rows, an open
// session, two breaks, a holiday, both kinds of absence, a positive balance.
TEST(StatementDisplay, RowsOfEveryKindOfDay) {
    StatementFixture f;
    f.state.NORMA[2] = eval_test::norm_record(3, {"06:00", "24:00", "08:00"});  // Wednesday
    f.state.SVATEK = {eval_test::holiday(5, 3, 0, "Den zkoušky")};
    testing_support::create_with<store::TABSENCE>(
        store::FABSENCE,
        {eval_test::absence(6, 3, 2015, NOVAKOVA, 1), eval_test::absence(9, 3, 2015, NOVAKOVA, 2)});
    StatementFixture::store_sessions(
        NOVAKOVA, 2015,
        {session(2, 3, {"13:00", 0, "15:00", 0}), session(2, 3, {"06:00", 2, "09:00", 0}),
         session(2, 3, {"09:30", 0, "12:00", 1}), session(3, 3, {"06:00", 0, "00:00", 0}),
         session(4, 3, {"06:00", 0, "19:00", 0}), session(5, 3, {"06:00", 0, "14:00", 0}),
         session(10, 3, {"06:00", 0, "14:50", 0})});
    show_march(f);

    // Monday's three sessions take two extra rows, so 32 rows become 34.
    ASSERT_EQ(f.grid().row_count(), 34);
    const int mon = f.row_of("02.03.2015");
    ASSERT_EQ(mon, 2);
    // The sessions appear sorted by arrival time: 06:00 comes first although the 13:00 session was
    // stored first. Codes of 0 show as empty cells.
    EXPECT_EQ(f.row(mon),
              (Row{"Pondělí", "02.03.2015", "06:00", "2", "09:00", "", "08:00", "", "30 min"}));
    EXPECT_EQ(f.row(mon + 1), (Row{"", "", "09:30", "", "12:00", "1", "", "", ""}));
    EXPECT_EQ(f.row(mon + 2), (Row{"", "", "13:00", "", "15:00", "", "", "", ""}));
    EXPECT_EQ(f.row(5),
              (Row{"Úterý", "03.03.2015", "06:00", "", "00:00 ??", "", "00:00", "-08:00", ""}));
    // 06:00 to 19:00 is 13 hours; two 30-minute breaks leave 12:00, which is 04:00 over the 8-hour
    // norm.
    EXPECT_EQ(f.row(6), (Row{"Středa", "04.03.2015", "06:00", "", "19:00", "", "12:00", " 04:00",
                             "2x 30 min"}));
    EXPECT_EQ(f.row(7),
              (Row{"Čtvrtek", "05.03.2015", "Svátek:", "Den zkoušky", "", "", "08:00", "", ""}));
    EXPECT_EQ(f.row(8),
              (Row{"Pátek", "06.03.2015", "Absence:", "Uznávaná", "", "", "08:00", "", ""}));
    EXPECT_EQ(f.row(11),
              (Row{"Pondělí", "09.03.2015", "Absence:", "Neplacená", "", "", "00:00", "", ""}));
    // 06:00 to 14:50 is 8:50; one 30-minute break leaves 08:20, which is 00:20 over the norm.
    EXPECT_EQ(f.row(12),
              (Row{"Úterý", "10.03.2015", "06:00", "", "14:50", "", "08:20", " 00:20", "30 min"}));
    // The credited days sum to 8:00 + 12:00 + 8:00 + 8:00 + 8:20 = 44:20. The holiday removes one
    // day, giving a fund of 176:00 − 8:00 = 168:00, and 44:20 − 168:00 = −123:40.
    EXPECT_EQ(f.summary().caption(), "Odpracoval: 44:20, Fond: 168:00, Balanc: -123:40");
    EXPECT_EQ(f.status().caption(), WARNING);
    // The total is kept in minutes: 44 × 60 + 20 = 2660.
    EXPECT_EQ(f.state.totals.SESTUZNANO, 2660);
}

TEST(StatementDisplay, ZeroTimeWarningFollowsTheLastRun) {
    StatementFixture f;
    StatementFixture::store_sessions(NOVAKOVA, 2015, {session(2, 3, {"00:00", 0, "08:00", 0})});
    show_march(f);
    EXPECT_EQ(f.row(2)[2], "00:00 ??");
    EXPECT_EQ(f.status().caption(), WARNING);
    // April has no 00:00 time, and a new run resets the status line, so the warning disappears.
    f.months().choose(MARCH_ITEM + 1);
    EXPECT_EQ(f.status().caption(), forms::status_default_text());
}

// Before today's date ends, later days without sessions show no balance and
// leave the fund; the month's positive balance has no blank before it.
TEST(StatementDisplay, CurrentMonthWithPositiveBalance) {
    // The clock reads 2 March 2015 at 08:00, so only Monday the 2nd is already over.
    StatementFixture f({2015, 3, 2, 8, 0, 0, 0});
    StatementFixture::store_sessions(NOVAKOVA, 2015, {session(2, 3, {"06:00", 0, "14:50", 0})});
    f.tab->TabSheet2Show();
    // A positive balance in a row is padded with a leading space; the summary below shows the same
    // figure without it.
    EXPECT_EQ(f.row(2)[7], " 00:20");
    // Tuesday is not over yet, so it is credited 00:00 but has no balance, and its 8 hours are not
    // in the fund.
    EXPECT_EQ(f.row(3), (Row{"Úterý", "03.03.2015", "", "", "", "", "00:00", "", ""}));
    EXPECT_EQ(f.summary().caption(), "Odpracoval: 08:20, Fond: 08:00, Balanc: 00:20");
}

TEST(StatementDisplay, WeekendAndNightSummary) {
    StatementFixture f;
    f.tab->TabSheet2Show();
    const auto saturday_norm = eval_test::norm_record(6, {"06:00", "18:00", "00:00"});
    const auto monday_all_day = eval_test::norm_record(1, {"00:00", "24:00", "08:00"});
    const auto weekend = session(7, 3, {"08:00", 0, "16:00", 0});
    const auto night = session(2, 3, {"22:00", 0, "23:59", 0});
    struct Step {
        std::vector<store::TSEANCE> sessions;
        std::string text;
        uint32_t colour;
    };
    const Step steps[] = {
        {{}, "", ui::colour::black},
        {{weekend}, "Víkend: 07:30", ui::colour::purple},
        {{night}, "Noční: 02:00", ui::colour::purple},
        {{weekend, night}, "Víkend: 07:30, Noční: 02:00", ui::colour::purple},
        {{}, "", ui::colour::purple},  // nothing sets the colour back
    };
    f.state.NORMA[5] = saturday_norm;
    f.state.NORMA[0] = monday_all_day;
    store::create_marker(store::FNOCNI);
    for (const Step& s : steps) {
        // Each step replaces the session file and then reruns March, so each summary reflects only
        // that step's sessions.
        StatementFixture::store_sessions(NOVAKOVA, 2015, s.sessions);
        f.months().choose(MARCH_ITEM);
        EXPECT_EQ(f.summary2().caption(), s.text);
        EXPECT_EQ(f.summary2().font_colour(), s.colour) << s.text;
    }
}

// A failed run keeps the previous summaries and the rows it filled, and puts
// the cursor back to normal; the status line was reset before anything could fail.
TEST(StatementDisplay, MissingAbsenceFileShowsOnlyTitles) {
    StatementFixture f;
    StatementFixture::store_sessions(NOVAKOVA, 2015, {session(2, 3, {"06:00", 0, "00:00", 0})});
    show_march(f);
    const std::string summary = f.summary().caption();
    ASSERT_EQ(f.status().caption(), WARNING);
    // Without the absence file, the next run fails before filling any day row.
    std::filesystem::remove(store::FABSENCE);
    f.months().choose(MARCH_ITEM + 1);
    EXPECT_EQ(f.grid().row_count(), 1);
    EXPECT_EQ(f.summary().caption(), summary);
    EXPECT_EQ(f.status().caption(), forms::status_default_text());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    // The chosen month is still recorded although its run failed.
    EXPECT_EQ(f.state.VYBRANYMES, MARCH_ITEM + 1);
    EXPECT_TRUE(f.app.errors.empty());
    // The failure is discarded with this message instead of being reported as an error.
    EXPECT_EQ(take_discarded(f.app), Strings{"File not found: nepritomnosti"});
}

TEST(StatementDisplay, UnreadableSessionFileKeepsFinishedDays) {
    StatementFixture f;
    f.tab->TabSheet2Show();
    const std::string summary = f.summary().caption();
    testing_support::create_with<store::TABSENCE>(
        store::FABSENCE,
        {eval_test::absence(1, 3, 2015, NOVAKOVA, 1), eval_test::absence(2, 3, 2015, NOVAKOVA, 2)});
    // A directory at the session file's path makes opening that file fail.
    std::filesystem::create_directory(store::session_file_name(NOVAKOVA, 2015));
    f.months().choose(MARCH_ITEM);
    ASSERT_EQ(f.grid().row_count(), 4);
    // Monday's absence row is complete; Tuesday keeps only its day and date, and the run stops
    // there.
    EXPECT_EQ(f.row(2),
              (Row{"Pondělí", "02.03.2015", "Absence:", "Neplacená", "", "", "00:00", "", ""}));
    EXPECT_EQ(f.row(3), (Row{"Úterý", "03.03.2015", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.summary().caption(), summary);
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_EQ(take_discarded(f.app), Strings{"Access denied: se12r2015"});
}

// A session file of a gibibyte: 1200 sessions of one day, then sparse zeros
// (free slots). The day keeps its first 1000 sessions in file order, and the
// file is read once per run, not once per day.
TEST(StatementDisplay, GibibyteSessionFileKeepsTheFirstThousandOfADay) {
    StatementFixture f;
    std::vector<store::TSEANCE> many;
    for (int i = 0; i < 1200; ++i) {
        many.push_back(session(9, 3, {"06:00", 0, "06:00", 0}));
        // Departures are minutes after midnight: i = 0 gives 400, shown as 06:40, and i = 999
        // gives 1399, shown as 23:19.
        many.back().CASOD = 400 + i;
    }
    const std::string name = store::session_file_name(NOVAKOVA, 2015);
    StatementFixture::store_sessions(NOVAKOVA, 2015, many);
    // Growing the file to 2^30 bytes pads it with zero bytes, which stand for free session slots.
    std::filesystem::resize_file(name, uintmax_t{1} << 30);
    show_march(f);
    // The title row, 31 day rows, and 999 extra rows for the kept sessions of the 9th.
    ASSERT_EQ(f.grid().row_count(), 1 + 31 + 999);
    const int day = f.row_of("09.03.2015");
    EXPECT_EQ(f.grid().cell(4, day), "06:40");
    EXPECT_EQ(f.grid().cell(4, day + 999), "23:19");
    // The next row after the day's 1000 session rows is the 10th, so sessions 1001 to 1200 are
    // dropped.
    EXPECT_EQ(f.grid().cell(1, day + 1000), "10.03.2015");
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(f.app.discarded.empty());
}

// An absence file of a gibibyte (a few records, then sparse zeros): read record
// by record, a later record of a day still overriding an earlier one.
TEST(StatementDisplay, GibibyteAbsenceFileGivesTheDaysOfItsRecords) {
    StatementFixture f;
    testing_support::create_with<store::TABSENCE>(
        store::FABSENCE,
        {eval_test::absence(2, 3, 2015, NOVAKOVA, 2), eval_test::absence(3, 3, 2015, NOVAKOVA, 1),
         eval_test::absence(3, 3, 2015, NOVAKOVA, 0), eval_test::absence(4, 3, 2015, 3, 1)});
    std::filesystem::resize_file(store::FABSENCE, (uintmax_t{1} << 30) + 5);
    show_march(f);
    ASSERT_EQ(f.grid().row_count(), 32);
    EXPECT_EQ(f.row(2),
              (Row{"Pondělí", "02.03.2015", "Absence:", "Neplacená", "", "", "00:00", "", ""}));
    // The 3rd has an absence record of kind 1 followed by one of kind 0; the later record wins, so
    // the day counts as an ordinary working day without data.
    EXPECT_EQ(f.row(3), (Row{"Úterý", "03.03.2015", "", "", "", "", "00:00", "-08:00", ""}));
    // The record for the 4th belongs to employee 3, not to the shown employee, so the 4th shows no
    // absence.
    EXPECT_EQ(f.row(4), (Row{"Středa", "04.03.2015", "", "", "", "", "00:00", "-08:00", ""}));
    EXPECT_TRUE(f.app.discarded.empty());
}

TEST(StatementDisplay, NoEmployeeFailsWithTitlesOnly) {
    StatementFixture f;
    f.state.replace_employees({});
    f.tab->TabSheet2Show();
    EXPECT_TRUE(f.employees().items().empty());
    EXPECT_EQ(f.grid().row_count(), 1);
    // With no employee item, the selected employee becomes -1, while the month (April, index 3)
    // and the year item are still set.
    EXPECT_EQ(f.state.VYBRANYZAM, -1);
    EXPECT_EQ(f.state.VYBRANYMES, 3);
    EXPECT_EQ(f.state.VYBRANYROK, 1);
    EXPECT_EQ(take_discarded(f.app), Strings{"no personal number in ''"});
}

TEST(StatementDisplay, EmployeeNumberBetweenFirstParentheses) {
    struct Case {
        std::string item;
        int32_t number;  // 0 = no number: the run fails
    };
    // Only the first parenthesised group counts, and spaces inside it are allowed. Letters, an
    // empty group, a missing closing parenthesis, or a value above the int32 range (2147483648)
    // make the item fail.
    const Case cases[] = {
        {"Nováková Jana (12)", 12},
        {"X ( 7 )", 7},
        {"X (-3)", -3},
        {"X (12) (5)", 12},
        {"X 12", 0},
        {"X (12", 0},
        {"X ()", 0},
        {"X (1a)", 0},
        {"X (2147483648)", 0},
    };
    for (const Case& c : cases) {
        if (c.number == 0) {
            EXPECT_THROW(forms::employee_number(c.item, statement::STATEMENT_ITEM_CUT),
                         std::invalid_argument)
                << c.item;
        } else {
            EXPECT_EQ(forms::employee_number(c.item, statement::STATEMENT_ITEM_CUT), c.number)
                << c.item;
        }
    }
}

}  // namespace
