/*
 * Tests the store's record-file patterns in temporary directories: reading a whole file,
 * appending, making sure a file exists, updating matching records in place, inserting into a free
 * slot, and rewriting a whole file through a temporary file. Files are built and checked byte for
 * byte with bytes_of, so each test fixes the exact layout on disk. The failure paths of the
 * rewrite are covered: a size limit, a target that cannot be replaced, and a read-only folder that
 * forces an in-place rewrite. A last group fixes which names count as leftovers of an interrupted
 * rewrite.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/file_size_limit.h"
#include "support/no_permission_override.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using store::IoError;
using store::TABSENCE;
using store::TSEANCE;
using store::TZAM;
using testing_support::directory_names;
using testing_support::read_bytes;
using testing_support::TempDir;
using testing_support::write_bytes;

using testing_support::bytes_of;
using testing_support::FileSizeLimit;

TEST(ReadAllOrEmpty, MissingOrEmptyFileHoldsNoRecords) {
    TempDir dir;
    // A missing file reads as no records and raises no error, just like a zero-byte file.
    EXPECT_TRUE(store::read_all_or_empty<TSEANCE>("se1r2015").empty());
    write_bytes("se1r2015", {});
    EXPECT_TRUE(store::read_all_or_empty<TSEANCE>("se1r2015").empty());
    const std::vector<TSEANCE> two = {{1, 1, 480, 0, 960, 0}, {2, 1, 500, 1, 0, 0}};
    write_bytes("se1r2015", bytes_of(two));
    // Whole records are read back in file order.
    EXPECT_EQ(store::read_all_or_empty<TSEANCE>("se1r2015"), two);
}

TEST(Append, CreatesTheFileOnlyWhenAsked) {
    TempDir dir;
    const TSEANCE s{3, 4, 480, 0, 0, 0};
    // Without the create flag a missing file is an error, and no file is left behind.
    EXPECT_THROW(store::append("se1r2015", s), IoError);
    EXPECT_FALSE(store::exists("se1r2015"));
    store::append("se1r2015", s, true);
    store::append("se1r2015", s, true);  // an existing file is kept
    EXPECT_EQ(read_bytes("se1r2015"), bytes_of(std::vector<TSEANCE>{s, s}));
}

TEST(EnsureExists, CreatesEmptyAndNeverTouchesAnExistingEntry) {
    TempDir dir;
    store::ensure_exists("import");
    EXPECT_TRUE(store::exists("import"));
    EXPECT_TRUE(read_bytes("import").empty());
    write_bytes("import", {1, 2, 3});
    // The second call finds the file and leaves its three bytes alone.
    store::ensure_exists("import");
    EXPECT_EQ(read_bytes("import"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(CreateWith, ReplacesALongerFileWithExactlyTheRecords) {
    TempDir dir;
    write_bytes("import", std::vector<uint8_t>(500, 7));
    const std::vector<store::TIMPORT> one = {{"1.1.2015 8:0:0", "a", "b", 3}};
    // The 500 old bytes are gone: the file now ends right after the one record.
    testing_support::create_with("import", one);
    EXPECT_EQ(read_bytes("import"), bytes_of(one));
}

TEST(UpdateInPlace, ChangesMatchingRecordsOnlyAndCountsThem) {
    TempDir dir;
    const TABSENCE a{1, 2, 2015, 7, 1}, b{2, 2, 2015, 8, 1}, c{3, 2, 2015, 7, 2};
    std::vector<uint8_t> bytes = bytes_of(std::vector<TABSENCE>{a, b, c});
    bytes[TABSENCE::size + 6] = 0xEE;  // garbage in a pad of the record left alone
    // Clears every record with personal number 7, here a and c, and reports true for each record
    // it changed.
    auto zero_seven = [](TABSENCE& r) {
        if (r.OSCIS != 7) return false;
        r = TABSENCE{};
        return true;
    };

    write_bytes("nepritomnosti", bytes);
    // With true the update stops after the first match, so only a is cleared and 1 is returned.
    EXPECT_EQ(store::update_in_place<TABSENCE>("nepritomnosti", zero_seven, true), 1);
    std::vector<uint8_t> expected = bytes_of(std::vector<TABSENCE>{{}, b, c});
    expected[TABSENCE::size + 6] = 0xEE;  // untouched records are not rewritten
    EXPECT_EQ(read_bytes("nepritomnosti"), expected);

    write_bytes("nepritomnosti", bytes);
    // With false it goes on to the end of the file, so both a and c are cleared and 2 is returned.
    EXPECT_EQ(store::update_in_place<TABSENCE>("nepritomnosti", zero_seven, false), 2);
    expected = bytes_of(std::vector<TABSENCE>{{}, b, {}});
    expected[TABSENCE::size + 6] = 0xEE;
    EXPECT_EQ(read_bytes("nepritomnosti"), expected);
}

TEST(FreeSlotInsert, ReplacesElseReusesTheFirstFreeSlotElseAppends) {
    const TSEANCE used{5, 3, 480, 0, 960, 0};
    const TSEANCE free_slot{};
    const TSEANCE time_only{0, 0, 300, 0, 0, 0};  // day and month 0, but a time: not free
    const TSEANCE departure_only{0, 0, 0, 0, 300, 0};
    const TSEANCE target{9, 3, 420, 0, 900, 0};
    const TSEANCE fresh{10, 3, 600, 1, 700, 2};
    // The edit hook changes the record of 9 March in place, and a record it changes wins over any
    // free slot.
    auto replace_day9 = [](TSEANCE& r) {
        if (r.DEN != 9 || r.MES != 3) return false;
        r.CASOD = 1000;
        return true;
    };
    TSEANCE replaced = target;
    replaced.CASOD = 1000;

    struct Case {
        const char* what;
        std::vector<TSEANCE> before;
        int64_t at;
        std::vector<TSEANCE> after;
    };
    // at is the record index the call returns, the place where the edit or the new record landed.
    const std::vector<Case> cases = {
        {"the record the edit replaces", {used, free_slot, target}, 2, {used, free_slot, replaced}},
        {"first of two free slots", {used, free_slot, free_slot}, 1, {used, fresh, free_slot}},
        {"a time keeps a slot in use", {time_only, used}, 2, {time_only, used, fresh}},
        {"a departure too", {departure_only}, 1, {departure_only, fresh}},
        {"no free slot", {used}, 1, {used, fresh}},
        {"empty file", {}, 0, {fresh}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        write_bytes("se1r2015", bytes_of(c.before));
        // Either the hook changed a record and fresh is not written, or fresh went into the first
        // free slot, or it was appended; an empty file gets it at index 0.
        EXPECT_EQ(store::free_slot_insert<TSEANCE>("se1r2015", replace_day9, fresh), c.at);
        EXPECT_EQ(read_bytes("se1r2015"), bytes_of(c.after));
    }
}

TEST(FreeSlotInsert, AbsenceSlotIsFreeByPersonalNumberAndAppendOverwritesATrailingPiece) {
    TempDir dir;
    const TABSENCE stale{4, 5, 2015, 0, 1};  // personal number 0: free whatever else it holds
    const TABSENCE used{1, 5, 2015, 3, 1};
    const TABSENCE fresh{2, 5, 2015, 3, 2};
    auto never = [](TABSENCE&) { return false; };

    write_bytes("nepritomnosti", bytes_of(std::vector<TABSENCE>{used, stale}));
    // The stale record at index 1 is overwritten, whatever its other fields hold.
    EXPECT_EQ(store::free_slot_insert<TABSENCE>("nepritomnosti", never, fresh), 1);
    EXPECT_EQ(read_bytes("nepritomnosti"), bytes_of(std::vector<TABSENCE>{used, fresh}));

    std::vector<uint8_t> bytes = bytes_of(std::vector<TABSENCE>{used});
    // Three stray bytes after the last whole record.
    bytes.insert(bytes.end(), {1, 2, 3});
    write_bytes("nepritomnosti", bytes);
    // The new record goes in at index 1, over the stray piece, so the file ends with exactly two
    // whole records.
    EXPECT_EQ(store::free_slot_insert<TABSENCE>("nepritomnosti", never, fresh), 1);
    EXPECT_EQ(read_bytes("nepritomnosti"), bytes_of(std::vector<TABSENCE>{used, fresh}));
}

TEST(RewriteWhole, WritesTheRecordsInOrderLeavingNoTemporaryFile) {
    TempDir dir;
    // Three old records filled with 1s, so the rewrite must also shrink the file.
    write_bytes("pracovnici", std::vector<uint8_t>(3 * TZAM::size, 1));
    const std::vector<TZAM> table = {{"Bára", 2, ""}, {"Adam", 1, "x"}};
    store::rewrite_whole("pracovnici", table);
    EXPECT_EQ(read_bytes("pracovnici"), bytes_of(table));
    // Only the target is left in the directory, so the temporary file was renamed over it or
    // removed.
    EXPECT_EQ(directory_names(), std::vector<std::string>{"pracovnici"});
}

TEST(RewriteWhole, FailureMidwayLeavesThePreviousFileWhole) {
    TempDir dir;
    const std::vector<TZAM> old_table = {{"Old", 1, ""}};
    testing_support::create_with("pracovnici", old_table);
    const std::vector<TZAM> new_table(10, TZAM{"New", 2, ""});
    {
        // The limit holds only inside this block, so the checks below can read the file freely.
        FileSizeLimit limit(100);  // the 660 bytes of the new table do not fit
        try {
            store::rewrite_whole("pracovnici", new_table);
            ADD_FAILURE() << "no failure";
        } catch (const IoError& e) {
            // A write past the size limit is reported as Disk full and names the target, not the
            // temporary file.
            EXPECT_STREQ(e.what(), "Disk full");
            EXPECT_EQ(e.file(), "pracovnici");
        }
    }
    // The failed write went to the temporary file, so the old table is intact and no temporary
    // name is left.
    EXPECT_EQ(read_bytes("pracovnici"), bytes_of(old_table));
    EXPECT_EQ(directory_names(), std::vector<std::string>{"pracovnici"});
}

TEST(RewriteWhole, TargetThatCannotBeReplacedFailsAndStaysAsItWas) {
    TempDir dir;
    // A non-empty folder holds the target's name, and no rename can replace it.
    std::filesystem::create_directory("svatky");
    std::filesystem::create_directory("svatky/inside");
    const std::vector<store::TSVATEK> table = {{1, 1, 0, "Nový rok"}};
    try {
        store::rewrite_whole("svatky", table);
        ADD_FAILURE() << "no failure";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Access denied");
    }
    // The folder and its content survive, and no temporary file is left.
    EXPECT_TRUE(std::filesystem::is_directory("svatky/inside"));
    EXPECT_EQ(directory_names(), std::vector<std::string>{"svatky"});

    // A path whose folder does not exist fails as well.
    EXPECT_THROW(store::rewrite_whole("missing/svatky", table), IoError);
}

// A folder that is read-only but whose files are writable: the temporary file
// cannot be made beside the target, so the target is rewritten in place.
TEST(RewriteWhole, ReadOnlyFolderRewritesAWritableFileInPlace) {
    TempDir dir;
    // Writable again on the way out, so the folder can be removed.
    struct Writable {
        // Restores the folder's permissions when the test ends, even after a failed ASSERT.
        ~Writable() { std::filesystem::permissions(".", std::filesystem::perms(0755)); }
    } writable_again;
    testing_support::NoPermissionOverride no_override;
    // The test relies on the permission checks, so it stops unless no_override is active.
    ASSERT_TRUE(no_override.active());
    testing_support::create_with<TZAM>("pracovnici", {{"Old", 1, ""}, {"Older", 2, ""}});
    testing_support::create_with<store::TSVATEK>("svatky", {{1, 1, 0, "Nový rok"}});
    // The employee file stays writable, the holiday file becomes read-only, and the folder refuses
    // new entries.
    std::filesystem::permissions("pracovnici", std::filesystem::perms(0666));
    std::filesystem::permissions("svatky", std::filesystem::perms(0444));
    std::filesystem::permissions(".", std::filesystem::perms(0555));
    const auto svatky = read_bytes("svatky");
    const std::vector<TZAM> table = {{"Nový", 3, "Sklad"}};

    // No temporary file can be made, so the writable file is rewritten in place and shrinks from
    // two records to one.
    EXPECT_NO_THROW(store::rewrite_whole("pracovnici", table));
    EXPECT_EQ(read_bytes("pracovnici"), bytes_of(table));
    // A file we may not write, and a new file, stay refused.
    auto refusal = [](const std::function<void()>& rewrite) {
        try {
            rewrite();
        } catch (const IoError& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    // The read-only file is refused and its bytes stay unchanged.
    EXPECT_EQ(refusal([] { store::rewrite_whole<store::TSVATEK>("svatky", {}); }), "Access denied");
    EXPECT_EQ(read_bytes("svatky"), svatky);
    // A file that does not exist cannot be created in the read-only folder, so nothing new
    // appears.
    EXPECT_EQ(refusal([] { store::rewrite_whole<store::TNORMA>("norma", {}); }), "Access denied");
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"pracovnici", "svatky"}));
}

}  // namespace

namespace {

// A leftover is a data-file name, pass-file names included, then ".tmp-" and exactly six letters
// or digits.
TEST(RewriteLeftovers, OnlyTheTemporaryNamesOfTheDataFiles) {
    struct Case {
        const char* name;
        bool leftover;
    };
    for (const Case& c :
         {Case{"pracovnici.tmp-a1B2c3", true}, Case{"svatky.tmp-XXXXXX", true},
          Case{"norma.tmp-000000", true}, Case{"import.tmp-a1B2c3", true},
          Case{"nepritomnosti.tmp-a1B2c3", true}, Case{"pr3r2015.tmp-a1B2c3", true},
          Case{"pracovnici", false}, Case{"pracovnici.txt", false},
          Case{"pracovnici.zaloha", false}, Case{"pracovnici.a1B2c3", false},
          Case{"pracovnici.tmp-ABC", false}, Case{"pracovnici.tmp-ABCDEFG", false},
          Case{"pracovnici.tmp-ab-c12", false}, Case{"pracovnici.tmp-abc 12", false},
          Case{"printer.txt.tmp-a1B2c3", false}, Case{"xpracovnici.tmp-a1B2c3", false},
          Case{".tmp-a1B2c3", false}, Case{"pr13r2015.tmp-a1B2c3", false}}) {
        // Other suffixes, three or seven characters, a hyphen or a space among the six, and bases
        // that are not data-file names, such as pr13r2015 or an empty base, are all refused.
        EXPECT_EQ(store::is_rewrite_leftover(c.name), c.leftover) << c.name;
    }
}

}  // namespace
