/*
 * Drives the main window's start against the files in each fixture's fresh directory. It covers
 * which of the six files it creates with defaults, and how it treats files already there, short or
 * overlong, an import journal, a full disk and rewrite leftovers. Most tests write files first,
 * call open(), then inspect bytes, the state, and the messages and errors the headless application
 * collected. Where a failing start must be seen before show(), the window is built directly
 * instead of through open(). The last tests cover resizing and the status line.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/default_data.h"
#include "forms/unit1.h"
#include "main_window_fixture.h"
#include "masterdata/employees_tab.h"
#include "masterdata/master_loads.h"
#include "store/file_io.h"
#include "store/files.h"
#include "store/journal.h"
#include "store/patterns.h"
#include "support/file_size_limit.h"
#include "support/record_files.h"

namespace {

using testing_support::MainWindowFixture;
using testing_support::read_bytes;
using testing_support::take_discarded;
namespace fs = std::filesystem;

// Encodes one record into a buffer of its type's fixed size; remove_cvref_t is needed because rec
// deduces as a const reference, through which the static size cannot be named.
std::vector<uint8_t> encoded(const auto& rec) {
    std::vector<uint8_t> out(std::remove_cvref_t<decltype(rec)>::size);
    rec.encode(out.data());
    return out;
}

TEST(Startup, EmptyDirectoryGetsTheSixFilesWithTheirDefaults) {
    MainWindowFixture f;
    f.open();
    // The fixed clock of 10 March 2015 gives pr3r2015; 1804 is 41 holidays of 44 bytes, 98 is 7
    // norm days of 14 bytes, and 66 is one employee record.
    const std::map<std::string, uintmax_t> sizes = {
        {"pracovnici", 66}, {"svatky", 1804}, {"norma", 98},
        {"import", 0},      {"pr3r2015", 0},  {"nepritomnosti", 16},
    };
    for (const auto& [name, size] : sizes) {
        ASSERT_TRUE(fs::is_regular_file(name)) << name;
        EXPECT_EQ(fs::file_size(name), size) << name;
    }
    // Six entries in all: the start leaves nothing beyond these files, not even a journal or a
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 6);

    // The sample employee, byte for byte.
    std::vector<uint8_t> employee(66, 0);
    const std::string name = "Pokusný Uživatel", note = "Testovací odd.";
    // Layout checked: a length byte, then the name's bytes from offset 1, the number 1 at byte 32,
    // the note's length at 34 and its bytes from 35, zeros elsewhere.
    employee[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), employee.begin() + 1);
    employee[32] = 1;
    employee[34] = static_cast<uint8_t>(note.size());
    std::copy(note.begin(), note.end(), employee.begin() + 35);
    EXPECT_EQ(read_bytes("pracovnici"), employee);

    // Monday: DEN 1, 06:00, 18:00, fund 08:00; Sunday all zero but DEN 7.
    auto norm = read_bytes("norma");
    // Each day is 14 bytes, seven little-endian 16-bit fields, matching the seven values TNORMA is
    // given in the next test.
    EXPECT_EQ(std::vector<uint8_t>(norm.begin(), norm.begin() + 14),
              (std::vector<uint8_t>{1, 0, 6, 0, 0, 0, 18, 0, 0, 0, 8, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(norm.end() - 14, norm.end()),
              (std::vector<uint8_t>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(read_bytes("nepritomnosti"),
              (std::vector<uint8_t>{1, 0, 3, 0, 0xDF, 0x07, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));

    auto holidays = store::read_all<store::TSVATEK>("svatky");
    EXPECT_EQ(holidays, app::default_holidays());
    // These two default names are exactly 30 bytes, the field's capacity, so writing the defaults
    // must keep them whole.
    EXPECT_EQ(holidays[3].NAZEV.size(), 30u);  // fills the capacity exactly
    EXPECT_EQ(holidays[4].NAZEV.size(), 30u);

    auto& st = f.window->state();
    EXPECT_EQ(st.POCSVATKU(), 41);
    EXPECT_EQ(st.NORMA[0].FONDHOD, 8);
    // Minus one in all three marks that no employee, month or year is chosen yet; the short-norm
    // test pins 0 instead.
    EXPECT_EQ(st.VYBRANYZAM, -1);
    EXPECT_EQ(st.VYBRANYMES, -1);
    EXPECT_EQ(st.VYBRANYROK, -1);
    EXPECT_EQ(f.window->form1().find<ui::PageControl>("PageControl1").active_index(), 0);
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    EXPECT_TRUE(f.app.errors.empty());

    // The employees tab, shown as the window opens, brings in the sample employee.
    ASSERT_EQ(st.POCZAM(), 1);
    auto& grid = f.window->form1().find<ui::StringGrid>("zamgrid1");
    EXPECT_EQ(grid.cell(1, 1), "Pokusný Uživatel");
    EXPECT_EQ(grid.cell(2, 1), "1");
}

// Each file present beforehand is kept as it is; only the missing ones are made.
TEST(Startup, ExistingFilesAreNeverReplaced) {
    const std::vector<std::string> files = {"pracovnici", "svatky",   "norma",
                                            "import",     "pr3r2015", "nepritomnosti"};
    // Each of the 64 masks picks which of the six files exist beforehand, bit i for files[i]. Bit
    // value 2 is the holiday file and 4 the norm file, as checked below.
    for (unsigned mask = 0; mask < (1u << files.size()); ++mask) {
        // A fresh fixture per mask, so each subset starts in its own empty directory.
        MainWindowFixture f;
        std::map<std::string, std::vector<uint8_t>> before;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!(mask & (1u << i))) continue;
            std::vector<uint8_t> content;
            // Files other than the norm and employees are written empty; the norm gets seven whole
            // days so its read succeeds, with 30 in the field read back as ZACMIN.
            if (files[i] == "norma") {
                for (uint16_t d = 1; d <= 7; ++d) {
                    auto rec = encoded(store::TNORMA{d, 7, 30, 15, 0, 7, 30});
                    content.insert(content.end(), rec.begin(), rec.end());
                }
            } else if (files[i] == "pracovnici") {
                content = encoded(store::TZAM{"Nováková Eva", 42, ""});
            }
            testing_support::write_bytes(files[i], content);
            before[files[i]] = content;
        }
        f.open();
        ASSERT_TRUE(f.app.errors.empty()) << "mask " << mask << ": " << f.app.errors.front();
        for (const auto& name : files) {
            ASSERT_TRUE(fs::exists(name)) << name << " mask " << mask;
            if (before.count(name)) {
                EXPECT_EQ(read_bytes(name), before[name]) << name;
            }
        }
        const auto& st = f.window->state();
        if (mask & 2u) {
            // An existing empty holiday file is read as it is, not refilled with the 41 defaults.
            EXPECT_EQ(st.POCSVATKU(), 0) << "an empty holiday file stays empty";
        }
        if (mask & 4u) {
            EXPECT_EQ(st.NORMA[6].ZACMIN, 30);
        }
    }
}

TEST(Startup, ShortNormFileFailsButTheWindowStillOpens) {
    MainWindowFixture f;
    // Six records where seven days are read: the read runs past the end, and that failure stops
    // the rest of the start.
    std::vector<store::TNORMA> six(6, store::TNORMA{1, 6, 0, 18, 0, 8, 0});
    testing_support::create_with("norma", six);
    // Built without open() so the state of the failed start can be checked before show() runs.
    f.window = std::make_unique<app::MainWindow>(f.app, &f.printer);
    ASSERT_EQ(f.app.errors.size(), 1u);
    EXPECT_NE(f.app.errors[0].find("Read past end of file"), std::string::npos);
    // The later steps did not run.
    EXPECT_FALSE(fs::exists("import"));
    EXPECT_FALSE(fs::exists("nepritomnosti"));
    // Page 7 and employee 0 differ from an ordinary start's page 0 and -1; they are pinned here as
    // what a failed start leaves.
    EXPECT_EQ(f.window->form1().find<ui::PageControl>("PageControl1").active_index(), 7);
    EXPECT_EQ(f.window->state().VYBRANYZAM, 0);
    // show() still works after the failure; the statement it triggers leaves one discarded item,
    // taken below so the fixture's destructor check passes.
    f.window->show();
    EXPECT_TRUE(f.window->form1().shown());
    // The report tab shown first runs a statement with no employee to select.
    EXPECT_EQ(take_discarded(f.app), std::vector<std::string>{"no personal number in ''"});
}

// An import that died left its journal: the start puts the files back before
// it reads any; a journal it cannot roll back stays, and the start goes on as
// after any failure there.
TEST(Startup, RollsBackAnImportJournalBeforeReadingAnyFile) {
    const std::vector<store::TZAM> before = {{"Novák Jan", 7, ""}};
    store::Journal journal;
    // The employee entry holds the file's earlier length of one record and its earlier bytes at
    // offset 0. The se7r2015 entry, flagged true with no size or blocks, is removed by the
    // rollback, as the checks below expect.
    journal.files.push_back(
        {store::FPRACOVNICI, false, store::TZAM::size, {{0, encoded(before[0])}}});
    journal.files.push_back({"se7r2015", true, 0, {}});
    {
        MainWindowFixture f;
        // Two records on disk; the rollback cuts the file back to one record and restores Novák as
        // it.
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI,
                                                  {{"Dvořák Petr", 12, ""}, before[0]});
        testing_support::create_with<store::TSEANCE>("se7r2015", {store::TSEANCE{}});
        testing_support::write_bytes(store::FJOURNAL, store::encode_journal(journal));
        f.open();
        EXPECT_EQ(f.app.errors, std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(store::FJOURNAL));
        EXPECT_FALSE(fs::exists("se7r2015"));
        EXPECT_EQ(f.window->state().employees(), before);
    }
    {
        MainWindowFixture f;
        // A directory under that name cannot be removed as a file, so the rollback fails with
        // Access denied.
        fs::create_directory("se7r2015");
        testing_support::write_bytes(store::FJOURNAL, store::encode_journal(journal));
        f.window = std::make_unique<app::MainWindow>(f.app, &f.printer);
        EXPECT_EQ(f.app.errors, std::vector<std::string>{"Access denied: se7r2015"});
        EXPECT_TRUE(fs::exists(store::FJOURNAL));
        EXPECT_FALSE(fs::exists(store::FSVATKY)) << "nothing else of the start ran";
        f.window->show();
        EXPECT_TRUE(f.window->form1().shown());
        take_discarded(f.app);
    }
}

// A start on a full disk writes no default file cut short: each is whole or
// missing, the failure reaches the error dialog, and the next start writes the
// missing ones with their defaults.
TEST(Startup, FullDiskLeavesNoCutFileAndTheNextStartWritesTheDefaults) {
    const std::vector<std::string> all = {"pracovnici", "svatky",   "norma",
                                          "import",     "pr3r2015", "nepritomnosti"};
    struct Case {
        const char* what;
        rlim_t limit;
        std::vector<std::string> missing;
        std::string failing;
    };
    // Each limit is below that default file's size: 40 under 66, 1000 under 1804, 10 under 16. The
    // 66-byte employee file fits under 1000, so the second case fails at svatky.
    const std::vector<Case> cases = {
        {"the sample employee does not fit", 40, all, "pracovnici"},
        {"the holidays do not fit", 1000, all, "svatky"},
        {"the sample absence does not fit", 10, {"nepritomnosti"}, "nepritomnosti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowFixture f;
        // A first, normal start records every default file's bytes; the case's files are then
        // removed before the limited start.
        f.open();
        f.window.reset();
        std::map<std::string, std::vector<uint8_t>> defaults;
        for (const std::string& name : all) defaults[name] = read_bytes(name);
        for (const std::string& name : c.missing) fs::remove(name);

        {
            // The limit holds only in this scope; the checks and the later start run without it.
            testing_support::FileSizeLimit disk_full(c.limit);
            f.window = std::make_unique<app::MainWindow>(f.app, &f.printer);
        }
        // Exactly one error: the start stops at the first file that does not fit.
        EXPECT_EQ(f.app.errors, std::vector<std::string>{"Disk full: " + c.failing});
        EXPECT_FALSE(fs::exists(c.failing));
        // Every file left is a complete default, so nothing was written cut short and no temporary
        // file remains.
        for (const std::string& name : testing_support::directory_names()) {
            ASSERT_TRUE(defaults.count(name)) << name;
            EXPECT_EQ(read_bytes(name), defaults[name]) << name;
        }

        f.window.reset();
        f.open();
        // Still one, because errors is never cleared and the second start adds none.
        EXPECT_EQ(f.app.errors.size(), 1u);
        for (const std::string& name : all) EXPECT_EQ(read_bytes(name), defaults[name]) << name;
        EXPECT_EQ(testing_support::directory_names().size(), all.size());
        EXPECT_EQ(f.window->form1().find<ui::StringGrid>("zamgrid1").cell(1, 1),
                  "Pokusný Uživatel");
    }
}

// Master files longer than their tables: the start keeps the first 500
// employees, 100 holidays and 7 norm days and tells of each cut file once, also
// when the tabs reload them later; the files stay as they are.
TEST(Startup, LongerMasterFilesKeepTheTableLimitsAndAreToldOnce) {
    constexpr int64_t GIB = int64_t{1} << 30;
    struct Case {
        std::string file;
        int64_t bytes;
        std::vector<std::string> told;  // at the start, as the window opens
    };
    const std::string employees_cut = masterdata::cut_file_message("pracovnici", 500);
    const std::string holidays_cut = masterdata::cut_file_message("svatky", 100);
    // 66 and 44 are the employee and holiday record sizes. Exactly 500 employees fill the table
    // and give only the limit message, while a 501st or a gibibyte also gives the cut message
    // first. 101 holidays plus a 43-byte partial record are cut to 100, and an overlong norm tells
    // nothing.
    const std::vector<Case> cases = {
        {"pracovnici", 500 * 66, {masterdata::MSG_LIMIT}},
        {"pracovnici", 501 * 66, {employees_cut, masterdata::MSG_LIMIT}},
        {"pracovnici", GIB, {employees_cut, masterdata::MSG_LIMIT}},
        {"svatky", 100 * 44, {}},
        {"svatky", 101 * 44 + 43, {holidays_cut}},
        {"svatky", GIB, {holidays_cut}},
        {"norma", GIB, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " of " + std::to_string(c.bytes) + " bytes");
        MainWindowFixture f;
        f.open();
        f.window.reset();
        // resize_file pads with zero bytes, so the added records are zeroed ones that still count
        // toward the limits; the sample employee stays first.
        fs::resize_file(c.file, static_cast<uintmax_t>(c.bytes));
        f.app.messages.clear();
        f.open();
        EXPECT_EQ(f.app.messages, c.told);
        EXPECT_TRUE(f.app.errors.empty());
        const store::State& st = f.window->state();
        EXPECT_EQ(st.POCZAM(), c.file == "pracovnici" ? 500 : 1);
        // 100 * 44 bytes gives exactly 100, and a longer holiday file is capped at 100.
        EXPECT_EQ(st.POCSVATKU(), c.file == "svatky" ? std::min<int64_t>(100, c.bytes / 44) : 41);

        // Each tab reloads its file; nobody is told twice.
        f.app.messages.clear();
        auto& pages = f.window->form1().find<ui::PageControl>("PageControl1");
        // Holidays, norm, employees, then holidays again; any message from these reloads may only
        // be the limit message, so no cut message repeats.
        for (int page : {6, 3, 0, 6}) pages.choose_page(page);
        for (const std::string& m : f.app.messages) EXPECT_EQ(m, masterdata::MSG_LIMIT);
        // Loading never shortens the file on disk.
        EXPECT_EQ(fs::file_size(c.file), static_cast<uintmax_t>(c.bytes));
    }
}

// A save killed midway leaves its temporary file beside the data file; the
// next start removes exactly those, and nothing else.
TEST(Startup, LeftoversOfAnInterruptedRewriteAreRemoved) {
    MainWindowFixture f;
    // Each leftover is a data file's name followed by .tmp- and six letters or digits.
    const std::vector<std::string> leftovers = {"pracovnici.tmp-a1B2c3", "svatky.tmp-XXXXXX",
                                                "norma.tmp-Zz9900", "import.tmp-000000"};
    // Kept because the pattern does not match: another suffix, no .tmp-, only four characters
    // after .tmp-, a pass-file name for month 13, or a character before norma.
    const std::vector<std::string> kept_files = {
        "pracovnici.txt",       "pracovnici.zaloha",    "pracovnici.a1B2c3", "import.tmp-a1B2",
        "nepritomnosti.abcdef", "pr13r2015.tmp-a1B2c3", "xnorma.tmp-a1B2c3"};
    for (const std::string& name : leftovers) testing_support::write_bytes(name, {1, 2, 3});
    for (const std::string& name : kept_files) testing_support::write_bytes(name, {4});
    // A directory and a symlink with leftover-shaped names are left alone.
    fs::create_directory("norma.tmp-abc123");
    fs::create_symlink("pracovnici.txt", "svatky.tmp-L1nk00");
    f.open();
    EXPECT_TRUE(f.app.errors.empty());
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(name)) << name;
    for (const std::string& name : kept_files)
        EXPECT_EQ(read_bytes(name), std::vector<uint8_t>{4}) << name;
    EXPECT_TRUE(fs::is_directory("norma.tmp-abc123"));
    EXPECT_TRUE(fs::is_symlink("svatky.tmp-L1nk00"));
    // The employee file did not exist, so the start wrote its 66-byte default next to the cleanup.
    EXPECT_EQ(fs::file_size("pracovnici"), 66u);
}

// A save that the program dies in, right after its temporary file was made:
// the file is whole as before, and the next start clears what the save left.
TEST(Startup, ASaveKilledMidwayLeavesNothingAfterTheNextStart) {
    MainWindowFixture f;
    const std::vector<store::TZAM> before = {{"Novák Jan", 7, ""}};
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI, before);
    // Flushed before fork so buffered output is not written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // In the child, _exit skips the test framework's teardown. Exit code 1 tells the parent the
    // rewrite finished without reaching the second change.
    if (child == 0) {
        // The rewrite counts a change of the file when it starts and again when
        // it writes its temporary file: die at the second.
        store::file_io::set_change_observer([](const std::string& name) {
            static int seen = 0;
            if (name == store::FPRACOVNICI && ++seen == 2) ::_exit(0);
        });
        store::State s;
        s.replace_employees({{"Dvořák Petr", 12, ""}});
        store::rewrite_stored_employees(s);
        ::_exit(1);
    }
    int status = 1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> names = testing_support::directory_names();
    // Exactly one leftover shows the child died after making the temporary file but before it
    // replaced the data file.
    ASSERT_EQ(std::count_if(names.begin(), names.end(), store::is_rewrite_leftover), 1);

    f.open();
    EXPECT_EQ(f.app.errors, std::vector<std::string>{});
    for (const std::string& name : testing_support::directory_names())
        EXPECT_FALSE(store::is_rewrite_leftover(name)) << name;
    // The data file still holds Novák; the rewrite's new content never took effect.
    EXPECT_EQ(store::read_all<store::TZAM>(store::FPRACOVNICI), before);
}

TEST(Startup, NewMonthCreatesOnlyItsPassFile) {
    MainWindowFixture f;
    f.open();
    f.window.reset();
    // Moving to April and restarting adds only pr4r2015, keeps March's pass file and leaves the
    // holidays untouched, seven entries in all.
    f.clock.set({2015, 4, 1, 8, 0, 0, 0});
    auto before = read_bytes("svatky");
    f.open();
    EXPECT_TRUE(fs::exists("pr4r2015"));
    EXPECT_TRUE(fs::exists("pr3r2015"));
    EXPECT_EQ(read_bytes("svatky"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 7);
}

TEST(Resize, TallControlsFollowTheHeight) {
    struct Case {
        int width, height;
        int want_width, want_height, z;
    };
    // Sizes below 910 by 571 are raised to them. z is the height above 571 (656 - 571 = 85, 1000 -
    // 571 = 429), and each tall control's top or height grows by it.
    const Case cases[] = {
        {800, 500, 910, 571, 0},
        {910, 656, 910, 656, 85},
        {1200, 1000, 1200, 1000, 429},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        auto& w = f.open();
        w.form1().resized(c.width, c.height);
        EXPECT_EQ(w.form1().width(), c.want_width);
        EXPECT_EQ(w.form1().height(), c.want_height);
        EXPECT_EQ(w.form1().find<ui::Label>("Label20").top(), 551 + c.z);
        EXPECT_EQ(w.form1().find<ui::ListBox>("ListZam1").height(), 408 + c.z);
        EXPECT_EQ(w.form1().find<ui::Button>("exporttvq").top(), 464 + c.z);
        EXPECT_EQ(w.form1().find<ui::StringGrid>("sestGrid").height(), 386 + c.z);
        EXPECT_EQ(w.form1().find<ui::PageControl>("PageControl1").height(), 537 + c.z);
        // Widths and left edges never follow.
        EXPECT_EQ(w.form1().find<ui::PageControl>("PageControl1").width(), 896);
    }
}

TEST(StatusLine, ChangingTabRestoresTheDefaultText) {
    MainWindowFixture f;
    auto& w = f.open();
    auto& status = w.form1().find<ui::Label>("Label20");
    EXPECT_EQ(status.caption(), forms::status_default_text());
    // A caption set before the tab change is replaced by the default when the page changes.
    status.set_caption("?? ... warning");
    w.form1().find<ui::PageControl>("PageControl1").choose_page(3);
    EXPECT_EQ(status.caption(), forms::status_default_text());
}

}  // namespace
