// The monthly evaluation as a plain function: one table of single-day cases,
// then the rules that span the month.
#include "evaluation/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "base/dates.h"
#include "eval_support.h"

namespace {

using eval_test::hm;
using eval_test::Norm;
using eval_test::Sess;
using evaluation::DayKind;
using evaluation::Options;

// The OSCIS of every case; absences filed under EMPLOYEE + 1 stand for another employee's records.
constexpr int32_t EMPLOYEE = 7;
// 06:00 to 18:00 with an 8-hour fund. ALL_DAY ends at "24:00", which hm reads as 1440, so its
// window covers the whole day.
const Norm DEFAULT{"06:00", "18:00", "08:00"};
const Norm ALL_DAY{"00:00", "24:00", "08:00"};
// Options is set by position. NO_BREAKS cases expect no break deducted and NIGHT cases expect
// night minutes, while BREAKS_ON keeps the defaults, which deduct breaks and count no night.
const Options BREAKS_ON{};
const Options NO_BREAKS{true, false};
const Options NIGHT{false, true};

// Signed "hh:mm" to minutes.
int32_t mins(const std::string& t) {
    // hm alone loses the sign when the hours are zero: "-00:30" gives stoi("-00") * 60 + 30 = 30.
    // The sign is therefore stripped first and the result negated, giving -30.
    return t[0] == '-' ? -hm(t.substr(1)) : hm(t);
}

// Today is 15 April 2015, after all of March, so no day counts as lying after today unless a test
// sets in.today itself.
evaluation::Input march_2015(const std::array<store::TNORMA, 7>& week, Options options) {
    evaluation::Input in;
    in.OSCIS = EMPLOYEE;
    in.MES = 3;
    in.ROK = 2015;
    in.NORMA = week;
    in.options = options;
    in.today = {2015, 4, 15};
    return in;
}

// One day of March 2015 (the 1st is a Sunday, the 2nd a Monday, the 7th a
// Saturday) evaluated with the same norm on every weekday; nothing else is
// stored for the month, so the month's night and weekend time are the day's.
struct DayCase {
    const char* name;
    Norm norm;
    int day;
    Options options;
    std::vector<Sess> sessions;
    std::vector<store::TSVATEK> holidays = {};
    std::vector<uint16_t> absence_codes = {};  // the day's records, in file order
    // Expected.
    DayKind kind = DayKind::Sessions;
    // Signed "hh:mm" strings, read through mins.
    std::string recognised = "00:00", balance = "00:00";
    int breaks = 0;
    std::string night = "00:00", weekend = "00:00";
    // The counts that the run adds to StatementTotals.
    int working_days = 1, absence_days = 0;
    // Set where the day keeps its own FOND but the month fund leaves it out.
    bool fund_leaves_month = false;
    std::string holiday_name = "";
};

// Worked examples: 05:50-14:30 is clamped to 06:00-14:30, 510 minutes, which less one 30-minute
// break is 08:00. An arrival code 1 at 07:10 counts from the window start, so 06:00-14:00 less a
// break gives 07:30. Breaks start above six hours: 06:00-12:00 takes none, while 06:00-12:01 (361
// minutes) takes one and gives 05:31. Above twelve hours a second break follows, so 06:00-18:01
// (721 minutes) gives 11:01.
const DayCase DAY_CASES[] = {
    // Clamps, code rules, cap and breaks on a Monday under 06:00-18:00 / 08:00.
    {.name = "EarlyArrivalClampedToWindow",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"05:50", 0, "14:30", 0}},
     .recognised = "08:00",
     .breaks = 1},
    {.name = "LateFirstArrivalCodeCountsFromWindowStart",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"07:10", 1, "14:00", 0}},
     .recognised = "07:30",
     .balance = "-00:30",
     .breaks = 1},
    {.name = "EarlyLastDepartureCodeCappedToFund",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "12:00", 1}},
     .recognised = "08:00",
     .breaks = 1},
    {.name = "EarlyLastDepartureCodeWithoutBreaks",
     .norm = DEFAULT,
     .day = 2,
     .options = NO_BREAKS,
     .sessions = {{"06:00", 0, "12:00", 1}},
     .recognised = "08:00"},
    {.name = "DepartureCodeBridgesToNextArrivalCappedToPresence",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "12:00", 1}, {"12:40", 0, "15:00", 0}},
     .recognised = "08:20",
     .balance = "00:20",
     .breaks = 1},
    {.name = "ArrivalCodeBridgesFromPreviousDeparture",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "10:00", 0}, {"10:30", 1, "15:30", 0}},
     .recognised = "09:00",
     .balance = "01:00",
     .breaks = 1},
    {.name = "ArrivalCodeIgnoresDepartureOfUnsetSession",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"00:00", 0, "08:00", 0}, {"09:00", 1, "14:00", 0}},
     .recognised = "05:00",
     .balance = "-03:00"},
    {.name = "BothCodesOnSingleSession",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"07:00", 1, "15:00", 1}},
     .recognised = "08:00",
     .breaks = 1},
    {.name = "ArrivalCodeNeedsWindowStartAboveMidnight",
     .norm = ALL_DAY,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"07:00", 1, "15:00", 0}},
     .recognised = "07:30",
     .balance = "-00:30",
     .breaks = 1},
    {.name = "CapAddsTwoBreaksBackBeforeDeduction",
     .norm = {"06:00", "22:00", "12:00"},
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "12:00", 1}},
     .recognised = "12:00",
     .breaks = 2},
    {.name = "LongDayOneBreak",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "17:30", 0}},
     .recognised = "11:00",
     .balance = "03:00",
     .breaks = 1},
    {.name = "LongDayBreaksOff",
     .norm = DEFAULT,
     .day = 2,
     .options = NO_BREAKS,
     .sessions = {{"06:00", 0, "17:30", 0}},
     .recognised = "11:30",
     .balance = "03:30"},
    {.name = "SixHoursTakeNoBreak",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "12:00", 0}},
     .recognised = "06:00",
     .balance = "-02:00"},
    {.name = "JustOverSixHoursTakesABreak",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "12:01", 0}},
     .recognised = "05:31",
     .balance = "-02:29",
     .breaks = 1},
    {.name = "TwelveHoursTakeOneBreak",
     .norm = {"06:00", "24:00", "08:00"},
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "18:00", 0}},
     .recognised = "11:30",
     .balance = "03:30",
     .breaks = 1},
    {.name = "JustOverTwelveHoursTakesTwoBreaks",
     .norm = {"06:00", "24:00", "08:00"},
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "18:01", 0}},
     .recognised = "11:01",
     .balance = "03:01",
     .breaks = 2},
    {.name = "OpenSessionCountsNothingButTheDay",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "00:00", 0}},
     .balance = "-08:00"},
    {.name = "UnsetArrivalAddsPresenceOnly",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"00:00", 0, "10:00", 0}, {"10:00", 0, "16:00", 0}},
     .recognised = "06:00",
     .balance = "-02:00"},
    {.name = "DepartureBeforeArrivalCountsNothing",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"10:00", 0, "09:00", 0}},
     .balance = "-08:00"},
    {.name = "ThreeSessionsAreOneWorkingDay",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "09:00", 0}, {"09:30", 0, "12:00", 0}, {"12:30", 0, "15:00", 0}},
     .recognised = "07:30",
     .balance = "-00:30",
     .breaks = 1},
    // Worked by hand: which session each code rule reaches, and what it
    // measures against.
    {.name = "ArrivalCodeBridgesFromWorkingDepartureNotStored",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"08:00", 0, "07:00", 0}, {"09:00", 1, "12:00", 0}},
     .recognised = "04:00",
     .balance = "-04:00"},
    {.name = "DepartureCodeBridgesToStoredArrivalOfOpenSession",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "08:00", 1}, {"10:00", 0, "00:00", 0}},
     .recognised = "04:00",
     .balance = "-04:00"},
    {.name = "ArrivalCodeOfLaterSessionOnlyBridgesFromPrevious",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "08:00", 0}, {"09:00", 1, "14:00", 0}},
     .recognised = "07:30",
     .balance = "-00:30",
     .breaks = 1},
    {.name = "DepartureCodeOfEarlierSessionNeverReachesWindowEnd",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "09:00", 1}, {"08:00", 0, "10:00", 0}},
     .recognised = "05:00",
     .balance = "-03:00"},
    {.name = "MiddleSessionBridgesBothWays",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "08:00", 0}, {"09:00", 1, "10:00", 1}, {"11:00", 0, "12:00", 0}},
     .recognised = "06:00",
     .balance = "-02:00"},
    {.name = "PresenceCountsTimeOutsideWindow",
     .norm = {"06:00", "18:00", "05:00"},
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"04:00", 0, "06:00", 0}, {"06:00", 0, "12:00", 1}},
     .recognised = "08:00",
     .balance = "03:00",
     .breaks = 1},
    {.name = "CapAtSecondThresholdPreAddsTwice",
     .norm = {"06:00", "22:00", "11:30"},
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "12:00", 1}},
     .recognised = "11:30",
     .breaks = 2},
    // Night work under 00:00-24:00 / 08:00.
    {.name = "NightFirstHalfOfShift",
     .norm = ALL_DAY,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"22:00", 0, "23:59", 0}},
     .recognised = "02:00",
     .balance = "-06:00",
     .night = "02:00"},
    {.name = "NightSecondHalfOfShift",
     .norm = ALL_DAY,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"00:01", 0, "06:00", 0}},
     .recognised = "06:00",
     .balance = "-02:00",
     .night = "06:00"},
    {.name = "NightWholeDay",
     .norm = ALL_DAY,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"00:01", 0, "23:59", 0}},
     .recognised = "22:30",
     .balance = "14:30",
     .breaks = 3,
     .night = "08:00"},
    {.name = "NightOffAddsNoMinuteAtMidnight",
     .norm = ALL_DAY,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"22:00", 0, "23:59", 0}},
     .recognised = "01:59",
     .balance = "-06:01"},
    {.name = "NightEveningAcrossTen",
     .norm = ALL_DAY,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"21:00", 0, "23:00", 0}},
     .recognised = "02:00",
     .balance = "-06:00",
     .night = "01:00"},
    {.name = "NightMorningAcrossSix",
     .norm = ALL_DAY,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"05:00", 0, "07:00", 0}},
     .recognised = "02:00",
     .balance = "-06:00",
     .night = "01:00"},
    {.name = "NightFromClampedTimes",
     .norm = DEFAULT,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"04:00", 0, "08:00", 0}},
     .recognised = "02:00",
     .balance = "-06:00"},
    {.name = "NightNotRecountedAfterCodeRules",
     .norm = {"05:00", "23:00", "08:00"},
     .day = 2,
     .options = NIGHT,
     .sessions = {{"05:30", 1, "12:00", 0}},
     .recognised = "06:30",
     .balance = "-01:30",
     .breaks = 1,
     .night = "00:30"},
    {.name = "NightWindowEndAtLastMinuteAddsItBack",
     .norm = {"00:00", "23:59", "08:00"},
     .day = 2,
     .options = NIGHT,
     .sessions = {{"22:00", 0, "23:00", 1}},
     .recognised = "02:00",
     .balance = "-06:00",
     .night = "01:00"},
    {.name = "NightIgnoresUnsetSession",
     .norm = ALL_DAY,
     .day = 2,
     .options = NIGHT,
     .sessions = {{"00:00", 0, "05:00", 0}, {"05:00", 0, "07:00", 0}},
     .recognised = "02:00",
     .balance = "-06:00",
     .night = "01:00"},
    // Weekends.
    {.name = "SaturdayWithEmptyWindowClampsToNothing",
     .norm = {"00:00", "00:00", "00:00"},
     .day = 7,
     .options = BREAKS_ON,
     .sessions = {{"08:00", 0, "16:00", 0}}},
    {.name = "SaturdayWithEmptyWindowKeepsOneNightMinute",
     .norm = {"00:00", "00:00", "00:00"},
     .day = 7,
     .options = NIGHT,
     .sessions = {{"00:01", 0, "08:00", 0}},
     .night = "00:01"},
    {.name = "SaturdayWithoutFundIsWeekendTime",
     .norm = {"06:00", "18:00", "00:00"},
     .day = 7,
     .options = BREAKS_ON,
     .sessions = {{"08:00", 0, "16:00", 0}},
     .recognised = "07:30",
     .balance = "07:30",
     .breaks = 1,
     .weekend = "07:30"},
    {.name = "SundayIsWeekendTime",
     .norm = DEFAULT,
     .day = 1,
     .options = BREAKS_ON,
     .sessions = {{"08:00", 0, "16:00", 0}},
     .recognised = "07:30",
     .balance = "-00:30",
     .breaks = 1,
     .weekend = "07:30"},
    // Holidays and whole-day absences.
    {.name = "HolidayCreditsFundIgnoringSessions",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "07:00", 0}},
     .holidays = {eval_test::holiday(2, 3, 0, "Každý rok")},
     .kind = DayKind::Holiday,
     .recognised = "08:00",
     .working_days = 0,
     .holiday_name = "Každý rok"},
    {.name = "HolidayLastMatchNames",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .holidays = {eval_test::holiday(2, 3, 2015, "První"), eval_test::holiday(2, 4, 0, "Jiný den"),
                  eval_test::holiday(2, 3, 0, "Druhý")},
     .kind = DayKind::Holiday,
     .recognised = "08:00",
     .working_days = 0,
     .holiday_name = "Druhý"},
    {.name = "HolidayOfAnotherYearDoesNotMatch",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .holidays = {eval_test::holiday(2, 3, 2014, "Loni")},
     .kind = DayKind::Empty,
     .balance = "-08:00",
     .working_days = 0},
    {.name = "AbsenceOnHolidayIsHoliday",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .holidays = {eval_test::holiday(2, 3, 0, "Svátek")},
     .absence_codes = {1},
     .kind = DayKind::Holiday,
     .recognised = "08:00",
     .working_days = 0,
     .holiday_name = "Svátek"},
    {.name = "HolidayOnSundayIsNoWeekendTime",
     .norm = ALL_DAY,
     .day = 1,
     .options = BREAKS_ON,
     .sessions = {{"08:00", 0, "16:00", 0}},
     .holidays = {eval_test::holiday(1, 3, 0, "Neděle")},
     .kind = DayKind::Holiday,
     .recognised = "08:00",
     .working_days = 0,
     .holiday_name = "Neděle"},
    {.name = "RecognisedAbsenceCreditsFundIgnoringSessions",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {{"06:00", 0, "07:00", 0}},
     .absence_codes = {1},
     .kind = DayKind::Absence,
     .recognised = "08:00",
     .working_days = 0,
     .absence_days = 1},
    {.name = "UnpaidAbsenceTakesFundOut",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .absence_codes = {2},
     .kind = DayKind::Absence,
     .working_days = 0,
     .absence_days = 1,
     .fund_leaves_month = true},
    {.name = "OtherAbsenceCodeIsUnpaid",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .absence_codes = {3},
     .kind = DayKind::Absence,
     .working_days = 0,
     .absence_days = 1,
     .fund_leaves_month = true},
    {.name = "LaterAbsenceRecordWins",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .absence_codes = {1, 2},
     .kind = DayKind::Absence,
     .working_days = 0,
     .absence_days = 1,
     .fund_leaves_month = true},
    {.name = "LaterCodeZeroRemovesAbsence",
     .norm = DEFAULT,
     .day = 2,
     .options = BREAKS_ON,
     .sessions = {},
     .absence_codes = {1, 0},
     .kind = DayKind::Empty,
     .balance = "-08:00",
     .working_days = 0},
    {.name = "AbsenceOnSaturdayWithoutFundIsCounted",
     .norm = {"00:00", "00:00", "00:00"},
     .day = 7,
     .options = BREAKS_ON,
     .sessions = {},
     .absence_codes = {1},
     .kind = DayKind::Absence,
     .working_days = 0,
     .absence_days = 1},
    {.name = "RecognisedAbsenceOnSaturdayIsNoWeekendTime",
     .norm = ALL_DAY,
     .day = 7,
     .options = BREAKS_ON,
     .sessions = {},
     .absence_codes = {1},
     .kind = DayKind::Absence,
     .recognised = "08:00",
     .working_days = 0,
     .absence_days = 1},
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

class DayEvaluation : public testing::TestWithParam<DayCase> {};

TEST_P(DayEvaluation, DayAndMonthResults) {
    const DayCase& c = GetParam();
    // Every weekday gets the case's norm, so the Sunday 1st and the Saturday 7th have the same
    // window and fund as the Mondays.
    evaluation::Input in = march_2015(eval_test::week_of(c.norm), c.options);
    in.SVATEK = c.holidays;
    // Another employee's and another month's absences on the same day never count.
    in.absences.push_back(eval_test::absence(c.day, 3, 2015, EMPLOYEE + 1, 2));
    // Code 2 takes the day's fund out of the month, so counting either record by mistake would
    // change the kind, the fund and the absence days.
    in.absences.push_back(eval_test::absence(c.day, 4, 2015, EMPLOYEE, 2));
    // The case's own records follow in table order, so the later-record-wins cases see them in
    // file order.
    for (uint16_t kod : c.absence_codes) {
        in.absences.push_back(eval_test::absence(c.day, 3, 2015, EMPLOYEE, kod));
    }
    std::vector<store::TSEANCE> sessions;
    // Every session lands on the case's day of March, and the rest of the month stays empty.
    for (const Sess& s : c.sessions) sessions.push_back(eval_test::session(c.day, 3, s));
    store::StatementTotals totals;

    // The collecting sink keeps each day_done and month_done result, while totals is updated in
    // place.
    const eval_test::Statement st = eval_test::evaluate(in, sessions, totals);

    // March has 31 days, and every one is delivered through day_done, with data or without.
    ASSERT_EQ(st.days.size(), 31u);
    // Day results come in date order, with the nth day at index n - 1.
    const evaluation::DayResult& day = st.days[static_cast<std::size_t>(c.day - 1)];
    EXPECT_EQ(day.kind, c.kind);
    EXPECT_EQ(day.ODPRAC, mins(c.recognised));
    EXPECT_EQ(day.BALANC, mins(c.balance));
    EXPECT_EQ(day.PRESTAVEK, c.breaks);
    EXPECT_EQ(day.NAZEV, c.holiday_name);
    // Only a Sessions day delivers its sessions; the holiday and absence cases that store sessions
    // expect none back.
    EXPECT_EQ(day.sessions.size(), c.kind == DayKind::Sessions ? c.sessions.size() : 0u);
    // With NIGHT, 23:59 counts to the end of the day and 00:01 counts from midnight. So
    // 00:01-06:00 recognises 06:00, and 00:01-23:59 gives 1440 minutes less three breaks, 22:30,
    // of which 22:00-06:00 (08:00) is night. Without NIGHT, 22:00-23:59 stays 01:59.
    EXPECT_EQ(st.month.NOCNI, mins(c.night));
    // Sunday and Saturday sessions put their recognised time here, such as 07:30 for 08:00-16:00
    // less a break; a holiday or absence on those days puts none.
    EXPECT_EQ(st.month.VIKEND, mins(c.weekend));
    // A day with sessions counts as a working day even when nothing is recognised, as on the
    // Saturday with an empty window.
    EXPECT_EQ(totals.SESTPRACDNI, c.working_days);
    EXPECT_EQ(totals.SESTPRESTAVEK, c.breaks);
    EXPECT_EQ(totals.SESTABSENCI, c.absence_days);

    // The expected month fund and balance are summed from the delivered days. With today after
    // March, every working day's FOND enters, and empty working days carry -FOND as their balance.
    int32_t fund = 0, balance = 0;
    for (const auto& d : st.days) {
        fund += d.FOND;
        balance += d.BALANC;
    }
    // An unpaid absence keeps its FOND in the day result but not in FONDMES, for example 480
    // minutes fewer for the 2nd.
    if (c.fund_leaves_month) fund -= day.FOND;
    EXPECT_EQ(st.month.FONDMES, fund);
    EXPECT_EQ(st.month.balance, balance) << "the month balance is the sum of the day balances";
    // After a single run, the minute totals equal the month results.
    EXPECT_EQ(totals.SESTFOND, st.month.FONDMES);
    EXPECT_EQ(totals.SESTBALANC, st.month.balance);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayEvaluation, testing::ValuesIn(DAY_CASES),
                         [](const testing::TestParamInfo<DayCase>& i) { return i.param.name; });

// Sessions are told apart by their departures; the delivered copies are the
// stored records, untouched by the clamps and code rules applied to them.
TEST(Evaluation, SessionsOrderedByExchangeSortAndDeliveredAsStored) {
    // stored is in file order, and departures lists the CASOD of the delivered sessions in
    // evaluation order.
    struct Case {
        std::vector<Sess> stored;
        std::vector<std::string> departures;  // in the order of evaluation
    };
    // In the first case, 10:00-12:00 comes before the 10:00-11:00 session that precedes it in the
    // file, as an exchange of the first and third records leaves them. With only those two stored,
    // file order stays.
    const Case cases[] = {
        {{{"10:00", 0, "11:00", 0}, {"10:00", 0, "12:00", 0}, {"08:00", 0, "09:00", 0}},
         {"09:00", "12:00", "11:00"}},
        {{{"10:00", 0, "11:00", 0}, {"10:00", 0, "12:00", 0}}, {"11:00", "12:00"}},
        {{{"13:00", 0, "14:00", 0}, {"05:50", 1, "09:00", 1}, {"10:00", 0, "12:00", 0}},
         {"09:00", "12:00", "14:00"}},
    };
    for (const Case& c : cases) {
        evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
        std::vector<store::TSEANCE> sessions;
        for (const Sess& s : c.stored) sessions.push_back(eval_test::session(2, 3, s));
        store::StatementTotals totals;
        const auto st = eval_test::evaluate(in, sessions, totals);
        // Index 1 is the 2nd, a Monday.
        const auto& got = st.days[1].sessions;
        ASSERT_EQ(got.size(), c.departures.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].CASOD, hm(c.departures[i])) << i;
            // Equality with some stored record shows that the delivered copy carries the stored
            // times and codes, such as the third case's 05:50, not the clamped ones.
            const auto same = [&](const store::TSEANCE& s) { return s == got[i]; };
            EXPECT_TRUE(std::any_of(sessions.begin(), sessions.end(), same)) << i;
        }
    }
}

TEST(Evaluation, MoreThanFiftySessionsOfADayAllCount) {
    evaluation::Input in = march_2015(eval_test::week_of(ALL_DAY), NO_BREAKS);
    std::vector<store::TSEANCE> sessions;
    // Sixty five-minute sessions run from 01:00-01:05 up to 10:50-10:55, all inside the ALL_DAY
    // window. With breaks off they recognise 60 * 5 = 300 minutes and make one working day.
    for (int i = 0; i < 60; ++i) {
        store::TSEANCE s = eval_test::session(2, 3, {"00:00", 0, "00:00", 0});
        s.CASPR = 60 + 10 * i;
        s.CASOD = s.CASPR + 5;
        sessions.push_back(s);
    }
    store::StatementTotals totals;
    const auto st = eval_test::evaluate(in, sessions, totals);
    EXPECT_EQ(st.days[1].sessions.size(), 60u);
    EXPECT_EQ(st.days[1].ODPRAC, 300);
    EXPECT_EQ(totals.SESTPRACDNI, 1);
}

TEST(Evaluation, WholeMarch2015AfterTheMonth) {
    evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
    std::vector<store::TSEANCE> sessions;
    for (int d = 1; d <= 31; ++d) {
        const int iso = base::iso_weekday(2015, 3, d);
        // Only weekdays get a session, 06:00-14:30: 510 minutes less one break is 480, the fund,
        // so each balance is 0.
        if (iso <= 5) sessions.push_back(eval_test::session(d, 3, {"06:00", 0, "14:30", 0}));
    }
    // March 2015 has 22 weekdays, so the month is 22 * 480 = 10560 minutes, or 176 hours.
    ASSERT_EQ(sessions.size(), 22u);
    store::StatementTotals totals;
    totals.SESTPRACDNI = 5;  // counts are only added to
    const auto st = eval_test::evaluate(in, sessions, totals);

    ASSERT_EQ(st.days.size(), 31u);
    // CISLODNE counts from Sunday as 1 to Saturday as 7, unlike iso_weekday, which gives the
    // Sunday 1st the value 7.
    EXPECT_EQ(st.days[0].CISLODNE, 1);  // Sunday
    EXPECT_EQ(st.days[1].CISLODNE, 2);
    EXPECT_EQ(st.days[6].CISLODNE, 7);
    EXPECT_EQ(st.days[7].CISLODNE, 1);
    EXPECT_EQ(st.days[30].CISLODNE, 3);  // Tuesday the 31st
    for (const auto& d : st.days) {
        SCOPED_TRACE(d.DEN);
        // DEN is the day number, its index plus one.
        EXPECT_EQ(d.DEN, &d - st.days.data() + 1);
        // Sundays (1) and Saturdays (7) have no fund in default_week and no session, so they stay
        // Empty with balance 0.
        const bool weekend = d.CISLODNE == 1 || d.CISLODNE == 7;
        EXPECT_EQ(d.kind, weekend ? DayKind::Empty : DayKind::Sessions);
        EXPECT_EQ(d.ODPRAC, weekend ? 0 : 480);
        EXPECT_EQ(d.BALANC, 0);
        EXPECT_EQ(d.PRESTAVEK, weekend ? 0 : 1);
    }
    EXPECT_EQ(st.month.ODPRACMES, 176 * 60);
    // The fund is the same 176 hours, so the month balance is 0, and nothing counts as weekend or
    // night.
    EXPECT_EQ(st.month.FONDMES, 176 * 60);
    EXPECT_EQ(st.month.balance, 0);
    EXPECT_EQ(st.month.VIKEND, 0);
    EXPECT_EQ(st.month.NOCNI, 0);
    // Here 27 is the 5 set above plus 22 working days, 22 is the one break per weekday, and the
    // rest are zero.
    EXPECT_EQ(totals, (store::StatementTotals{176 * 60, 176 * 60, 0, 0, 0, 22, 27, 0}));
}

// Each weekday takes its own norm record: Monday's fund is 1 hour, Tuesday's
// 2 hours, and so on to Sunday's 7 hours.
TEST(Evaluation, EachWeekdayTakesItsOwnNorm) {
    std::array<store::TNORMA, 7> week{};
    for (uint16_t d = 1; d <= 7; ++d) {
        // The fund text is d hours, from "1:00" to "7:00"; hm reads the one-digit hour as 60 to
        // 420 minutes.
        week[d - 1] = eval_test::norm_record(d, {"06:00", "18:00", std::to_string(d) + ":00"});
    }
    evaluation::Input in = march_2015(week, BREAKS_ON);
    store::StatementTotals totals;
    const auto st = eval_test::evaluate(in, {}, totals);
    for (const auto& d : st.days) {
        // FOND follows iso_weekday, from Monday 1 to Sunday 7, not CISLODNE.
        EXPECT_EQ(d.FOND, base::iso_weekday(2015, 3, d.DEN) * 60) << d.DEN;
    }
    EXPECT_EQ(st.days[0].FOND, 7 * 60);  // Sunday the 1st
    EXPECT_EQ(st.days[6].FOND, 6 * 60);  // Saturday the 7th
}

TEST(Evaluation, FebruaryLength) {
    // 2016 is divisible by 4 and 2000 by 400, so both have 29 days; 2015 is not a leap year, and
    // 2100 is divisible by 100 but not by 400.
    const std::pair<uint16_t, std::size_t> cases[] = {
        {2016, 29}, {2000, 29}, {2015, 28}, {2100, 28}};
    for (const auto& [year, days] : cases) {
        evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
        // Only the month and year change, so the number of days delivered gives the month's
        // length.
        in.MES = 2;
        in.ROK = year;
        store::StatementTotals totals;
        EXPECT_EQ(eval_test::evaluate(in, {}, totals).days.size(), days) << year;
    }
}

// Working days without sessions lose their fund only after today; today
// itself does not lie after today.
TEST(Evaluation, DaysWithoutSessionsAfterToday) {
    struct Case {
        evaluation::Date today;
        int last_day_not_after;  // of March 2015
        int days_with_fund;      // working days up to it
    };
    // A today on or before the Sunday 1st leaves no working day with fund, and last day 0 stands
    // for a today before March. Any today after March keeps all 22 working days.
    const Case cases[] = {
        {{2015, 3, 10}, 10, 7},  // Mon 2 .. Fri 6, Mon 9, Tue 10
        {{2015, 3, 9}, 9, 6},   {{2015, 3, 1}, 1, 0},   {{2015, 4, 1}, 31, 22},
        {{2015, 4, 5}, 31, 22}, {{2016, 1, 1}, 31, 22}, {{2015, 2, 28}, 0, 0},
        {{2014, 12, 31}, 0, 0}, {{2016, 2, 1}, 31, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.today.year << "-" << c.today.month << "-" << c.today.day);
        evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
        in.today = c.today;
        store::StatementTotals totals;
        const auto st = eval_test::evaluate(in, {}, totals);
        for (const auto& d : st.days) {
            // No sessions are stored, so every day is Empty and recognises nothing, whatever today
            // is.
            EXPECT_EQ(d.kind, DayKind::Empty);
            EXPECT_EQ(d.ODPRAC, 0);
            const bool has_fund = base::iso_weekday(2015, 3, d.DEN) <= 5;
            // A working day up to today carries -480, while a working day after today carries 0,
            // having no fund.
            EXPECT_EQ(d.BALANC, has_fund && d.DEN <= c.last_day_not_after ? -480 : 0) << d.DEN;
        }
        // The month fund and balance count only the working days that are not after today.
        EXPECT_EQ(st.month.FONDMES, c.days_with_fund * 480);
        EXPECT_EQ(st.month.balance, -c.days_with_fund * 480);
    }
}

// After today only days without sessions lose their fund: a day with sessions,
// a holiday and an absence day are evaluated as on any other date.
TEST(Evaluation, FutureDaysWithDataKeepTheirFund) {
    evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
    // A today before March puts every day after today, so only days with data keep their fund.
    in.today = {2015, 1, 1};
    in.SVATEK = {eval_test::holiday(3, 3, 0, "Svátek")};
    in.absences = {eval_test::absence(4, 3, 2015, EMPLOYEE, 1),
                   eval_test::absence(5, 3, 2015, EMPLOYEE, 2)};
    const std::vector<store::TSEANCE> sessions = {
        eval_test::session(2, 3, {"06:00", 0, "14:00", 0})};
    store::StatementTotals totals;
    const auto st = eval_test::evaluate(in, sessions, totals);
    EXPECT_EQ(st.days[1].BALANC, -30);  // 07:30 after one break
    // The holiday on the 3rd credits its fund, so its balance is 0.
    EXPECT_EQ(st.days[2].BALANC, 0);
    // The recognised absence on the 4th credits the 480-minute fund.
    EXPECT_EQ(st.days[3].ODPRAC, 480);
    // Mon 2, Tue 3 (holiday) and Wed 4 (recognised) keep their fund; Thu 5 is
    // unpaid and the other working days have nothing.
    EXPECT_EQ(st.month.FONDMES, 3 * 480);
    // 450 from the 2nd plus 480 each for the holiday and the recognised absence; the unpaid 5th
    // adds nothing.
    EXPECT_EQ(st.month.ODPRACMES, 450 + 480 + 480);
    // Only the 2nd's -30 remains, because the empty working days after today carry no balance.
    EXPECT_EQ(st.month.balance, -30);
}

TEST(Evaluation, CountsGrowFromRunToRunWhileMinuteTotalsAreAssigned) {
    evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
    in.absences = {eval_test::absence(3, 3, 2015, EMPLOYEE, 1)};
    const std::vector<store::TSEANCE> sessions = {
        eval_test::session(2, 3, {"06:00", 0, "14:30", 0})};
    store::StatementTotals totals;
    // Two runs on the same totals: the minute totals are overwritten with the same values, while
    // working days, breaks and absence days each add their 1 again.
    eval_test::evaluate(in, sessions, totals);
    const store::StatementTotals once = totals;
    eval_test::evaluate(in, sessions, totals);
    EXPECT_EQ(totals.SESTUZNANO, once.SESTUZNANO);
    EXPECT_EQ(totals.SESTFOND, once.SESTFOND);
    EXPECT_EQ(totals.SESTBALANC, once.SESTBALANC);
    EXPECT_EQ(totals.SESTPRACDNI, 2);
    EXPECT_EQ(totals.SESTPRESTAVEK, 2);
    EXPECT_EQ(totals.SESTABSENCI, 2);
}

TEST(Evaluation, AbsenceMapIgnoresDaysOutsideTheTable) {
    // Days 0, 32 and 65535 fall outside the table, the 2014 record belongs to another year, the
    // OSCIS 0 record to another employee, and the empty record matches none. Only the 31st with
    // code 2 remains.
    const std::vector<store::TABSENCE> records = {
        eval_test::absence(0, 3, 2015, EMPLOYEE, 1),
        eval_test::absence(32, 3, 2015, EMPLOYEE, 1),
        eval_test::absence(65535, 3, 2015, EMPLOYEE, 2),
        eval_test::absence(31, 3, 2015, EMPLOYEE, 2),
        eval_test::absence(1, 3, 2014, EMPLOYEE, 1),
        eval_test::absence(1, 3, 2015, 0, 1),
        store::TABSENCE{},
    };
    // Value-initialised, so every other day holds code 0; the map is indexed by day number, with
    // the 31st at index 31.
    evaluation::AbsenceMap expected{};
    expected[31] = 2;
    EXPECT_EQ(evaluation::absence_map(records, EMPLOYEE, 3, 2015), expected);
}

TEST(Evaluation, InvalidMonthFailsBeforeTheFirstDay) {
    struct NoDays : evaluation::Sink {
        // Any sink call fails the test, so the throw must come before the first day.
        void day_begins(int, int) override { ADD_FAILURE(); }
        void day_done(const evaluation::DayResult&) override { ADD_FAILURE(); }
        void month_done(const evaluation::MonthResult&) override { ADD_FAILURE(); }
    } sink;
    // 0 and 13 lie just outside the months 1 to 12.
    for (uint16_t mes : {0, 13}) {
        evaluation::Input in = march_2015(eval_test::default_week(), BREAKS_ON);
        in.MES = mes;
        // Nonzero totals show that the failed run leaves them untouched, counts and minute totals
        // alike.
        store::StatementTotals totals{1, 2, 3, 4, 5, 6, 7, 8};
        const std::vector<store::TSEANCE> none;
        EXPECT_THROW(
            evaluation::evaluate(
                in, [&]() -> const std::vector<store::TSEANCE>& { return none; }, totals, sink),
            std::invalid_argument);
        EXPECT_EQ(totals, (store::StatementTotals{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

}  // namespace
