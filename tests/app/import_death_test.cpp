// An import that dies at an exact point of its writing, in a child process
// that ends itself as a kill would (the page cache stays): the next start puts
// the files back as they were before the batch that was under way, and the
// same import then leaves the files of one undisturbed import.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "base/dates.h"
#include "forms/unit1.h"
#include "store/file_io.h"
#include "store/files.h"
#include "store/journal.h"
#include "support/file_size_limit.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/clock.h"
#include "ui/headless_application.h"
#include "ui/print/recording_printer.h"

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

constexpr int DIED = 42;  // the child ended itself at its point
constexpr int NOT_REACHED = 43;

// The changes the store makes, by name, in order, and the one to die before.
std::vector<std::string>* recorded = nullptr;
std::size_t changes_seen = 0;
std::size_t die_before = 0;

void record_change(const std::string& name) {
    recorded->push_back(name);
}
void die_at_point(const std::string&) {
    if (changes_seen++ == die_before) ::_exit(DIED);
}

struct Scenario {
    const char* what;
    bool exchange;
    std::string file;        // the file imported
    std::vector<int> calls;  // where events run, handlers run and the run writes
};

std::string log_line(int oscis, int year, int month, int day, int minute_of_day, int code = 0) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%d\t%04d-%02d-%02d %02d:%02d:%02d\t1\t%d\t0\t0\r\n", oscis,
                  year, month, day, minute_of_day / 60, minute_of_day % 60, oscis % 60, code);
    return buf;
}

// Two months of night work: twelve night workers arrive at about 22:00 and
// leave at about 06:00 the next day, four day workers come and go by day.
std::string night_work_log() {
    std::string log;
    for (int month = 11; month <= 12; ++month) {
        for (int day = 1; day <= base::days_in_month(2015, month); ++day) {
            for (int e = 1; e <= 12; ++e) log += log_line(e, 2015, month, day, 6 * 60 + e);
            for (int e = 13; e <= 16; ++e) log += log_line(e, 2015, month, day, 7 * 60 + e);
            for (int e = 13; e <= 16; ++e) {
                log += log_line(e, 2015, month, day, 15 * 60 + e, e == 14 ? 1 : 0);
            }
            for (int e = 1; e <= 12; ++e) log += log_line(e, 2015, month, day, 22 * 60 - e);
        }
    }
    return log;
}

// Employees, their sessions, whole-day absences and passes, as the export writes them.
std::string exchange_file() {
    std::string out = "# Export Kalvino - Tarvell \n";
    for (int e = 1; e <= 40; ++e)
        out += "zam;" + std::to_string(e) + ";Pracovník " + std::to_string(e) + ";Dílna\n";
    for (int e = 1; e <= 40; ++e) {
        for (int day = 1; day <= 8; ++day) {
            out += "se;" + std::to_string(e) + ";" + std::to_string(day) + ";11;2015;" +
                   std::to_string(360 + e) + ";0;" + std::to_string(840 + day) + ";0\n";
        }
        out += "ab;" + std::to_string(e) + ";" + std::to_string(e % 28 + 1) + ";12;2015;1\n";
        out += "pr;" + std::to_string(e) + ";3;12;2015;" + std::to_string(21600 + e) + ";0\n";
    }
    return out + "# Export - Konec \n";
}

std::vector<store::TZAM> night_workers() {
    std::vector<store::TZAM> out;
    for (int e = 1; e <= 16; ++e) {
        out.push_back({"Pracovník " + std::to_string(e), static_cast<uint16_t>(e), "Směna"});
    }
    return out;
}

// The working directory as the scenario starts: its employees (none for an
// exchange file, which brings its own), night work on, the file to import.
void prepare(const Scenario& s) {
    testing_support::create_with<store::TZAM>(
        store::FPRACOVNICI, s.exchange ? std::vector<store::TZAM>{} : night_workers());
    store::create_marker(store::FNOCNI);
    testing_support::write_text("input.txt", s.file);
}

// Every data file of the working directory, the journal included. An
// exchange file's lines stored already are erroneous when read again, so the
// history record of its second import differs from that of the first.
Files data_files(const Scenario& s) {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        if (s.exchange && name == store::FIMPORT) continue;
        if (store::is_data_file_name(name)) out[name] = testing_support::read_bytes(name);
    }
    return out;
}

// Starts the program in the working directory and imports the scenario's file
// once, with handlers running at the scenario's event points.
// With `failure`, the run is to end in that error.
void start_and_import(const Scenario& s, void (*observer)(const std::string&) = nullptr,
                      const std::string& failure = "") {
    ui::FixedClock clock({2016, 1, 10, 9, 30, 0, 0});
    ui::HeadlessApplication app;
    app.set_clock(&clock);
    ui::print::RecordingPrinter printer;
    app::MainWindow window(app, &printer);
    window.show();
    EXPECT_EQ(app.errors, std::vector<std::string>{});
    ui::Window& form = window.form1();
    form.find<ui::PageControl>("PageControl1").choose_page(5);
    form.find<ui::RadioButton>(s.exchange ? "TVQ" : "termbexor").choose();
    app.open_answers.push_back({true, "input.txt"});
    form.find<ui::Button>("btnimportprochazet").click();
    for (int call : s.calls) app.queue_at(call, [] {});
    store::file_io::set_change_observer(observer);
    form.find<ui::Button>("btnimportstart").click();
    store::file_io::set_change_observer(nullptr);
    if (!failure.empty()) {
        EXPECT_EQ(app.errors, std::vector<std::string>{failure});
        return;
    }
    EXPECT_EQ(app.errors, std::vector<std::string>{});
    EXPECT_EQ(app.messages.size(), 1u);
}

// A batch's changes: the journal made (created, its body, its check), the
// data files written, the journal removed.
// The names of the files that differ, with their sizes, or nothing.
std::string differences(const Files& got, const Files& want) {
    std::string out;
    auto size_in = [](const Files& files, const std::string& name) {
        const auto it = files.find(name);
        return it == files.end() ? std::string("none") : std::to_string(it->second.size());
    };
    Files all = got;
    all.insert(want.begin(), want.end());
    for (const auto& [name, bytes] : all) {
        const auto g = got.find(name), w = want.find(name);
        if (g != got.end() && w != want.end() && g->second == w->second) continue;
        out += name + " (" + size_in(got, name) + " bytes, not " + size_in(want, name) + ") ";
    }
    return out;
}

struct Batch {
    std::size_t journal = 0;  // the journal's creation
    std::size_t removal = 0;  // the journal's removal
};

std::vector<Batch> batches_of(const std::vector<std::string>& changes) {
    std::vector<Batch> out;
    for (std::size_t i = 0; i + 2 < changes.size(); ++i) {
        if (changes[i] != store::FJOURNAL || changes[i + 1] != store::FJOURNAL ||
            changes[i + 2] != store::FJOURNAL) {
            continue;
        }
        Batch b{i, i + 3};
        while (b.removal < changes.size() && changes[b.removal] != store::FJOURNAL) ++b.removal;
        out.push_back(b);
        i = b.removal;
    }
    return out;
}

struct DeathPoint {
    std::string what;
    std::size_t before_change;
};

// The points of one batch: in the journal's own write and right after it, at
// the first, a middle and the last data write, right before the removal.
std::vector<DeathPoint> points_of(const Batch& b, const std::string& batch) {
    const std::size_t first_data = b.journal + 3;
    EXPECT_GE(b.removal - first_data, 3u) << "a batch of at least three data writes";
    return {
        {batch + ", the journal created empty", b.journal + 1},
        {batch + ", the journal without its check", b.journal + 2},
        {batch + ", right after the journal", first_data},
        {batch + ", after the first data write", first_data + 1},
        {batch + ", in the middle of the data", (first_data + b.removal) / 2},
        {batch + ", before the last data write", b.removal - 1},
        {batch + ", right before the journal's removal", b.removal},
    };
}

// Runs the import in a child that dies before the given change.
void die_in_child(const Scenario& s, std::size_t before_change, const std::string& failure = "") {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        changes_seen = 0;
        die_before = before_change;
        start_and_import(s, die_at_point, failure);
        ::_exit(NOT_REACHED);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), DIED) << "the child never reached its point";
}

// A write of the first batch fails (the pass file grows beyond what the disk
// takes), so the run rolls the batch back and writes its lines again, one
// change at a time, until the same write fails again. A death in those lines
// leaves the batch's journal, which takes the files back to before the batch.
TEST(ImportDeathAfterAFailedWrite, InTheLinesWrittenAgainTheJournalStillHolds) {
    const Scenario s{"", false, night_work_log(), {3, 6, 9}};
    constexpr rlim_t LIMIT = 3000;  // a pass file of 250 passes
    Files undisturbed;
    std::vector<std::string> changes;
    {
        testing_support::TempDir dir;
        prepare(s);
        start_and_import(s);
        undisturbed = data_files(s);
    }
    {
        testing_support::TempDir dir;
        prepare(s);
        recorded = &changes;
        testing_support::FileSizeLimit limit(LIMIT);
        start_and_import(s, record_change, "Disk full: pr11r2015");
    }
    // The last changes: the lines written again, the write that fails again,
    // the journal's removal.
    ASSERT_EQ(batches_of(changes).size(), 1u);
    ASSERT_EQ(changes.back(), store::FJOURNAL);
    ASSERT_EQ(changes[changes.size() - 2], "pr11r2015");

    testing_support::TempDir dir;
    prepare(s);
    {
        testing_support::FileSizeLimit limit(LIMIT);
        die_in_child(s, changes.size() - 6, "Disk full: pr11r2015");
    }
    ASSERT_TRUE(store::exists(store::FJOURNAL));
    start_and_import(s);
    EXPECT_FALSE(store::exists(store::FJOURNAL));
    EXPECT_EQ(differences(data_files(s), undisturbed), "");
}

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.what;
}

class ImportDeath : public ::testing::TestWithParam<Scenario> {};

TEST_P(ImportDeath, TheNextStartAndTheSameImportLeaveTheFilesOfOneUndisturbedImport) {
    const Scenario& s = GetParam();
    Files undisturbed;
    std::vector<std::string> changes;
    {
        testing_support::TempDir dir;
        prepare(s);
        recorded = &changes;
        start_and_import(s, record_change);
        undisturbed = data_files(s);
        ASSERT_FALSE(undisturbed.count(store::FJOURNAL));
    }
    const std::vector<Batch> batches = batches_of(changes);
    ASSERT_GE(batches.size(), 3u);
    std::vector<DeathPoint> points = points_of(batches[1], "the second batch");
    const std::vector<DeathPoint> last = points_of(batches.back(), "the last batch");
    points.insert(points.end(), last.begin(), last.end());

    for (const DeathPoint& p : points) {
        SCOPED_TRACE(p.what);
        testing_support::TempDir dir;
        prepare(s);
        die_in_child(s, p.before_change);
        ASSERT_TRUE(store::exists(store::FJOURNAL)) << "a batch was under way";
        start_and_import(s);
        EXPECT_FALSE(store::exists(store::FJOURNAL));
        EXPECT_EQ(differences(data_files(s), undisturbed), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Imports, ImportDeath,
    ::testing::Values(
        Scenario{"a terminal log of two months of night work", false, night_work_log(), {3, 6, 9}},
        Scenario{"an exchange file", true, exchange_file(), {2, 3}}),
    [](const auto& info) { return info.param.exchange ? "ExchangeFile" : "NightWorkLog"; });

}  // namespace
