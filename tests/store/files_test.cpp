/*
 * Tests the names of monthly pass files and yearly session files, how the shape-only search of the
 * working directory matches them, and how the pass and session searches narrow that search down to
 * names that parse. Marker files are tested too: how they are detected, created and removed. Each
 * fixture works in its own temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "store/files.h"
#include "store/io_error.h"
#include "support/temp_dir.h"

namespace {

using testing_support::read_text;
using testing_support::TempDir;
using testing_support::write_text;

// Search results are compared after sorting, so the order of the directory listing does not
// matter.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The name is "pr" or "se", then the month or the personal number, then "r" and the year.
TEST(FileNames, NumbersAreDecimalWithoutLeadingZeros) {
    EXPECT_EQ(store::pass_file_name(3, 2015), "pr3r2015");
    EXPECT_EQ(store::pass_file_name(12, 2015), "pr12r2015");
    EXPECT_EQ(store::session_file_name(7, 2016), "se7r2016");
    EXPECT_EQ(store::session_file_name(65530, 2016), "se65530r2016");
}

TEST(FileNames, OnlyTheExactFormParses) {
    struct Case {
        const char* name;
        bool pass_ok;
        int month;
        bool session_ok;
        int oscis;
    };
    // A name parses only with a month from 1 to 12 or a personal number from 1 to 65535, with no
    // leading zero or sign, then "r" and a four-digit year that does not start with 0, and nothing
    // after it.
    const Case cases[] = {
        {"pr3r2015", true, 3, false, 0},      {"pr12r2015", true, 12, false, 0},
        {"pr13r2015", false, 0, false, 0},    {"pr0r2015", false, 0, false, 0},
        {"pr03r2015", false, 0, false, 0},    {"pr3r15", false, 0, false, 0},
        {"pr3r20150", false, 0, false, 0},    {"pr3r0215", false, 0, false, 0},
        {"prr2015", false, 0, false, 0},      {"printer.txt", false, 0, false, 0},
        {"pracovnici", false, 0, false, 0},   {"pr3r2015.bak", false, 0, false, 0},
        {"se1r2015", false, 0, true, 1},      {"se65535r2015", false, 0, true, 65535},
        {"se65536r2015", false, 0, false, 0}, {"se0r2015", false, 0, false, 0},
        {"se01r2015", false, 0, false, 0},    {"se+1r2015", false, 0, false, 0},
        {"se1rx", false, 0, false, 0},        {"se1r2015r", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both parsers try every name; their outputs start at -1 and are checked only when the
        // parse succeeds.
        int number = -1, year = -1;
        EXPECT_EQ(store::parse_pass_file_name(c.name, number, year), c.pass_ok);
        if (c.pass_ok) {
            EXPECT_EQ(number, c.month);
            EXPECT_EQ(year, 2015);
        }
        EXPECT_EQ(store::parse_session_file_name(c.name, number, year), c.session_ok);
        if (c.session_ok) {
            EXPECT_EQ(number, c.oscis);
        }
    }
}

class Masks : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* n :
             {"se1r2015", "se1r2016", "se12r2015", "se123r2015", "se01r2015", "se1rx", "pr3r2015",
              "pr12r2015", "pr13r2015", "printer.txt", "pracovnici", "prr2015"})
            write_text(n, "");
        std::filesystem::create_directory("pr5r2014");  // any kind of entry counts
    }
    TempDir dir_;
};

TEST_F(Masks, RawMaskMatchesEveryNameOfThatShape) {
    // The raw mask matches by shape alone, so it also returns printer.txt, prr2015, pr13r2015 and
    // the folder; a plain name that is absent gives an empty list.
    EXPECT_EQ(sorted(store::search("pr*r*")),
              (std::vector<std::string>{"pr12r2015", "pr13r2015", "pr3r2015", "pr5r2014",
                                        "printer.txt", "prr2015"}));
    EXPECT_EQ(sorted(store::search("se1r*")),
              (std::vector<std::string>{"se1r2015", "se1r2016", "se1rx"}));
    EXPECT_EQ(store::search("nocnien.cfg"), std::vector<std::string>{});
}

TEST_F(Masks, PassAndSessionSearchesKeepOnlyTheExactForm) {
    // The pass search drops the names that fail to parse but keeps the folder pr5r2014; the
    // session search drops se01r2015 and se1rx.
    EXPECT_EQ(sorted(store::search_pass_files()),
              (std::vector<std::string>{"pr12r2015", "pr3r2015", "pr5r2014"}));
    EXPECT_EQ(sorted(store::search_session_files()),
              (std::vector<std::string>{"se123r2015", "se12r2015", "se1r2015", "se1r2016"}));
    // The personal number must match whole, so for 1 neither se12r2015 nor se123r2015 is returned.
    EXPECT_EQ(sorted(store::search_session_files_of(1)),
              (std::vector<std::string>{"se1r2015", "se1r2016"}));
    EXPECT_EQ(store::search_session_files_of(12), std::vector<std::string>{"se12r2015"});
    EXPECT_EQ(store::search_session_files_of(2), std::vector<std::string>{});
}

TEST(Markers, ADirectoryOfTheNameCountsAsPresent) {
    TempDir dir;
    EXPECT_FALSE(store::exists(store::FNOCNI));
    std::filesystem::create_directory(store::FNOCNI);
    EXPECT_TRUE(store::exists(store::FNOCNI));
    // An empty name never counts as present.
    EXPECT_FALSE(store::exists(""));
}

TEST(Markers, CreateTruncatesAndDeleteIgnoresItsResult) {
    TempDir dir;
    write_text(store::FDISPRES, "old content");
    // Creating a marker over an existing file leaves that file at zero bytes.
    store::create_marker(store::FDISPRES);
    EXPECT_TRUE(store::exists(store::FDISPRES));
    EXPECT_EQ(read_text(store::FDISPRES), "");

    store::delete_file(store::FDISPRES);
    EXPECT_FALSE(store::exists(store::FDISPRES));
    store::delete_file(store::FDISPRES);  // already gone: no failure

    std::filesystem::create_directory(store::FNOCNI);
    store::delete_file(store::FNOCNI);  // a directory is no file: it stays
    EXPECT_TRUE(store::exists(store::FNOCNI));
}

TEST(Markers, CreatingOverADirectoryFails) {
    TempDir dir;
    std::filesystem::create_directory(store::FNOCNI);
    try {
        // A directory of that name cannot be opened as a file, so creating the marker throws an
        // IoError that names it.
        store::create_marker(store::FNOCNI);
        ADD_FAILURE() << "no failure";
    } catch (const store::IoError& e) {
        EXPECT_STREQ(e.what(), "Access denied");
        EXPECT_EQ(e.file(), store::FNOCNI);
    }
}

}  // namespace
