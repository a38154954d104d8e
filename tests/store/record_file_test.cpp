/*
 * Tests RecordFile, which reads and writes fixed-size typed records in a byte file, and the store
 * helpers built on it: append, read_all, rewrite_whole and update_in_place. Each test builds its
 * files inside a TempDir from encoded records, drives open or create, then read, write, seek,
 * position, eof and size, and finally compares the bytes on disk. Every failure surfaces as an
 * IoError that carries a runtime message and the file name, and ui::failure_text joins the two for
 * the error dialog.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "store/patterns.h"
#include "store/record_file.h"
#include "store/records.h"
#include "support/no_permission_override.h"
#include "support/record_printers.h"
#include "support/temp_dir.h"
#include "ui/application.h"

namespace {

using store::IoError;
using store::RecordFile;
using store::TPRUCHODY;
using testing_support::read_bytes;
using testing_support::TempDir;
using testing_support::write_bytes;

// Places each record's encoding at offset i * TPRUCHODY::size, so {kA, kB} gives two records back
// to back. This is the exact byte layout the file code must read and write.
std::vector<uint8_t> encoded(const std::vector<TPRUCHODY>& records) {
    std::vector<uint8_t> out(records.size() * TPRUCHODY::size);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].encode(out.data() + i * TPRUCHODY::size);
    return out;
}

// The three records differ in every field, so a byte comparison shows which record sits at which
// position.
const TPRUCHODY kA{1, 10, 3600, 0};
const TPRUCHODY kB{2, 20, 7200, 1};
const TPRUCHODY kC{3, 30, 9000, 2};

TEST(RecordFile, TrailingPieceIsNoRecordAndTheNextAppendOverwritesIt) {
    TempDir dir;
    std::vector<uint8_t> bytes = encoded({kA, kB});
    // Five stray bytes, fewer than one record, form a trailing piece. size() counts only the two
    // whole records, and the later append writes kC at offset 2 * size, so the file ends with
    // exactly three records.
    bytes.insert(bytes.end(), {9, 9, 9, 9, 9});
    write_bytes("pr1r2015", bytes);

    RecordFile<TPRUCHODY> f;
    f.open("pr1r2015");
    EXPECT_EQ(f.size(), 2);
    EXPECT_EQ(f.read(), kA);
    EXPECT_EQ(f.read(), kB);
    EXPECT_TRUE(f.eof());
    f.close();

    store::append("pr1r2015", kC);
    EXPECT_EQ(read_bytes("pr1r2015"), encoded({kA, kB, kC}));
}

TEST(RecordFile, SeekPositionAndWriteInTheMiddleOrAtTheEnd) {
    TempDir dir;
    write_bytes("f", encoded({kA, kB}));
    RecordFile<TPRUCHODY> f;
    f.open("f");
    EXPECT_EQ(f.position(), 0);
    // Positions count records, not bytes: reading record 1 moves the position to 2.
    f.seek(1);
    EXPECT_EQ(f.read(), kB);
    EXPECT_EQ(f.position(), 2);
    f.seek(0);
    f.write(kC);  // overwrites record 0 and moves on
    EXPECT_EQ(f.position(), 1);
    f.seek(2);  // the end is a valid position
    EXPECT_TRUE(f.eof());
    // A write at the end extends the file, so size() goes from 2 to 3.
    f.write(kA);
    EXPECT_EQ(f.size(), 3);
    f.seek(0);
    EXPECT_EQ(f.read(), kC);  // reads see what was written
    f.close();
    // Both the write in the middle and the write at the end reached the disk, and record 1 kept
    // its bytes.
    EXPECT_EQ(read_bytes("f"), encoded({kC, kB, kA}));
}

TEST(RecordFile, CreateTruncatesAnExistingFile) {
    TempDir dir;
    write_bytes("f", encoded({kA, kB}));
    RecordFile<TPRUCHODY> f;
    // Creating a file that already holds two records leaves zero records, both in the open file
    // and on disk.
    f.create("f");
    EXPECT_EQ(f.size(), 0);
    EXPECT_TRUE(f.eof());
    f.close();
    EXPECT_TRUE(read_bytes("f").empty());
}

// One failing operation per row. run must throw an IoError whose what() equals message and whose
// file() equals file.
struct FailureCase {
    const char* what;
    std::function<void()> run;
    const char* message;
    const char* file;
};

TEST(RecordFile, EveryFailureRaisesTheRunTimeMessageAndTheFileName) {
    TempDir dir;
    write_bytes("one", encoded({kA}));
    std::filesystem::create_directory("adir");
    // A missing file and a missing directory both give "File not found", and a directory gives
    // "Access denied" for open and for create. "one" holds a single record, so a second read fails
    // and seek(2) fails, while position 1 is still the valid end. On Linux every write to
    // /dev/full fails for lack of space, which gives "Disk full".
    const std::vector<FailureCase> cases = {
        {"open a missing file", [] { RecordFile<TPRUCHODY>().open("missing"); }, "File not found",
         "missing"},
        {"open in a missing directory", [] { RecordFile<TPRUCHODY>().open("nodir/f"); },
         "File not found", "nodir/f"},
        {"open a directory", [] { RecordFile<TPRUCHODY>().open("adir"); }, "Access denied", "adir"},
        {"create over a directory", [] { RecordFile<TPRUCHODY>().create("adir"); }, "Access denied",
         "adir"},
        {"read at the end",
         [] {
             RecordFile<TPRUCHODY> f;
             f.open("one");
             f.read();
             f.read();
         },
         "Read past end of file", "one"},
        {"seek beyond the end",
         [] {
             RecordFile<TPRUCHODY> f;
             f.open("one");
             f.seek(2);
         },
         "Seek past end of file", "one"},
        {"read a closed file",
         [] {
             RecordFile<TPRUCHODY> f;
             f.open("one");
             f.close();
             f.read();
         },
         "File not open", "one"},
        {"write to a full disk",
         [] {
             RecordFile<TPRUCHODY> f;
             f.open("/dev/full");
             f.write(kA);
         },
         "Disk full", "/dev/full"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.run();
            // Reached only when run returned without throwing.
            ADD_FAILURE() << "no failure";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.file(), c.file);
            // The error dialog names the file after the message.
            EXPECT_EQ(ui::failure_text(e), std::string(c.message) + ": " + c.file);
        }
    }
}

TEST(RecordFile, FileWithoutWritePermissionIsDeniedAtOpenAlsoForReading) {
    testing_support::NoPermissionOverride no_override;
    // The checks depend on mode 0444 actually blocking this process, so the test stops unless
    // no_override reports active.
    ASSERT_TRUE(no_override.active());
    TempDir dir;
    write_bytes("ro", encoded({kA}));
    ::chmod("ro", 0444);
    try {
        // Loading alone already fails with "Access denied", so opening asks for write access even
        // when the caller only reads.
        store::read_all<TPRUCHODY>("ro");
        ADD_FAILURE() << "no failure";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Access denied");
    }
    // A rewrite may not sidestep the permission by renaming over the file.
    EXPECT_THROW(store::rewrite_whole("ro", std::vector<TPRUCHODY>{kB}), IoError);
    // The failed rewrite left kA's bytes in place.
    EXPECT_EQ(read_bytes("ro"), encoded({kA}));
}

}  // namespace

namespace {

// CASPR = i identifies each record, and DEN cycles through 1..31. For i = -1, C++ remainder gives
// -1 % 31 = -1, so DEN is 0 and CASPR is -1, a marker no loop index produces.
store::TSEANCE numbered_session(int i) {
    store::TSEANCE s;
    s.DEN = static_cast<uint16_t>(i % 31 + 1);
    s.MES = 3;
    s.CASPR = i;
    return s;
}

}  // namespace

// The file is read through a window of some thousand records: reads, writes
// and seeks across its edges see what the file holds, writes at once.
TEST(RecordFile, ReadsAndWritesAcrossTheReadingWindowSeeTheFile) {
    TempDir dir;
    constexpr int COUNT = 10000;  // several windows of 20-byte records
    {
        RecordFile<store::TSEANCE> f;
        f.create("se1r2015");
        // 10000 records of 20 bytes make 200000 bytes, so this loop writes across many window
        // boundaries.
        for (int i = 0; i < COUNT; ++i) f.write(numbered_session(i));
        f.close();
    }
    // Every seventh record changed in place, the scan going on after each.
    const std::function<bool(store::TSEANCE&)> change = [](store::TSEANCE& s) {
        // Only records whose CASPR is a multiple of 7 change. For those, CASOD becomes CASPR + 1
        // and true marks the record for writing back.
        if (s.CASPR % 7 != 0) return false;
        s.CASOD = s.CASPR + 1;
        return true;
    };
    // The multiples of 7 in 0..9999 are 0, 7, …, 9996, which is 1429 records, and (10000 + 6) / 7
    // = 1429.
    EXPECT_EQ(store::update_in_place("se1r2015", change, false), (COUNT + 6) / 7);

    RecordFile<store::TSEANCE> f;
    f.open("se1r2015");
    ASSERT_EQ(f.size(), COUNT);
    // Reading the last record leaves the final window loaded, so the seek and write that follow
    // must reach record 1 outside it.
    f.seek(COUNT - 1);
    EXPECT_EQ(f.read().CASPR, COUNT - 1);
    f.seek(1);  // back into the first window after the last one was read
    f.write(numbered_session(-1));
    f.seek(0);
    for (int i = 0; i < COUNT; ++i) {
        // Record 1 holds the marker session, and every other multiple of 7 carries the CASOD set
        // by the update.
        store::TSEANCE expected = numbered_session(i == 1 ? -1 : i);
        if (i != 1 && i % 7 == 0) expected.CASOD = i + 1;
        ASSERT_EQ(f.read(), expected) << i;
    }
    EXPECT_TRUE(f.eof());
    // Once all 10000 records are read, one more read throws.
    EXPECT_THROW(f.read(), IoError);
    f.close();
}
