// The session editor: what a loaded row shows, and the exact records that its
// save and delete leave in the employee's session file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editing_fixture.h"

namespace {

using editing_test::EditingFixture;
using editing_test::Row;
using eval_test::session;
using store::TSEANCE;
using testing_support::bytes_of;
using testing_support::read_bytes;

// The file that store_sessions(12, 2015, ...) writes, just as store_sessions(3, 2015, ...) writes
// "se3r2015".
const std::string FILE_12 = "se12r2015";

// The arguments follow the record order: day, month, arrival minutes and code, then departure
// minutes and code. For example, rec(2, 3, 360, 0, 840, 0) is the 2nd of March, 06:00 to 14:00,
// with both codes 0.
TSEANCE rec(int day, int month, int32_t a, uint16_t ka, int32_t d, uint16_t kd) {
    return TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month), a, ka, d, kd};
}

// An all-zero record: the free slot a delete leaves and a slot that a new session may fill.
const TSEANCE FREE{};
const TSEANCE ON_2ND = rec(2, 3, 360, 0, 840, 0);
// 07:00 code 1 to 15:00 code 2 on the 10th.
const TSEANCE ON_10TH = rec(10, 3, 420, 1, 900, 2);

// night_work creates the FNOCNI marker first, and file_missing skips the initial write so the edit
// itself must create the file. after is compared byte for byte with the file.
struct SaveCase {
    const char* name;
    bool night_work;
    bool file_missing;
    std::vector<TSEANCE> before;
    std::function<void(EditingFixture&)> edit;
    std::vector<TSEANCE> after;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

// nth picks among the rows of one date, 0 being the first; the row is loaded, given new times and
// saved.
void change_row(EditingFixture& f, const std::string& date, int nth, const std::string& arrival,
                const std::string& departure) {
    f.click(date, nth);
    f.pick_session(arrival, departure);
    f.button("deditbtnuloz").click();
}

void delete_row(EditingFixture& f, const std::string& date, int nth) {
    f.click(date, nth);
    f.button("deditbtnsmaz").click();
}

// Each case edits the grid of the freshly shown tab; after lists every record left in se12r2015 in
// file order, free slots included.
const SaveCase SAVE_CASES[] = {
    {"NewSessionIsAppended",
     false,
     false,
     {ON_2ND},
     [](auto& f) { f.add_session("09.03.2015", "06:00", "14:00"); },
     {ON_2ND, rec(9, 3, 360, 0, 840, 0)}},
    {"NewSessionFillsTheFirstFreeSlot",
     false,
     false,
     {ON_2ND, FREE, ON_10TH, FREE},
     [](auto& f) { f.add_session("09.03.2015", "06:00", "14:00"); },
     {ON_2ND, rec(9, 3, 360, 0, 840, 0), ON_10TH, FREE}},
    {"MissingFileIsCreatedWithTheSession",
     false,
     true,
     {},
     [](auto& f) { f.add_session("09.03.2015", "07:35", "15:05"); },
     {rec(9, 3, 455, 0, 905, 0)}},
    {"ChangeRewritesTheRecordInPlace",
     false,
     false,
     {ON_2ND, ON_10TH},
     [](auto& f) { change_row(f, "02.03.2015", 0, "06:00", "14:30"); },
     {rec(2, 3, 360, 0, 870, 0), ON_10TH}},
    {"CodesAreSavedWithTheTimes",
     false,
     false,
     {ON_2ND},
     [](auto& f) {
         // Code items 1 and 2 store codes 1 and 2 beside the loaded times 360 and 840.
         f.click("02.03.2015");
         f.combo("deditprkod").choose(1);
         f.combo("deditodkod").choose(2);
         f.button("deditbtnuloz").click();
     },
     {rec(2, 3, 360, 1, 840, 2)}},
    // Both rows show 06:00 to 14:00; the second one's codes go over the first.
    {"TwoIdenticalSessionsSaveOverTheFirst",
     false,
     false,
     {rec(2, 3, 360, 1, 840, 1), ON_2ND},
     [](auto& f) { change_row(f, "02.03.2015", 1, "06:00", "15:00"); },
     {rec(2, 3, 360, 0, 900, 0), ON_2ND}},
    {"TwoIdenticalSessionsDeleteTheFirst",
     false,
     false,
     {rec(2, 3, 360, 1, 840, 1), ON_2ND},
     [](auto& f) { delete_row(f, "02.03.2015", 1); },
     {FREE, ON_2ND}},
    {"MidnightArrivalWithNightWorkIs0001",
     true,
     false,
     {},
     [](auto& f) { f.add_session("09.03.2015", "00:00", "06:00"); },
     {rec(9, 3, 1, 0, 360, 0)}},
    {"MidnightArrivalWithoutNightWorkIsUnset",
     false,
     false,
     {},
     [](auto& f) { f.add_session("09.03.2015", "00:00", "06:00"); },
     {rec(9, 3, 0, 0, 360, 0)}},
    {"SecondNightHalfSavedUnchangedWithNightWork",
     true,
     false,
     {rec(9, 3, 1, 0, 360, 0)},
     [](auto& f) { change_row(f, "09.03.2015", 0, "00:00", "06:00"); },
     {rec(9, 3, 1, 0, 360, 0)}},
    {"SecondNightHalfSavedUnchangedWithoutNightWork",
     false,
     false,
     {rec(9, 3, 1, 0, 360, 0)},
     [](auto& f) { change_row(f, "09.03.2015", 0, "00:00", "06:00"); },
     {rec(9, 3, 0, 0, 360, 0)}},
    {"DepartureHour24Is2359WhateverTheMinutes",
     false,
     false,
     {},
     [](auto& f) { f.add_session("09.03.2015", "22:00", "24:35"); },
     {rec(9, 3, 1320, 0, 1439, 0)}},
    {"DepartureMidnightIsAnOpenSession",
     false,
     false,
     {},
     [](auto& f) { f.add_session("09.03.2015", "06:00", "00:00"); },
     {rec(9, 3, 360, 0, 0, 0)}},
    {"DepartureBeforeArrivalIsStoredAsEntered",
     false,
     false,
     {},
     [](auto& f) { f.add_session("09.03.2015", "08:00", "06:00"); },
     {rec(9, 3, 480, 0, 360, 0)}},
    {"NewSessionWithBothTimesZeroWritesNothing",
     false,
     false,
     {ON_2ND, FREE},
     [](auto& f) { f.add_session("09.03.2015", "00:00", "00:00"); },
     {ON_2ND, FREE}},
    {"NewSessionWithBothTimesZeroStillCreatesTheFile",
     false,
     true,
     {},
     [](auto& f) { f.add_session("09.03.2015", "00:00", "00:00"); },
     {}},
    {"ChangedToZeroKeepsDayAndMonth",
     false,
     false,
     {ON_2ND, ON_10TH},
     [](auto& f) { change_row(f, "02.03.2015", 0, "00:00", "00:00"); },
     {rec(2, 3, 0, 0, 0, 0), ON_10TH}},
    // The 00:00 to 00:00 record is the one a new session of its day replaces,
    // ahead of the free slot before it.
    {"ZeroSessionIsReplacedByTheNextNewOne",
     false,
     false,
     {FREE, rec(9, 3, 0, 1, 0, 2)},
     [](auto& f) { f.add_session("09.03.2015", "08:00", "12:00"); },
     {FREE, rec(9, 3, 480, 0, 720, 0)}},
    {"CodeThreeLoadsAndSavesAsNone",
     false,
     false,
     {rec(2, 3, 360, 3, 840, 1)},
     [](auto& f) { change_row(f, "02.03.2015", 0, "06:00", "14:00"); },
     {rec(2, 3, 360, 0, 840, 1)}},
    {"DeletedSessionIsReusedInAnotherMonth",
     false,
     false,
     {ON_2ND, ON_10TH},
     [](auto& f) {
         // The delete frees slot 0; after switching to month item 3, the April session reuses that
         // slot, so month 4 sits before the March record still in slot 1.
         delete_row(f, "02.03.2015", 0);
         f.months().choose(3);
         f.add_session("01.04.2015", "06:00", "14:00");
     },
     {rec(1, 4, 360, 0, 840, 0), ON_10TH}},
    // A session of that day in another month, or of another day with the
    // same times, is no match.
    {"SaveLeavesOtherDaysAndMonths",
     false,
     false,
     {rec(2, 2, 360, 0, 840, 0), rec(3, 3, 360, 0, 840, 0), ON_2ND},
     [](auto& f) { change_row(f, "02.03.2015", 0, "06:00", "15:00"); },
     {rec(2, 2, 360, 0, 840, 0), rec(3, 3, 360, 0, 840, 0), rec(2, 3, 360, 0, 900, 0)}},
    {"DeleteLeavesOtherDaysAndMonths",
     false,
     false,
     {rec(2, 2, 360, 0, 840, 0), rec(3, 3, 360, 0, 840, 0), ON_2ND},
     [](auto& f) { delete_row(f, "02.03.2015", 0); },
     {rec(2, 2, 360, 0, 840, 0), rec(3, 3, 360, 0, 840, 0), FREE}},
    // The file changed behind the loaded row: the save adds, the delete
    // finds nothing.
    {"SaveOfASessionNoLongerStoredAddsIt",
     false,
     false,
     {ON_2ND},
     [](auto& f) {
         f.click("02.03.2015");
         // Rewriting the file after the click leaves the 2nd's record only in the editors, so the
         // save finds no match and appends it after ON_10TH.
         EditingFixture::store_sessions(12, 2015, {ON_10TH});
         f.button("deditbtnuloz").click();
     },
     {ON_10TH, ON_2ND}},
    {"DeleteOfASessionNoLongerStoredChangesNothing",
     false,
     false,
     {ON_2ND},
     [](auto& f) {
         f.click("02.03.2015");
         // The delete likewise finds no match and leaves the rewritten file as it is.
         EditingFixture::store_sessions(12, 2015, {ON_10TH});
         f.button("deditbtnsmaz").click();
     },
     {ON_10TH}},
};

class SessionSaves : public testing::TestWithParam<SaveCase> {};

TEST_P(SessionSaves, LeaveTheseRecords) {
    const SaveCase& c = GetParam();
    EditingFixture f;
    // Night-work cases create the marker before the tab is shown and before any row is loaded.
    if (c.night_work) store::create_marker(store::FNOCNI);
    // Without this write, se12r2015 does not exist until the edit, and the check below then
    // requires the edit to have created it.
    if (!c.file_missing) EditingFixture::store_sessions(12, 2015, c.before);
    // Another file also holds a session on the 2nd; it must come out byte-identical, so a save or
    // delete touches only se12r2015.
    EditingFixture::store_sessions(3, 2015, {ON_2ND});
    f.tab->TabSheet3Show();
    c.edit(f);
    // ASSERT keeps read_bytes from running on a missing file.
    ASSERT_TRUE(std::filesystem::exists(FILE_12));
    // Raw bytes are compared, so slot order and free slots count, not only the records found.
    EXPECT_EQ(read_bytes(FILE_12), bytes_of(c.after));
    EXPECT_EQ(read_bytes("se3r2015"), bytes_of(std::vector<TSEANCE>{ON_2ND}));
    EXPECT_TRUE(f.app.errors.empty());
    // The grid was built again from the file and the editors are at rest.
    EXPECT_FALSE(f.button("deditbtnuloz").enabled());
    EXPECT_EQ(f.day_label().caption(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionSaves, testing::ValuesIn(SAVE_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(SessionEditor, AppendedRecordHasTheSessionLayout) {
    EditingFixture f;
    f.tab->TabSheet3Show();
    f.add_session("09.03.2015", "06:00", "14:00");
    // The record is written low byte first, with two zero bytes after each 16-bit code. 9,0 and
    // 3,0 are the day and month, and 0x68,1,0,0 is 360 (0x168), followed by code 0,0. Two zero
    // bytes then come before 0x48,3,0,0, which is 840 (0x348), followed by code 0,0 and two more
    // zeros: 20 bytes in all.
    EXPECT_EQ(read_bytes(FILE_12), (std::vector<uint8_t>{9, 0, 3,    0, 0x68, 1, 0, 0, 0, 0,  //
                                                         0, 0, 0x48, 3, 0,    0, 0, 0, 0, 0}));
    // The grid is built again from the written file and lists the 9th's single session.
    EXPECT_EQ(f.rows_of("09.03.2015"),
              (std::vector<Row>{{"Pondělí", "09.03.2015", "", "06:00", "14:00", "", "08:00"}}));
}

// How a stored session loads (hour item, minute item) and what saving it
// unchanged stores. Times without an item load as the latest the lists show.
struct LoadCase {
    const char* name;
    bool night_work;
    // The minutes stored for the session on the 9th.
    int32_t arrival, departure;
    std::string loaded;  // "hh:mm-hh:mm" of the selected items
    // What saving the loaded row without a change writes back.
    int32_t saved_arrival, saved_departure;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// The minute lists step by five. 472 (07:52) loads as 07:50 and saves as 470, while 473 (07:53)
// loads as 07:55 and saves as 475. 478 (07:58) stays at 07:55 rather than moving to 08:00, and
// 1439 saves as 1435. With night work, an arrival of 0 or 1 loads as 00:00 and saves as 1. A
// departure of 1450 loads as 24:10 but saves as 1439. Arrivals of 1440 and more load as 23:55, and
// departures beyond 24:55 load as 24:55.
const LoadCase LOAD_CASES[] = {
    {"MinutesToTheNearestItem", false, 472, 473, "07:50-07:55", 470, 475},
    {"MinutesCappedAt55", false, 478, 1439, "07:55-23:55", 475, 1435},
    {"NightSecondHalfWithNightWork", true, 1, 360, "00:00-06:00", 1, 360},
    {"ArrivalOfZeroWithNightWork", true, 0, 480, "00:00-08:00", 1, 480},
    {"DepartureInHour24", false, 600, 1450, "10:00-24:10", 600, 1439},
    {"TimesBeyondTheHourLists", false, 1440, 1500, "23:55-24:55", 1435, 1439},
    {"FarBeyondTheHourLists", false, 100000, 100000, "23:55-24:55", 1435, 1439},
};

std::string selected_time(EditingFixture& f, const std::string& hours, const std::string& minutes) {
    // The texts of the selected hour and minute items, such as "07" and "50" for a stored 472.
    return f.combo(hours).text() + ":" + f.combo(minutes).text();
}

class LoadAndSave : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadAndSave, SavesWhatWasSelected) {
    const LoadCase& c = GetParam();
    EditingFixture f;
    if (c.night_work) store::create_marker(store::FNOCNI);
    // ON_2ND fills slot 0, so the 9th's record sits in slot 1 and must be rewritten there.
    EditingFixture::store_sessions(12, 2015, {ON_2ND, rec(9, 3, c.arrival, 0, c.departure, 0)});
    f.tab->TabSheet3Show();
    f.click("09.03.2015");
    EXPECT_EQ(selected_time(f, "deditprhod", "deditprmin") + "-" +
                  selected_time(f, "deditodhod", "deditodmin"),
              c.loaded);
    // The old-times label keeps the stored minutes unrounded, such as 472,473, while the combos
    // round them.
    EXPECT_EQ(f.old_times().caption(),
              std::to_string(c.arrival) + "," + std::to_string(c.departure));
    f.button("deditbtnuloz").click();
    EXPECT_EQ(store::read_all<TSEANCE>(FILE_12),
              (std::vector<TSEANCE>{ON_2ND, rec(9, 3, c.saved_arrival, 0, c.saved_departure, 0)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadAndSave, testing::ValuesIn(LOAD_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

// The file went away behind the loaded row (the employee was deleted on
// another tab): nothing is written, nothing is reported, the grid is rebuilt.
TEST(SessionEditor, DeleteWithTheFileGoneCreatesNothing) {
    EditingFixture f;
    EditingFixture::store_sessions(12, 2015, {ON_2ND});
    f.tab->TabSheet3Show();
    f.click("02.03.2015");
    std::filesystem::remove(FILE_12);
    f.button("deditbtnsmaz").click();
    EXPECT_FALSE(std::filesystem::exists(FILE_12));
    EXPECT_TRUE(f.app.errors.empty());
    // The rebuilt grid still lists the 2nd, now with every time column empty.
    EXPECT_EQ(f.rows_of("02.03.2015"),
              (std::vector<Row>{{"Pondělí", "02.03.2015", "", "", "", "", ""}}));
    EXPECT_FALSE(f.button("deditbtnsmaz").enabled());
}

TEST(SessionEditor, ZeroSessionIsListedAndClicksAsAnEmptyDay) {
    EditingFixture f;
    EditingFixture::store_sessions(12, 2015, {rec(9, 3, 360, 1, 840, 0)});
    f.tab->TabSheet3Show();
    // The arrival code 1 stays selected while both times go to 00:00, so the row still lists that
    // code.
    change_row(f, "09.03.2015", 0, "00:00", "00:00");
    EXPECT_EQ(f.rows_of("09.03.2015"),
              (std::vector<Row>{{"Pondělí", "09.03.2015", "1", "00:00", "00:00", "", "00:00"}}));
    // Clicking the zero session treats the day as empty: both Nový buttons are enabled, Ulož is
    // disabled and no code item is selected.
    f.click("09.03.2015");
    EXPECT_TRUE(f.button("deditbtnnovy").enabled());
    EXPECT_TRUE(f.button("deditabbtnnovy").enabled());
    EXPECT_FALSE(f.button("deditbtnuloz").enabled());
    EXPECT_EQ(f.combo("deditprkod").item_index(), -1);
}

}  // namespace
