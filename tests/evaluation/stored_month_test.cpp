// The evaluation over the files of the working directory.
#include "evaluation/stored_month.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "eval_support.h"
#include "store/files.h"
#include "store/io_error.h"
#include "store/patterns.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using eval_test::Sess;

constexpr int32_t EMPLOYEE = 12;
// The date passed to every run; it lies after the evaluated month, March 2015.
const evaluation::Date AFTER_MARCH{2015, 4, 15};

// Records what the evaluation delivers, in order.
struct Recorder : evaluation::Sink {
    // The day numbers handed to day_begins, which can outnumber the delivered days when a day
    // fails.
    std::vector<int> begun;
    std::vector<evaluation::DayResult> days;
    int months = 0;
    void day_begins(int den, int) override { begun.push_back(den); }
    void day_done(const evaluation::DayResult& d) override { days.push_back(d); }
    void month_done(const evaluation::MonthResult&) override { ++months; }
};

class StatementEvaluation : public testing::Test {
  protected:
    // Each test starts with an empty but readable absence file and the default week, so a test
    // only writes what it changes.
    StatementEvaluation() {
        state.NORMA = eval_test::default_week();
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
    }
    void run(Recorder& sink) {
        // Each run evaluates March 2015 for the same employee and writes its sums into
        // state.totals.
        evaluation::run_evaluation(EMPLOYEE, 3, 2015, AFTER_MARCH, state, sink);
    }
    testing_support::TempDir dir;
    store::State state;
};

TEST_F(StatementEvaluation, ReadsAbsencesSessionsAndMarkers) {
    // The absence on the 4th belongs to another employee, so that day must stay Empty.
    testing_support::create_with<store::TABSENCE>(
        store::FABSENCE, {store::TABSENCE{}, eval_test::absence(3, 3, 2015, EMPLOYEE, 2),
                          eval_test::absence(4, 3, 2015, EMPLOYEE + 1, 2)});
    // A free slot, another month's session and two sessions of the 2nd.
    testing_support::create_with<store::TSEANCE>(
        store::session_file_name(EMPLOYEE, 2015),
        {store::TSEANCE{}, eval_test::session(2, 4, {"06:00", 0, "14:00", 0}),
         eval_test::session(2, 3, {"12:00", 0, "22:30", 0}),
         eval_test::session(2, 3, {"06:00", 0, "10:00", 0})});
    Recorder sink;
    run(sink);
    // Days are indexed from zero, so days[1] is 2 March.
    ASSERT_EQ(sink.days.size(), 31u);
    EXPECT_EQ(sink.days[1].kind, evaluation::DayKind::Sessions);
    EXPECT_EQ(sink.days[1].sessions.size(), 2u);
    EXPECT_EQ(sink.days[1].ODPRAC, 240 + 360 - 30);  // 06:00-10:00 and 12:00-18:00, one break
    EXPECT_EQ(sink.days[2].kind, evaluation::DayKind::Absence);
    EXPECT_EQ(sink.days[3].kind, evaluation::DayKind::Empty);
    // One day fewer than the 22 · 480 fund of the empty month in the next test, because the absent
    // 3rd does not count.
    EXPECT_EQ(state.totals.SESTFOND, 21 * 480);

    // Either marker counts by its name alone, whatever kind of entry it is.
    store::create_marker(store::FDISPRES);
    // The night marker is made a directory, not a file, to show that its existence alone is
    // tested.
    std::filesystem::create_directory(store::FNOCNI);
    // A norm spanning the whole day keeps the 12:00–22:30 session from being cut short, hence its
    // full 630 minutes.
    state.NORMA = eval_test::week_of({"00:00", "24:00", "08:00"});
    Recorder again;
    run(again);
    EXPECT_EQ(again.days[1].ODPRAC, 240 + 630);  // no break deducted
    EXPECT_EQ(again.days[1].PRESTAVEK, 0);
    EXPECT_EQ(state.totals.SESTNOCNI, 30);  // 22:00-22:30
}

TEST_F(StatementEvaluation, MissingSessionFileMeansNoSessions) {
    Recorder sink;
    run(sink);
    ASSERT_EQ(sink.days.size(), 31u);
    for (const auto& d : sink.days) EXPECT_EQ(d.kind, evaluation::DayKind::Empty);
    // With no sessions, the balance is the whole fund of 22 · 480 taken away, and no day counts as
    // worked.
    EXPECT_EQ(state.totals.SESTBALANC, -22 * 480);
    EXPECT_EQ(state.totals.SESTPRACDNI, 0);
}

TEST_F(StatementEvaluation, UnreadableAbsenceFileFailsBeforeTheFirstDay) {
    // Distinct nonzero totals make any partial write visible after the throw.
    const store::StatementTotals before{1, 2, 3, 4, 5, 6, 7, 8};
    // Both a missing absence file and a directory in its place must raise IoError.
    for (bool as_directory : {false, true}) {
        std::filesystem::remove_all(store::FABSENCE);
        if (as_directory) std::filesystem::create_directory(store::FABSENCE);
        state.totals = before;
        Recorder sink;
        EXPECT_THROW(run(sink), store::IoError);
        // No day has begun, so the absence file is read before the first day.
        EXPECT_TRUE(sink.begun.empty());
        EXPECT_EQ(state.totals, before);
    }
}

// The failing day has begun but is not delivered; the counts of the finished
// days stay, the minute totals keep their previous values.
TEST_F(StatementEvaluation, UnreadableSessionFileEndsAtTheFirstDayThatReadsIt) {
    testing_support::create_with<store::TABSENCE>(
        store::FABSENCE,
        {eval_test::absence(1, 3, 2015, EMPLOYEE, 1), eval_test::absence(2, 3, 2015, EMPLOYEE, 1)});
    // The absences on the 1st and 2nd and the holiday on the 3rd are decided without the session
    // file. The 4th is the first day that opens it, and it is a directory.
    state.SVATEK = {eval_test::holiday(3, 3, 0, "Svátek")};
    std::filesystem::create_directory(store::session_file_name(EMPLOYEE, 2015));
    state.totals = {1, 2, 3, 4, 5, 0, 0, 0};
    Recorder sink;
    EXPECT_THROW(run(sink), store::IoError);
    EXPECT_EQ(sink.begun, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(sink.days.size(), 3u);
    EXPECT_EQ(sink.months, 0);
    // Only the last field moves, from 0 to 2 over the three finished days.
    EXPECT_EQ(state.totals, (store::StatementTotals{1, 2, 3, 4, 5, 0, 0, 2}));
}

}  // namespace
