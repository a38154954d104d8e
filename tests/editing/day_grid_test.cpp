// The day grid: the rows of every kind of day, exactly as the editors read
// them back, and the selection that the tab restores and remembers.
#include <gtest/gtest.h>

#include <filesystem>

#include "editing_fixture.h"
#include "support/record_files.h"

namespace {

using editing_test::EditingFixture;
using editing_test::Row;
using eval_test::absence;
using eval_test::holiday;
using eval_test::session;

// March 2015 of employee 12 (the 1st is a Sunday), stored with one case per day.
void store_march(EditingFixture& f) {
    // Year 0 matches every year. 5 March has two matches, and the one later in the table is shown.
    // 6 March 2014 does not match 2015.
    f.state.SVATEK = {
        holiday(2, 3, 2015, "Svátek A"), holiday(4, 3, 0, "Každoroční"),
        holiday(5, 3, 2015, "První"),    holiday(5, 3, 0, "Druhý"),
        holiday(6, 3, 2014, "Loňský"),
    };
    // Per day, the last matching record wins, so the code 0 on 18 March clears the earlier code 1.
    // Day 19 belongs to employee 3, day 20 is in 2014 and day 21 in April, so none of them show.
    // Days 0 and 32 fall outside every month, and the trailing record is a free slot.
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {absence(2, 3, 2015, 12, 1),
                                                                    absence(3, 3, 2015, 12, 1),
                                                                    absence(17, 3, 2015, 12, 2),
                                                                    absence(18, 3, 2015, 12, 1),
                                                                    absence(18, 3, 2015, 12, 0),
                                                                    absence(19, 3, 2015, 3, 1),
                                                                    absence(20, 3, 2014, 12, 1),
                                                                    absence(21, 4, 2015, 12, 1),
                                                                    absence(0, 3, 2015, 12, 1),
                                                                    absence(32, 3, 2015, 12, 1),
                                                                    {}});
    // Employee 12's 2015 file. The sessions of 2 and 3 March are hidden by the holiday and the
    // absence. 16 March has three sessions out of arrival order with an empty record among them.
    // The April session must not reach March.
    EditingFixture::store_sessions(
        12, 2015,
        {session(2, 3, {"06:00", 0, "14:00", 0}), session(3, 3, {"06:00", 0, "14:00", 0}),
         session(9, 3, {"06:00", 0, "14:00", 0}), session(10, 3, {"06:00", 1, "00:00", 0}),
         session(11, 3, {"00:00", 0, "08:00", 2}), session(12, 3, {"08:00", 0, "06:00", 0}),
         session(13, 3, {"22:00", 0, "23:59", 0}), session(14, 3, {"00:01", 0, "06:00", 0}),
         session(16, 3, {"13:00", 0, "14:00", 0}), session(16, 3, {"06:00", 0, "09:00", 0}),
         store::TSEANCE{}, session(16, 3, {"10:00", 2, "12:00", 1}),
         session(23, 4, {"06:00", 0, "14:00", 0})});
    // Employee 3's own file; nothing from it may reach employee 12's rows.
    EditingFixture::store_sessions(3, 2015, {session(19, 3, {"07:00", 0, "15:00", 0})});
}

// night_work creates the night-work marker file before the tab is shown.
struct RowsCase {
    const char* name;
    bool night_work;
    std::string date;
    std::vector<Row> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

// Columns are weekday, date, arrival code or row kind, arrival or name, departure, departure code,
// and time present. Time present is departure minus arrival, floored at 0. With the night-work
// marker, an arrival at minute 1 and a departure at minute 1439 each add a minute: 22:00 to 23:59
// is 119 minutes, so 01:59, or 02:00 with night work.
const RowsCase ROWS_CASES[] = {
    {"HolidayHidesAbsenceAndSessions",
     false,
     "02.03.2015",
     {{"Pondělí", "02.03.2015", "Svátek:", "Svátek A", "", "", ""}}},
    {"AbsenceHidesSessions",
     false,
     "03.03.2015",
     {{"Úterý", "03.03.2015", "Absence:", "Uznávaná", "", "", ""}}},
    {"HolidayOfYearZeroMatchesEveryYear",
     false,
     "04.03.2015",
     {{"Středa", "04.03.2015", "Svátek:", "Každoroční", "", "", ""}}},
    {"TwoHolidaysShowTheLaterInTheTable",
     false,
     "05.03.2015",
     {{"Čtvrtek", "05.03.2015", "Svátek:", "Druhý", "", "", ""}}},
    {"HolidayOfAnotherYearDoesNotMatch",
     false,
     "06.03.2015",
     {{"Pátek", "06.03.2015", "", "", "", "", ""}}},
    {"SessionWithoutCodes",
     false,
     "09.03.2015",
     {{"Pondělí", "09.03.2015", "", "06:00", "14:00", "", "08:00"}}},
    {"OpenSession",
     false,
     "10.03.2015",
     {{"Úterý", "10.03.2015", "1", "06:00", "00:00", "", "00:00"}}},
    {"ArrivalZero",
     false,
     "11.03.2015",
     {{"Středa", "11.03.2015", "", "00:00", "08:00", "2", "08:00"}}},
    {"DepartureBeforeArrival",
     false,
     "12.03.2015",
     {{"Čtvrtek", "12.03.2015", "", "08:00", "06:00", "", "00:00"}}},
    {"NightFirstHalfWithoutNightWork",
     false,
     "13.03.2015",
     {{"Pátek", "13.03.2015", "", "22:00", "23:59", "", "01:59"}}},
    {"NightFirstHalfWithNightWork",
     true,
     "13.03.2015",
     {{"Pátek", "13.03.2015", "", "22:00", "23:59", "", "02:00"}}},
    {"NightSecondHalfWithoutNightWork",
     false,
     "14.03.2015",
     {{"Sobota", "14.03.2015", "", "00:01", "06:00", "", "05:59"}}},
    {"NightSecondHalfWithNightWork",
     true,
     "14.03.2015",
     {{"Sobota", "14.03.2015", "", "00:01", "06:00", "", "06:00"}}},
    {"ThreeSessionsSortedByArrival",
     false,
     "16.03.2015",
     {{"Pondělí", "16.03.2015", "", "06:00", "09:00", "", "03:00"},
      {"", "16.03.2015", "2", "10:00", "12:00", "1", "02:00"},
      {"", "16.03.2015", "", "13:00", "14:00", "", "01:00"}}},
    {"UnpaidAbsence",
     false,
     "17.03.2015",
     {{"Úterý", "17.03.2015", "Absence:", "Neplacená", "", "", ""}}},
    {"LaterCodeZeroRemovesTheAbsence",
     false,
     "18.03.2015",
     {{"Středa", "18.03.2015", "", "", "", "", ""}}},
    {"OtherEmployeesDataIsNotShown",
     false,
     "19.03.2015",
     {{"Čtvrtek", "19.03.2015", "", "", "", "", ""}}},
    {"AbsenceOfAnotherYearIsNotShown",
     false,
     "20.03.2015",
     {{"Pátek", "20.03.2015", "", "", "", "", ""}}},
    {"DataOfAnotherMonthIsNotShown",
     false,
     "23.03.2015",
     {{"Pondělí", "23.03.2015", "", "", "", "", ""}}},
};

class DayRows : public testing::TestWithParam<RowsCase> {};

TEST_P(DayRows, ShowWhatIsStored) {
    const RowsCase& c = GetParam();
    EditingFixture f;
    store_march(f);
    // The marker must exist before the show, which reads it while building.
    if (c.night_work) store::create_marker(store::FNOCNI);
    f.tab->TabSheet3Show();
    EXPECT_EQ(f.rows_of(c.date), c.rows);
    // One row per day of March, one more for each further session of a day;
    // the absences of days 0 and 32 reach no row.
    EXPECT_EQ(f.grid().row_count(), 1 + 31 + 2);
    // 1 March 2015 is a Sunday, and only the first row of a day carries the weekday.
    EXPECT_EQ(f.grid().cell(0, 1), "Neděle");
    EXPECT_EQ(f.grid().cell(0, f.row_of("31.03.2015")), "Úterý");
}

INSTANTIATE_TEST_SUITE_P(Cases, DayRows, testing::ValuesIn(ROWS_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DayGrid, FebruaryHas29RowsInALeapYearAnd28Otherwise) {
    // The year list starts at 2016 as item 0 and counts down, so item 4 is 2012 and item 1 is
    // 2015.
    const struct {
        int year_item;
        std::string year;
        int days;
    } cases[] = {{4, "2012", 29}, {1, "2015", 28}, {0, "2016", 29}};
    for (const auto& c : cases) {
        EditingFixture f;
        f.tab->TabSheet3Show();
        // Month item 1 is February; each choice rebuilds the grid.
        f.months().choose(1);
        f.years().choose(c.year_item);
        EXPECT_EQ(f.grid().row_count(), 1 + c.days) << c.year;
        // The date of the last data row, whose row number equals the month's day count.
        EXPECT_EQ(f.grid().cell(1, c.days), std::to_string(c.days) + ".02." + c.year);
    }
}

// `n` sessions of 9 March from 06:00, departures a minute apart from 06:40.
std::vector<store::TSEANCE> sessions_of_march_9(int n) {
    // All arrivals are equal, so the sort by arrival keeps file order. The field set here is read
    // back as the departure: 400 minutes is 06:40, and the i-th session departs i minutes later.
    std::vector<store::TSEANCE> many;
    for (int i = 0; i < n; ++i) {
        many.push_back(session(9, 3, {"06:00", 0, "06:00", 0}));
        many.back().CASOD = 400 + i;
    }
    return many;
}

// The buffer of the old program held 50 sessions of a day; all are listed,
// as the statement evaluates all of them.
TEST(DayGrid, DayWithMoreThanFiftySessionsListsThemAll) {
    EditingFixture f;
    // 61 sessions on one day.
    EditingFixture::store_sessions(12, 2015, sessions_of_march_9(61));
    f.tab->TabSheet3Show();
    const std::vector<Row> rows = f.rows_of("09.03.2015");
    ASSERT_EQ(rows.size(), 61u);
    EXPECT_EQ(rows[0][0], "Pondělí");
    EXPECT_EQ(rows[60][0], "");
    // The 61st session departs at 400 + 60 = 460 minutes, 07:40. Only the day's first row shows
    // the weekday.
    EXPECT_EQ(rows[60][4], "07:40");
}

// A session file of a gibibyte: 1200 sessions of one day, then sparse zeros
// (free slots). The day lists its first 1000 sessions in file order.
TEST(DayGrid, GibibyteSessionFileListsTheFirstThousandOfADay) {
    EditingFixture f;
    EditingFixture::store_sessions(12, 2015, sessions_of_march_9(1200));
    // Extends the file to 2^30 bytes. The added bytes read as zero, and zero records match no day.
    std::filesystem::resize_file(store::session_file_name(12, 2015), uintmax_t{1} << 30);
    f.tab->TabSheet3Show();
    const std::vector<Row> rows = f.rows_of("09.03.2015");
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_EQ(rows[0][4], "06:40");
    // The 1000th session departs at 400 + 999 = 1399 minutes, 23:19. The grid holds the day's
    // first row plus 999 further ones.
    EXPECT_EQ(rows[999][4], "23:19");
    EXPECT_EQ(f.grid().row_count(), 1 + 31 + 999);
    // The cursor is back to normal after the long read.
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

TEST(DayGrid, FailuresAreDiscardedKeepingTheRowsFilledSoFar) {
    EditingFixture f;
    f.tab->TabSheet3Show();
    // March 2015 gives 31 data rows plus the title row.
    ASSERT_EQ(f.grid().row_count(), 32);

    // No absence file: the build stops before the first day.
    std::filesystem::remove(store::FABSENCE);
    f.months().choose(1);
    // Without the absence file, the February build fails before any day, so only the title row is
    // left.
    EXPECT_EQ(f.grid().row_count(), 1);
    EXPECT_EQ(f.state.VYBRANYMES, 1);  // remembered before the failure
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(f.app.errors.empty());
    // The failure goes to the discarded list, not to the error dialog.
    EXPECT_EQ(testing_support::take_discarded(f.app),
              std::vector<std::string>{"File not found: nepritomnosti"});

    // A session file that cannot be read: the 1st is a holiday, the 2nd has
    // its weekday and date and nothing more.
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
    // A directory with the session file's name makes the read fail.
    std::filesystem::create_directory(store::session_file_name(12, 2015));
    f.state.SVATEK = {holiday(1, 3, 0, "Nový")};
    f.months().choose(2);
    // The 1st is a holiday, so no sessions are read for it. The 2nd needs them, gets its row, and
    // the build stops there.
    ASSERT_EQ(f.grid().row_count(), 3);
    EXPECT_EQ(f.row(1), (Row{"Neděle", "01.03.2015", "Svátek:", "Nový", "", "", ""}));
    EXPECT_EQ(f.row(2), (Row{"Pondělí", "02.03.2015", "", "", "", "", ""}));
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_EQ(testing_support::take_discarded(f.app),
              std::vector<std::string>{"Access denied: se12r2015"});

    // No employee: nothing but the titles.
    f.state.replace_employees({});
    f.tab->TabSheet3Show();
    EXPECT_EQ(f.grid().row_count(), 1);
    EXPECT_EQ(f.state.VYBRANYZAM, -1);
    EXPECT_EQ(testing_support::take_discarded(f.app),
              std::vector<std::string>{"no personal number in ''"});
}

// The indexes stored before the show, and the texts the three lists must show afterwards.
struct RememberedCase {
    const char* name;
    int32_t zam, mes, rok;  // remembered indexes
    std::string employee, month, year;
};

void PrintTo(const RememberedCase& c, std::ostream* os) {
    *os << c.name;
}

// A remembered employee of -1 ignores the other two indexes and shows the clock's month. Any index
// past its list is replaced on its own by the default: employee 0, month 03 or year 2015, while
// the other indexes are kept.
const RememberedCase REMEMBERED_CASES[] = {
    {"NothingRemembered", -1, 5, 5, "Nováková Jana (12)", "03", "2015"},
    {"FromTheStatement", 1, 0, 2, "Dvořák Petr (3)", "01", "2014"},
    {"EmployeeBeyondTheList", 2, 11, 3, "Nováková Jana (12)", "12", "2013"},
    {"MonthAndYearBeyondTheirLists", 1, 12, 8, "Dvořák Petr (3)", "03", "2015"},
};

class Remembered : public testing::TestWithParam<RememberedCase> {};

TEST_P(Remembered, ShowRestoresTheSelectionAndBuildsForIt) {
    const RememberedCase& c = GetParam();
    EditingFixture f;
    f.state.VYBRANYZAM = c.zam;
    f.state.VYBRANYMES = c.mes;
    f.state.VYBRANYROK = c.rok;
    f.tab->TabSheet3Show();
    EXPECT_EQ(f.employees().text(), c.employee);
    EXPECT_EQ(f.months().text(), c.month);
    EXPECT_EQ(f.years().text(), c.year);
    EXPECT_EQ(f.years().items(), (std::vector<std::string>{"2016", "2015", "2014", "2013", "2012",
                                                           "2011", "2010", "2009"}));
    // The grid is built for the selection the show restored.
    EXPECT_EQ(f.grid().cell(1, 1), "01." + c.month + "." + c.year);
    // After the build, the remembered indexes equal the lists' current items, including any
    // replaced default.
    EXPECT_EQ(f.state.VYBRANYZAM, f.employees().item_index());
    EXPECT_EQ(f.state.VYBRANYMES, f.months().item_index());
    EXPECT_EQ(f.state.VYBRANYROK, f.years().item_index());
}

INSTANTIATE_TEST_SUITE_P(Cases, Remembered, testing::ValuesIn(REMEMBERED_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DayGrid, UserChoicesRebuildSelectionsFromCodeDoNot) {
    EditingFixture f;
    EditingFixture::store_sessions(3, 2014, {session(2, 5, {"06:00", 0, "14:30", 0})});
    f.tab->TabSheet3Show();
    // select() sets an item the way code does and triggers no rebuild, so the grid stays on March
    // 2015 and the remembered month stays 2.
    f.months().select(4);
    f.years().select(2);
    f.employees().select(1);
    EXPECT_EQ(f.grid().cell(1, 1), "01.03.2015");
    EXPECT_EQ(f.state.VYBRANYMES, 2);

    // A user choice rebuilds from all three lists at once: employee 3, May, 2014. That loads
    // se3r2014's 2 May session.
    f.employees().choose(1);
    EXPECT_EQ(f.grid().cell(1, 1), "01.05.2014");
    EXPECT_EQ(f.rows_of("02.05.2014")[0][3], "06:00");
    EXPECT_EQ(f.state.VYBRANYZAM, 1);
    EXPECT_EQ(f.state.VYBRANYROK, 2);

    // The reset icon goes back to the first employee and today's month.
    f.get<ui::Image>("Image6").click();
    EXPECT_EQ(f.employees().text(), "Nováková Jana (12)");
    EXPECT_EQ(f.grid().cell(1, 1), "01.03.2015");
    EXPECT_EQ(f.state.VYBRANYZAM, 0);
    EXPECT_EQ(f.state.VYBRANYMES, 2);
    EXPECT_EQ(f.state.VYBRANYROK, 1);
    EXPECT_EQ(f.get<ui::Image>("Image6").hint(),
              "Reset předvýběru pracovníka a období provedete kliknutím na tuto ikonu Lupa");
}

}  // namespace
