// Storing passes and pairing them into sessions, checked on the bytes of the
// resulting files.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "import/run_files.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using store::TPRUCHODY;
using store::TSEANCE;
using testing_support::read_bytes;
using testing_support::write_bytes;

using testing_support::bytes_of;

// Gives seconds since midnight, e.g. at(8, 0, 59) = 28800 + 59 = 28859.
constexpr int32_t at(int h, int m, int s = 0) {
    return h * 3600 + m * 60 + s;
}

// dir is declared before files, so the temporary directory exists before files is built and is
// destroyed only after it. passes is a reference into files.
class PassStorage : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    import::RunFiles files;
    import::PassFiles& passes = files.passes;
};

TEST_F(PassStorage, FirstPassOfAMonthCreatesItsFile) {
    const TPRUCHODY p{5, 7, at(8, 0), 1};
    // The arguments after the pass are month 3, year 2015 and the 59-second window. true means the
    // pass was stored.
    EXPECT_TRUE(passes.store_terminal(p, 3, 2015, true));
    EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({p}));
}

TEST_F(PassStorage, DuplicateTestAgainstAStoredPass) {
    // The rows show the rule. With the window on, a terminal pass of the same day and number is a
    // duplicate from the stored second up to 59 s later. With the window off, only the same second
    // counts. The code is never compared, and the window does not reach back.
    const TPRUCHODY stored{5, 7, at(8, 0, 0), 0};
    struct Row {
        const char* what;
        TPRUCHODY pass;
        bool window;
        bool duplicate;
    };
    const std::vector<Row> rows = {
        {"same second", {5, 7, at(8, 0, 0), 0}, true, true},
        {"same second, other code", {5, 7, at(8, 0, 0), 2}, false, true},
        {"59 s later, window on", {5, 7, at(8, 0, 59), 0}, true, true},
        {"60 s later, window on", {5, 7, at(8, 1, 0), 0}, true, false},
        {"30 s before, window on", {5, 7, at(7, 59, 30), 0}, true, false},
        {"1 s later, window off", {5, 7, at(8, 0, 1), 0}, false, false},
        {"other day", {6, 7, at(8, 0, 0), 0}, true, false},
        {"other employee", {5, 8, at(8, 0, 0), 0}, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The file is rewritten and a new RunFiles is built for each row, so no row sees a pass
        // stored by an earlier one.
        write_bytes("pr3r2015", bytes_of<TPRUCHODY>({stored}));
        import::RunFiles fresh;
        EXPECT_EQ(fresh.passes.store_terminal(r.pass, 3, 2015, r.window), !r.duplicate);
        const auto expected =
            r.duplicate ? bytes_of<TPRUCHODY>({stored}) : bytes_of<TPRUCHODY>({stored, r.pass});
        EXPECT_EQ(read_bytes("pr3r2015"), expected);
    }
}

// Pass files from elsewhere may hold any day number: each is a day of its own,
// duplicates only of itself, also beyond the days of a month.
TEST_F(PassStorage, EveryDayNumberIsADayOfItsOwn) {
    std::vector<TPRUCHODY> stored;
    for (uint16_t day : {0, 31, 32, 40, 65535}) stored.push_back({day, 7, at(8, 0), 0});
    // The probes include the neighbours of each stored day (1, 30, 33, 41, 65534), so a day must
    // not match the day next to it.
    for (uint16_t day : {0, 1, 30, 31, 32, 33, 40, 41, 65534, 65535}) {
        SCOPED_TRACE(day);
        write_bytes("pr3r2015", bytes_of<TPRUCHODY>(stored));
        const bool known = day == 0 || day == 31 || day == 32 || day == 40 || day == 65535;
        import::RunFiles fresh;
        // 08:00:30 is inside the window of a stored 08:00:00, so this pass is refused only when
        // its day is already stored.
        const TPRUCHODY pass{day, 7, at(8, 0, 30), 0};
        EXPECT_EQ(fresh.passes.store_terminal(pass, 3, 2015, true), !known);
        // An exchange pass must match time and code exactly. For an unknown day, the terminal pass
        // just stored is at 08:00:30, so the 08:00:00 exchange pass still goes in.
        EXPECT_EQ(fresh.passes.store_exchange({day, 7, at(8, 0), 0}, 3, 2015), !known);
        // Stored before or by the exchange line just now: a duplicate of itself.
        EXPECT_FALSE(fresh.passes.store_terminal({day, 7, at(8, 0), 0}, 3, 2015, false));
    }
}

// The duplicate test against a scan of the whole file, over more personal
// numbers than the index's first table holds and days within and beyond a
// month, in a run that finds the file new and in one that reads it stored.
TEST_F(PassStorage, DuplicatesAreWhatAScanOfTheFileFinds) {
    // A fixed seed makes every run draw the same passes.
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const uint16_t days[] = {0, 1, 2, 30, 31, 32, 33, 40, 65534, 65535};
    // This models the file and carries over into the second run, which reads what the first one
    // wrote.
    std::vector<TPRUCHODY> scanned;  // what the file holds
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "a new file" : "the file stored");
        import::RunFiles fresh;
        for (int i = 0; i < 1500; ++i) {
            // Numbers 0..39 and the highest; a few seconds apart, so they meet.
            const auto oscis = static_cast<uint16_t>(pick(0, 40) == 40 ? 65535 : pick(0, 39));
            // Times fall within 90 s of 08:00, so windows overlap often. Codes are 0 or 1, so
            // exact exchange matches happen too.
            const TPRUCHODY p{days[pick(0, 9)], oscis, at(8, 0, pick(0, 90)),
                              static_cast<uint16_t>(pick(0, 1))};
            const bool exchange = pick(0, 3) == 0, window = pick(0, 1) == 1;
            // This is the model's duplicate test against every stored pass, exchange ones
            // included. An exchange pass needs equal time and code. A terminal pass needs a time
            // from the stored one up to 59 s later, or the same second when the window is off.
            const bool duplicate =
                std::any_of(scanned.begin(), scanned.end(), [&](const TPRUCHODY& s) {
                    if (s.DEN != p.DEN || s.OSCIS != p.OSCIS) return false;
                    if (exchange) return s.CAS == p.CAS && s.KODKL == p.KODKL;
                    return s.CAS <= p.CAS && p.CAS <= s.CAS + (window ? 59 : 0);
                });
            const bool stored = exchange ? fresh.passes.store_exchange(p, 3, 2015)
                                         : fresh.passes.store_terminal(p, 3, 2015, window);
            // ASSERT stops at the first disagreement, so one fault does not flood the output.
            ASSERT_EQ(stored, !duplicate) << i << ": day " << p.DEN << ", number " << p.OSCIS;
            if (stored) scanned.push_back(p);
        }
        // close writes out anything still gathered, so the bytes can be compared with the model in
        // storing order.
        fresh.close();
        EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>(scanned));
    }
}

TEST_F(PassStorage, PassesOfOneRunSeeEachOther) {
    // Unknown employees are all stored under 0, so they are compared too.
    const std::vector<TPRUCHODY> run = {{5, 7, at(8, 0), 0}, {5, 0, at(9, 0), 0},
                                        {5, 7, at(8, 0), 1}, {5, 0, at(9, 0), 0},
                                        {5, 7, at(7, 0), 0}, {5, 7, at(7, 0, 20), 0}};
    std::vector<bool> stored;
    // run[2] is refused although its code differs from run[0]'s. run[3] repeats run[1] under
    // number 0. run[4] at 07:00 is before run[0] and goes in. run[5] at 07:00:20 falls in run[4]'s
    // window.
    for (const TPRUCHODY& p : run) stored.push_back(passes.store_terminal(p, 3, 2015, true));
    EXPECT_EQ(stored, (std::vector<bool>{true, true, false, false, true, false}));
    EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({run[0], run[1], run[4]}));
}

TEST_F(PassStorage, ExchangePassesCompareAllFourFields) {
    const TPRUCHODY p{5, 7, at(8, 0), 1};
    EXPECT_TRUE(passes.store_exchange(p, 3, 2015));
    EXPECT_FALSE(passes.store_exchange(p, 3, 2015));
    // Code 2 differs from the stored pass, so it goes in. So does 08:00:30 with code 1, because
    // its time differs.
    EXPECT_TRUE(passes.store_exchange({5, 7, at(8, 0), 2}, 3, 2015));
    EXPECT_TRUE(passes.store_exchange({5, 7, at(8, 0, 30), 1}, 3, 2015));
    // A terminal pass at 08:00:40 is within 59 s of the exchange passes at 08:00:00 and 08:00:30,
    // so exchange passes count for the window test too.
    EXPECT_FALSE(passes.store_terminal({5, 7, at(8, 0, 40), 0}, 3, 2015, true));
}

TEST_F(PassStorage, TrailingPieceIsOverwrittenByTheNextPass) {
    const TPRUCHODY a{1, 7, at(8, 0), 0}, b{1, 7, at(9, 0), 0};
    std::vector<uint8_t> file = bytes_of<TPRUCHODY>({a});
    // Five stray bytes follow the one whole record.
    file.insert(file.end(), {1, 2, 3, 4, 5});
    write_bytes("pr3r2015", file);
    EXPECT_TRUE(passes.store_terminal(b, 3, 2015, true));
    // b is written right after the whole records, and the file ends after it with no stray byte
    // left.
    EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({a, b}));
}

// Other handlers may write a pass file while the run lets pending events through
// (an employee deletion re-marks his passes); what the run knows of the file
// must follow the file, not its own memory of it. Writing at once and with the
// run's gathered writes.
TEST(PassFilesWrittenByOthers, AreReadAnew) {
    for (bool gathered : {false, true}) {
        SCOPED_TRACE(gathered ? "gathered" : "at once");
        testing_support::TempDir dir;
        import::RunFiles files;
        // Writes go straight to the files in one loop and are gathered until flush in the other.
        files.set_write_through(!gathered);
        // The order matters: pending writes are flushed, before_events is called, someone else
        // writes, then after_events. An empty name lets events through without writing anything.
        auto others_write = [&](const std::string& name, const std::vector<TPRUCHODY>& passes) {
            files.flush();
            files.before_events();
            if (!name.empty()) testing_support::create_with(name, passes);
            files.after_events();
        };
        const TPRUCHODY a{5, 7, at(8, 0), 0};
        ASSERT_TRUE(files.passes.store_terminal(a, 3, 2015, true));
        // This is the pass as a deletion re-marks it: number 65535, with the former number 7 kept
        // in the code.
        TPRUCHODY remarked = a;
        remarked.OSCIS = 65535;
        remarked.KODKL = 7;
        // After this the file holds only the re-marked pass, with no pass of number 7.
        others_write("pr3r2015", {remarked});
        // a is stored again because the file no longer holds it, which only works if the run reads
        // the file anew.
        EXPECT_TRUE(files.passes.store_terminal(a, 3, 2015, true));
        files.flush();
        EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({remarked, a}));

        // A month not used for a while, then emptied by someone else.
        const TPRUCHODY b{9, 8, at(10, 0), 0};
        ASSERT_TRUE(files.passes.store_terminal(b, 4, 2015, true));
        // This is a pause for events that writes nothing, so month 4 goes unused for a while
        // before it is emptied.
        others_write("", {});
        others_write("pr4r2015", {});
        // The emptied file no longer holds b, so b is stored again and is the only record.
        EXPECT_TRUE(files.passes.store_terminal(b, 4, 2015, true));
        files.flush();
        EXPECT_EQ(read_bytes("pr4r2015"), bytes_of<TPRUCHODY>({b}));
    }
}

// previous_day returns false for 1 January, whose previous day lies in the last year, and d and m
// are not checked then. 1 March 2100 gives 29 February, like 2024.
TEST(PreviousDay, MonthEndsAndLeapYears) {
    struct Row {
        int day, month, year;
        bool same_year;
        int pday, pmonth;
    };
    const std::vector<Row> rows = {
        {6, 3, 2015, true, 5, 3},    {1, 3, 2023, true, 28, 2}, {1, 3, 2024, true, 29, 2},
        {1, 3, 2100, true, 29, 2},   {1, 5, 2015, true, 30, 4}, {1, 8, 2015, true, 31, 7},
        {1, 12, 2015, true, 30, 11}, {1, 2, 2015, true, 31, 1}, {1, 1, 2015, false, 0, 0},
    };
    for (const Row& r : rows) {
        int d = 0, m = 0;
        EXPECT_EQ(import::previous_day(r.day, r.month, r.year, d, m), r.same_year)
            << r.day << "." << r.month << "." << r.year;
        if (r.same_year) {
            EXPECT_EQ(std::make_pair(d, m), std::make_pair(r.pday, r.pmonth));
        }
    }
}

// A pass given as day, month, hour and minute, with code 0 unless set.
struct Pass {
    int day, month, hour, minute;
    uint16_t code = 0;
};

// A session file before the passes, the passes paired in order, and the file expected after.
// Sessions read here as day, month, arrival minute and code, then leaving minute and code. Leaving
// 0 with code 0 is an open session.
struct Scenario {
    const char* what;
    int year;
    bool night;
    std::vector<TSEANCE> before;
    std::vector<Pass> passes;
    std::vector<TSEANCE> after;
};

// Gives minutes since midnight, e.g. mins(22, 0) = 1320. 1439 is mins(23, 59).
constexpr int32_t mins(int h, int m) {
    return h * 60 + m;
}

// The traced rules: a pass closes the first open session of its day in file order, if that session
// started no later than the pass; otherwise it appends an open one. With night work, a pass that
// closes nothing of its own day closes the open session of the previous day at 1439. It then
// writes that day's part from minute 1 up to the pass, with the pass's code as the leaving code.
TEST(SessionPairing, Scenarios) {
    const std::vector<Scenario> scenarios = {
        {"open, close, open again",
         2015,
         false,
         {},
         {{2, 3, 8, 0, 1}, {2, 3, 12, 0, 2}, {2, 3, 13, 0}},
         {{2, 3, mins(8, 0), 1, mins(12, 0), 2}, {2, 3, mins(13, 0), 0, 0, 0}}},
        {"same minute as the arrival closes it",
         2015,
         false,
         {{2, 3, mins(8, 0), 0, 0, 0}},
         {{2, 3, 8, 0}},
         {{2, 3, mins(8, 0), 0, mins(8, 0), 0}}},
        {"earlier than the only open arrival opens a second",
         2015,
         false,
         {{2, 3, mins(9, 0), 0, 0, 0}},
         {{2, 3, 8, 0}},
         {{2, 3, mins(9, 0), 0, 0, 0}, {2, 3, mins(8, 0), 0, 0, 0}}},
        {"first in file order, not earliest",
         2015,
         false,
         {{2, 3, mins(10, 0), 0, 0, 0}, {2, 3, mins(8, 0), 0, 0, 0}},
         {{2, 3, 11, 0, 2}},
         {{2, 3, mins(10, 0), 0, mins(11, 0), 2}, {2, 3, mins(8, 0), 0, 0, 0}}},
        {"night work: the shift is split at midnight",
         2015,
         true,
         {},
         {{5, 3, 22, 0, 1}, {6, 3, 6, 0, 2}},
         {{5, 3, mins(22, 0), 1, 1439, 0}, {6, 3, 1, 0, mins(6, 0), 2}}},
        {"no night work: both stay open",
         2015,
         false,
         {},
         {{5, 3, 22, 0}, {6, 3, 6, 0}},
         {{5, 3, mins(22, 0), 0, 0, 0}, {6, 3, mins(6, 0), 0, 0, 0}}},
        {"1 March 2024 closes 29 February",
         2024,
         true,
         {{28, 2, mins(22, 0), 0, 0, 0}, {29, 2, mins(22, 0), 0, 0, 0}},
         {{1, 3, 6, 0}},
         {{28, 2, mins(22, 0), 0, 0, 0},
          {29, 2, mins(22, 0), 0, 1439, 0},
          {1, 3, 1, 0, mins(6, 0), 0}}},
        {"1 March 2023 closes 28 February",
         2023,
         true,
         {{29, 2, mins(22, 0), 0, 0, 0}, {28, 2, mins(22, 0), 0, 0, 0}},
         {{1, 3, 6, 0}},
         {{29, 2, mins(22, 0), 0, 0, 0},
          {28, 2, mins(22, 0), 0, 1439, 0},
          {1, 3, 1, 0, mins(6, 0), 0}}},
        {"1 March 2100 closes 29 February",
         2100,
         true,
         {{28, 2, mins(22, 0), 0, 0, 0}, {29, 2, mins(22, 0), 0, 0, 0}},
         {{1, 3, 6, 0}},
         {{28, 2, mins(22, 0), 0, 0, 0},
          {29, 2, mins(22, 0), 0, 1439, 0},
          {1, 3, 1, 0, mins(6, 0), 0}}},
        {"1 January looks for 31 December in last year's file only",
         2015,
         true,
         {{31, 12, mins(22, 0), 0, 0, 0}},
         {{1, 1, 6, 0}},
         {{31, 12, mins(22, 0), 0, 0, 0}, {1, 1, mins(6, 0), 0, 0, 0}}},
        {"a pass at 00:00 leaves the after-midnight part open",
         2015,
         true,
         {{5, 3, mins(22, 0), 2, 0, 0}},
         {{6, 3, 0, 0, 1}, {6, 3, 6, 0, 2}},
         {{5, 3, mins(22, 0), 2, 1439, 0}, {6, 3, 1, 0, mins(6, 0), 2}}},
        {"own day open only after the pass: the previous day is closed",
         2015,
         true,
         {{5, 3, mins(22, 0), 0, 0, 0}, {6, 3, mins(9, 0), 0, 0, 0}},
         {{6, 3, 6, 0}},
         {{5, 3, mins(22, 0), 0, 1439, 0},
          {6, 3, mins(9, 0), 0, 0, 0},
          {6, 3, 1, 0, mins(6, 0), 0}}},
        {"a free slot is neither closed nor reused",
         2015,
         true,
         {{0, 0, 0, 0, 0, 0}},
         {{1, 1, 8, 0}},
         {{0, 0, 0, 0, 0, 0}, {1, 1, mins(8, 0), 0, 0, 0}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        testing_support::TempDir dir;
        // The file is se<employee>r<year>, and every pass here belongs to employee 7.
        const std::string name = "se7r" + std::to_string(s.year);
        // With no sessions before, no file is written, so the first pass must create it.
        if (!s.before.empty()) write_bytes(name, bytes_of(s.before));
        import::RunFiles files;
        for (const Pass& p : s.passes) {
            // The arguments are employee, day, month, year, minute of the day, code and night
            // work.
            files.sessions.pair(7, p.day, p.month, s.year, mins(p.hour, p.minute), p.code, s.night);
        }
        EXPECT_EQ(read_bytes(name), bytes_of(s.after));
    }
}

// A night over New Year: the first pass of 1 January that closes nothing of
// its day closes the night begun on 31 December, in last year's file.
TEST(SessionPairing, NewYearNightClosesLastYearsSession) {
    // Each case runs with writes made at once and gathered. The passes are all in 2016, and
    // se7r2015 is last year's file.
    struct Case {
        const char* what;
        bool night;
        std::vector<Pass> passes;  // all in 2016
        bool last_year_file;
        std::vector<TSEANCE> last_year_before, last_year_after, this_year_after;
    };
    const std::vector<Case> cases = {
        {"the open night of 31 December is closed at 23:59",
         true,
         {{1, 1, 6, 7, 2}},
         true,
         {{30, 12, mins(22, 0), 0, 0, 0}, {31, 12, mins(21, 55), 1, 0, 0}},
         {{30, 12, mins(22, 0), 0, 0, 0}, {31, 12, mins(21, 55), 1, 1439, 0}},
         {{1, 1, 1, 0, mins(6, 7), 2}}},
        {"of two open nights the first in file order",
         true,
         {{1, 1, 6, 0}},
         true,
         {{31, 12, mins(22, 30), 0, 0, 0}, {31, 12, mins(21, 0), 0, 0, 0}},
         {{31, 12, mins(22, 30), 0, 1439, 0}, {31, 12, mins(21, 0), 0, 0, 0}},
         {{1, 1, 1, 0, mins(6, 0), 0}}},
        {"closed sessions and other days are passed over",
         true,
         {{1, 1, 6, 0}},
         true,
         {{31, 12, mins(8, 0), 0, mins(16, 0), 0}, {}, {1, 1, mins(22, 0), 0, 0, 0}},
         {{31, 12, mins(8, 0), 0, mins(16, 0), 0}, {}, {1, 1, mins(22, 0), 0, 0, 0}},
         {{1, 1, mins(6, 0), 0, 0, 0}}},
        {"the night is closed once",
         true,
         {{1, 1, 0, 30}, {1, 1, 6, 0}},
         true,
         {{31, 12, mins(22, 0), 0, 0, 0}},
         {{31, 12, mins(22, 0), 0, 1439, 0}},
         {{1, 1, 1, 0, mins(0, 30), 0}, {1, 1, mins(6, 0), 0, 0, 0}}},
        {"without night work last year's file stays as it is",
         false,
         {{1, 1, 6, 0}},
         true,
         {{31, 12, mins(22, 0), 0, 0, 0}},
         {{31, 12, mins(22, 0), 0, 0, 0}},
         {{1, 1, mins(6, 0), 0, 0, 0}}},
        {"without last year's file the pass opens a session",
         true,
         {{1, 1, 6, 0}, {1, 1, 14, 0}},
         false,
         {},
         {},
         {{1, 1, mins(6, 0), 0, mins(14, 0), 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool at_once : {true, false}) {
            SCOPED_TRACE(at_once ? "written at once" : "gathered");
            testing_support::TempDir dir;
            // Without last year's file none is created: the case asserts that se7r2015 still does
            // not exist afterwards.
            if (c.last_year_file) write_bytes("se7r2015", bytes_of(c.last_year_before));
            import::RunFiles files;
            files.set_write_through(at_once);
            for (const Pass& p : c.passes) {
                files.sessions.pair(7, p.day, p.month, 2016, mins(p.hour, p.minute), p.code,
                                    c.night);
            }
            // close writes out whatever was gathered before the files are read.
            files.close();
            EXPECT_EQ(read_bytes("se7r2016"), bytes_of(c.this_year_after));
            ASSERT_EQ(store::exists("se7r2015"), c.last_year_file);
            if (c.last_year_file) {
                EXPECT_EQ(read_bytes("se7r2015"), bytes_of(c.last_year_after));
            }
        }
    }
}

// Last year's file read where events run is read anew once another handler
// wrote it, like every other file of the run.
TEST(SessionPairing, LastYearsFileEditedBetweenLinesIsReadAnew) {
    testing_support::TempDir dir;
    // Last year's file holds only a closed session, so the first pass finds no open night.
    write_bytes("se7r2015", bytes_of<TSEANCE>({{31, 12, mins(20, 0), 0, mins(21, 0), 0}}));
    import::RunFiles files;
    files.set_write_through(false);
    // With no night to close, the 06:00 pass opens a session in se7r2016.
    files.sessions.pair(7, 1, 1, 2016, mins(6, 0), 0, true);
    files.flush();
    files.before_events();
    // The editing tab adds the night of 31 December.
    store::append("se7r2015", TSEANCE{31, 12, mins(22, 0), 0, 0, 0});
    files.after_events();
    // The 07:00 pass closes the own day's 06:00 session, which comes before the night.
    files.sessions.pair(7, 1, 1, 2016, mins(7, 0), 0, true);
    // The 08:00 pass finds nothing open on its day. It closes the night appended between the lines
    // and writes minute 1 to 08:00, which shows last year's file was read again.
    files.sessions.pair(7, 1, 1, 2016, mins(8, 0), 0, true);
    files.close();
    EXPECT_EQ(read_bytes("se7r2015"), bytes_of<TSEANCE>({{31, 12, mins(20, 0), 0, mins(21, 0), 0},
                                                         {31, 12, mins(22, 0), 0, 1439, 0}}));
    EXPECT_EQ(read_bytes("se7r2016"), bytes_of<TSEANCE>({{1, 1, mins(6, 0), 0, mins(7, 0), 0},
                                                         {1, 1, 1, 0, mins(8, 0), 0}}));
}

TEST(SessionPairing, ClosingInPlaceKeepsEveryOtherByte) {
    testing_support::TempDir dir;
    std::vector<uint8_t> file = bytes_of<TSEANCE>({{2, 3, mins(8, 0), 1, 0, 0}});
    // The test treats the bytes at offsets 10, 11, 18 and 19 as padding and marks them 0xAA. They
    // must come through unchanged.
    for (std::size_t pad : {10, 11, 18, 19}) file[pad] = 0xAA;
    write_bytes("se7r2015", file);
    import::RunFiles files;
    files.sessions.pair(7, 2, 3, 2015, mins(16, 30), 2, false);

    std::vector<uint8_t> expected = file;
    // Only the leaving minute (32 bits at offset 12) and the leaving code (16 bits at offset 16)
    // may change when a session is closed in place.
    store::put_i32(expected.data() + 12, mins(16, 30));
    store::put_u16(expected.data() + 16, 2);
    EXPECT_EQ(read_bytes("se7r2015"), expected);
}

TEST(SessionPairing, EditsBetweenLinesAreSeen) {
    testing_support::TempDir dir;
    import::RunFiles files;
    files.set_write_through(false);
    files.sessions.pair(7, 2, 3, 2015, mins(8, 0), 0, false);
    // The editing tab deletes that session while the run lets events through.
    files.flush();
    files.before_events();
    // Every record is zeroed in place, so the 08:00 session becomes a free slot.
    store::update_in_place<TSEANCE>(
        "se7r2015",
        [](TSEANCE& s) {
            s = TSEANCE{};
            return true;
        },
        true);
    files.after_events();
    // The 12:00 pass finds no open session, because the zeroed slot is not reused. It appends an
    // open session instead of closing 08:00.
    files.sessions.pair(7, 2, 3, 2015, mins(12, 0), 0, false);
    files.flush();
    EXPECT_EQ(read_bytes("se7r2015"), bytes_of<TSEANCE>({{}, {2, 3, mins(12, 0), 0, 0, 0}}));
}

TEST(SessionPairing, ExchangeSessionsRefuseExactCopies) {
    testing_support::TempDir dir;
    import::RunFiles files;
    const TSEANCE s{2, 3, mins(8, 0), 1, mins(16, 0), 2};
    // The arguments are employee 12 and year 2015, so the file is se12r2015. true means the
    // session was stored.
    EXPECT_TRUE(files.sessions.store_exchange(12, 2015, s));
    EXPECT_FALSE(files.sessions.store_exchange(12, 2015, s));
    TSEANCE other = s;
    // Changing one field is enough for the session to count as different and be stored.
    other.KODOD = 0;
    EXPECT_TRUE(files.sessions.store_exchange(12, 2015, other));
    EXPECT_EQ(read_bytes("se12r2015"), bytes_of<TSEANCE>({s, other}));
}

}  // namespace
