// The import's rollback journal: its bytes, what a spoilt one is, and the
// rollback the start makes.
#include "store/journal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/files.h"
#include "store/io_error.h"
#include "support/temp_dir.h"

namespace {

using store::Journal;
using store::JournalFile;
using testing_support::read_bytes;
using testing_support::write_bytes;

std::vector<uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// A batch that appended to one file, overwrote two records of another and
// created a third.
Journal sample() {
    Journal j;
    j.files.push_back({"pr3r2015", false, 24, {}});
    j.files.push_back({"se7r2015", false, 60, {{0, bytes({1, 2, 3})}, {40, bytes({9, 9})}}});
    j.files.push_back({"se8r2015", true, 0, {}});
    return j;
}

TEST(Journal, ItsBytesEndInTheirLengthAndChecksumAndReadBackWhole) {
    const std::vector<uint8_t> encoded = store::encode_journal(sample());
    ASSERT_GE(encoded.size(), 16u);
    uint64_t length = 0;
    for (int i = 0; i < 8; ++i) length |= uint64_t{encoded[encoded.size() - 16 + i]} << (8 * i);
    EXPECT_EQ(length, encoded.size() - 16);
    EXPECT_EQ(store::decode_journal(encoded), sample());
    EXPECT_EQ(store::decode_journal(store::encode_journal(Journal{})), Journal{});
}

TEST(Journal, OneThatIsNotWholeReadsAsNone) {
    const std::vector<uint8_t> whole = store::encode_journal(sample());
    // Cut at every length: the death came while it was written.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(store::decode_journal({whole.begin(), whole.begin() + static_cast<long>(n)}))
            << "cut to " << n;
    }
    // Any byte spoilt, the check's own bytes too.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::vector<uint8_t> spoilt = whole;
        spoilt[i] ^= 0x40;
        EXPECT_FALSE(store::decode_journal(spoilt)) << "byte " << i;
    }
}

// A journal with a right check still names only the program's own data
// files, and old bytes only within their file's old length.
TEST(Journal, OneNamingAnythingButADataFileReadsAsNone) {
    const std::vector<JournalFile> refused = {
        {"../pracovnici", false, 0, {}},
        {"/etc/passwd", false, 0, {}},
        {"notes.txt", false, 0, {}},
        {"printer.txt", true, 0, {}},
        {store::FJOURNAL, true, 0, {}},
        {"", false, 0, {}},
        {"se7r2015", false, 10, {{8, bytes({1, 2, 3})}}},
        {"se7r2015", true, 0, {{0, bytes({1})}}},
    };
    for (const JournalFile& f : refused) {
        Journal j = sample();
        j.files.push_back(f);
        EXPECT_FALSE(store::decode_journal(store::encode_journal(j))) << f.name;
    }
}

// The files as the batch left them, and what the rollback makes of them.
TEST(Journal, RollingBackPutsEveryFileBackAsItWas) {
    testing_support::TempDir dir;
    write_bytes("pr3r2015", std::vector<uint8_t>(36, 5));  // 24 bytes before, 12 appended
    std::vector<uint8_t> sessions(80, 7);                  // 60 before, two records changed
    write_bytes("se7r2015", sessions);
    write_bytes("se8r2015", {1, 2});
    store::roll_back(sample());

    EXPECT_EQ(read_bytes("pr3r2015"), std::vector<uint8_t>(24, 5));
    std::vector<uint8_t> want(60, 7);
    want[0] = 1, want[1] = 2, want[2] = 3, want[40] = 9, want[41] = 9;
    EXPECT_EQ(read_bytes("se7r2015"), want);
    EXPECT_FALSE(std::filesystem::exists("se8r2015"));

    // Rolling back twice is rolling back once: a start that died in its own
    // rollback does it again.
    store::roll_back(sample());
    EXPECT_EQ(read_bytes("se7r2015"), want);
}

TEST(Journal, TheStartRollsBackAWholeJournalAndRemovesOneThatIsNot) {
    struct Case {
        const char* what;
        std::vector<uint8_t> journal;
        bool rolled_back;
    };
    const std::vector<uint8_t> whole = store::encode_journal(sample());
    std::vector<uint8_t> wrong_sum = whole;
    wrong_sum.back() ^= 1;
    const std::vector<Case> cases = {
        {"whole", whole, true},
        {"cut short", {whole.begin(), whole.end() - 5}, false},
        {"with a wrong checksum", wrong_sum, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        write_bytes("pr3r2015", std::vector<uint8_t>(36, 5));
        write_bytes("se8r2015", {1, 2});
        write_bytes(store::FJOURNAL, c.journal);
        store::recover_journal();
        EXPECT_FALSE(std::filesystem::exists(store::FJOURNAL));
        EXPECT_EQ(read_bytes("pr3r2015").size(), c.rolled_back ? 24u : 36u);
        EXPECT_EQ(std::filesystem::exists("se8r2015"), !c.rolled_back);
    }
}

TEST(Journal, ARollbackThatFailsNamesTheFileAndKeepsTheJournal) {
    testing_support::TempDir dir;
    std::filesystem::create_directory("se7r2015");  // cannot be opened for writing
    write_bytes("pr3r2015", std::vector<uint8_t>(36, 5));
    const std::vector<uint8_t> journal = store::encode_journal(sample());
    write_bytes(store::FJOURNAL, journal);
    try {
        store::recover_journal();
        FAIL() << "the rollback cannot succeed";
    } catch (const store::IoError& e) {
        EXPECT_EQ(e.file(), "se7r2015");
    }
    EXPECT_EQ(read_bytes(store::FJOURNAL), journal);
    // The other files are put back all the same.
    EXPECT_EQ(read_bytes("pr3r2015").size(), 24u);
    EXPECT_FALSE(std::filesystem::exists("se8r2015"));
}

}  // namespace
