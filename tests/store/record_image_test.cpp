// The record images a long run keeps: gathered writes, putting files back
// after a failed flush, the descriptor and memory budgets, and files others
// wrote while events ran.
#include "store/record_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "store/file_io.h"
#include "store/files.h"
#include "store/io_error.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using store::RecordImage;
using store::RecordImages;
using store::TPRUCHODY;
using testing_support::bytes_of;
using testing_support::read_bytes;
using testing_support::TempDir;
using testing_support::write_bytes;

const TPRUCHODY kA{1, 7, 3600, 0}, kB{2, 7, 7200, 1}, kC{3, 8, 100, 2};

void write_record(RecordImage& image, int64_t k, const TPRUCHODY& p) {
    image.put(k, p);
}

void append(RecordImage& image, const TPRUCHODY& p) {
    image.append(p);
}

// The descriptors the process holds open.
std::size_t open_descriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// Whether the set still keeps its image of `name`: the file grows by a record
// behind the store's back, which only an image read anew shows.
bool kept(RecordImages& images, const std::string& name) {
    std::vector<uint8_t> bytes = read_bytes(name);
    const int64_t records = static_cast<int64_t>(bytes.size() / TPRUCHODY::size);
    bytes.resize(static_cast<std::size_t>(records + 1) * TPRUCHODY::size);
    write_bytes(name, bytes);
    return images.get(name, TPRUCHODY::size, false).records() <= records;
}

TEST(RecordImages, GatheredChangesReachEachFileInOneWriteAtTheFlush) {
    TempDir dir;
    testing_support::create_with<TPRUCHODY>("pr3r2015", {kA});
    RecordImages images;
    images.set_write_through(false);
    RecordImage& march = images.get("pr3r2015", TPRUCHODY::size, false);
    RecordImage& april = images.get("pr4r2015", TPRUCHODY::size, true);
    ASSERT_EQ(march.records(), 1);
    append(march, kB);
    write_record(march, 0, kC);
    append(march, kA);
    append(april, kB);
    // Nothing on disk yet; the missing file exists, empty.
    EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({kA}));
    EXPECT_EQ(read_bytes("pr4r2015"), std::vector<uint8_t>{});

    const uint64_t march_writes = store::file_io::change_count("pr3r2015");
    images.flush();
    EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({kC, kB, kA}));
    EXPECT_EQ(read_bytes("pr4r2015"), bytes_of<TPRUCHODY>({kB}));
    EXPECT_EQ(store::file_io::change_count("pr3r2015"), march_writes + 1);
}

// A failed flush puts every file back as it was at the last flush, so the
// changes can be written again one at a time: records changed in place get
// their bytes back, appended ones go (a trailing piece they overwrote comes
// back), and a file made since is deleted.
TEST(RecordImages, RevertPutsTheFilesBackAsTheyWereAtTheLastFlush) {
    TempDir dir;
    std::vector<uint8_t> march = bytes_of<TPRUCHODY>({kA, kB});
    march.insert(march.end(), {9, 8, 7});  // a trailing piece
    write_bytes("pr3r2015", march);
    testing_support::create_with<TPRUCHODY>("pr5r2015", {kA});
    RecordImages images;
    images.set_write_through(false);
    RecordImage& may = images.get("pr5r2015", TPRUCHODY::size, false);
    append(may, kB);
    images.flush();
    const std::vector<uint8_t> may_flushed = read_bytes("pr5r2015");

    RecordImage& m = images.get("pr3r2015", TPRUCHODY::size, false);
    write_record(m, 1, kC);
    append(m, kC);
    append(m, kA);
    append(images.get("pr4r2015", TPRUCHODY::size, true), kA);
    append(may, kC);
    images.write_changes();  // as if a later write of the flush had failed
    ASSERT_NE(read_bytes("pr3r2015"), march);

    EXPECT_TRUE(images.revert());
    EXPECT_EQ(read_bytes("pr3r2015"), march);
    EXPECT_EQ(read_bytes("pr5r2015"), may_flushed);
    EXPECT_FALSE(store::exists("pr4r2015"));
    EXPECT_FALSE(kept(images, "pr3r2015"));
    EXPECT_FALSE(kept(images, "pr5r2015"));
}

// A run may skip a flush where nothing waits: a change and a file created
// empty both wait until the next flush or revert; writes at once never do.
TEST(RecordImages, PendingFromAChangeOrANewFileToTheNextFlush) {
    TempDir dir;
    testing_support::create_with<TPRUCHODY>("pr3r2015", {kA});
    RecordImages images;
    images.set_write_through(false);
    RecordImage& march = images.get("pr3r2015", TPRUCHODY::size, false);
    EXPECT_FALSE(images.pending()) << "read only";
    images.get("pr4r2015", TPRUCHODY::size, true);
    EXPECT_TRUE(images.pending()) << "created empty";
    images.flush();
    EXPECT_FALSE(images.pending()) << "flushed";
    append(march, kB);
    EXPECT_TRUE(images.pending()) << "changed";
    images.flush();
    EXPECT_FALSE(images.pending()) << "flushed again";
    append(march, kC);
    EXPECT_TRUE(images.revert());
    EXPECT_FALSE(images.pending()) << "reverted";
    EXPECT_EQ(read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({kA, kB}));
    images.set_write_through(true);
    append(images.get("pr3r2015", TPRUCHODY::size, false), kC);
    images.get("pr5r2015", TPRUCHODY::size, true);
    EXPECT_FALSE(images.pending()) << "written at once";
}

// What a run finds under a file's name when it may create the file: nothing
// (created empty, and deleted again by a revert), a file (read, and kept), or
// something it cannot use (refused as a plain open refuses it).
TEST(RecordImages, CreatingAMissingFileTakesOnlyAFreeName) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* error;  // nullptr: the image is usable
        int64_t records;
        bool exists_after_revert;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, nullptr, 0, false},
        {"a file",
         [] {
             testing_support::create_with<TPRUCHODY>("pr4r2015", {kA, kB});
         },
         nullptr, 2, true},
        {"an empty file", [] { write_bytes("pr4r2015", {}); }, nullptr, 0, true},
        {"a folder", [] { std::filesystem::create_directory("pr4r2015"); }, "Access denied", 0,
         true},
        {"a dangling link", [] { std::filesystem::create_symlink("gone", "pr4r2015"); },
         "File not found", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make();
        RecordImages images;
        images.set_write_through(false);
        try {
            RecordImage& image = images.get("pr4r2015", TPRUCHODY::size, true);
            EXPECT_EQ(c.error, nullptr);
            EXPECT_EQ(image.records(), c.records);
            append(image, kC);
            images.write_changes();
        } catch (const store::IoError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_TRUE(images.revert());
        EXPECT_EQ(std::filesystem::symlink_status("pr4r2015").type() !=
                      std::filesystem::file_type::not_found,
                  c.exists_after_revert);
    }
}

TEST(RecordImages, MoreFilesThanDescriptorsAreAllWritten) {
    TempDir dir;
    const std::size_t before = open_descriptors();
    RecordImages images(2);
    images.set_write_through(false);
    for (int round = 0; round < 3; ++round) {
        for (int month = 1; month <= 5; ++month) {
            RecordImage& f = images.get(store::pass_file_name(month, 2015), TPRUCHODY::size, true);
            append(f, TPRUCHODY{static_cast<uint16_t>(round + 1), 7, month, 0});
            EXPECT_LE(open_descriptors(), before + 2);
        }
        images.flush();
        EXPECT_LE(open_descriptors(), before + 2);
    }
    for (int month = 1; month <= 5; ++month) {
        EXPECT_EQ(read_bytes(store::pass_file_name(month, 2015)),
                  bytes_of<TPRUCHODY>({{1, 7, month, 0}, {2, 7, month, 0}, {3, 7, month, 0}}));
    }
}

// Where events run, other handlers may write the files through the store: an
// image whose file was written is read anew, one whose file was not is kept.
TEST(RecordImages, FilesWrittenWhileEventsRanAreReadAnew) {
    for (bool gathered : {false, true}) {
        SCOPED_TRACE(gathered ? "gathered" : "at once");
        TempDir dir;
        RecordImages images;
        images.set_write_through(!gathered);
        append(images.get("pr3r2015", TPRUCHODY::size, true), kA);
        append(images.get("pr4r2015", TPRUCHODY::size, true), kA);
        images.flush();
        images.before_events();
        store::update_in_place<TPRUCHODY>(
            "pr3r2015",
            [](TPRUCHODY& p) {
                p.OSCIS = 65535;
                return true;
            },
            false);
        const uint64_t generation = images.generation();
        images.after_events();
        EXPECT_NE(images.generation(), generation);
        RecordImage& march = images.get("pr3r2015", TPRUCHODY::size, true);
        EXPECT_EQ(TPRUCHODY::decode(march.record(0)).OSCIS, 65535);
        EXPECT_TRUE(kept(images, "pr4r2015"));

        // Nothing written meanwhile: the images stay.
        images.before_events();
        images.after_events();
        EXPECT_TRUE(kept(images, "pr3r2015"));
        EXPECT_TRUE(kept(images, "pr4r2015"));
    }
}

// Beyond the memory budget the images not used since the last trim go first.
TEST(RecordImages, MemoryBudgetDropsIdleImagesFirst) {
    TempDir dir;
    RecordImages images(16, 64 * 1024);
    images.set_write_through(false);
    std::vector<TPRUCHODY> month(1500, kA);  // 18 KB each
    for (int m = 1; m <= 3; ++m)
        testing_support::create_with(store::pass_file_name(m, 2015), month);
    images.get("pr1r2015", TPRUCHODY::size, false);
    images.get("pr2r2015", TPRUCHODY::size, false);
    images.before_events();
    images.get("pr2r2015", TPRUCHODY::size, false);
    images.get("pr3r2015", TPRUCHODY::size, false);
    const uint64_t all_three = images.generation();
    images.before_events();
    // Within the budget still (nothing forgotten); the next image goes beyond it.
    ASSERT_EQ(images.generation(), all_three);
    testing_support::create_with(store::pass_file_name(4, 2015), month);
    images.get("pr4r2015", TPRUCHODY::size, false);
    images.get("pr2r2015", TPRUCHODY::size, false);
    images.before_events();
    const uint64_t generation = images.generation();
    EXPECT_NE(generation, all_three);
    images.get("pr2r2015", TPRUCHODY::size, false);
    images.get("pr4r2015", TPRUCHODY::size, false);
    EXPECT_EQ(images.generation(), generation);  // the images in use stayed
    EXPECT_TRUE(kept(images, "pr2r2015"));
    EXPECT_TRUE(kept(images, "pr4r2015"));
    EXPECT_FALSE(kept(images, "pr1r2015"));
    EXPECT_FALSE(kept(images, "pr3r2015"));
}

}  // namespace
