// The store's count of each file's writes.
#include "store/file_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "store/state.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using store::TPRUCHODY;
using testing_support::TempDir;

// Pass records: kA fills the file made below, and kB and kC are appended by the cases.
const TPRUCHODY kA{1, 7, 3600, 0}, kB{2, 7, 7200, 1}, kC{3, 8, 100, 2};

// Other code keeps the content of a file in memory only as long as the
// store's count of that file's writes stays the same, so every write path
// must count, and reading must not.
TEST(ChangeCounter, EveryStoreWriteCountsAndReadingDoesNot) {
    TempDir dir;
    testing_support::create_with<TPRUCHODY>("pr3r2015", {kA});
    // A single all-zero record, which gives the free-slot insert a slot to reuse.
    testing_support::create_with<store::TSEANCE>("se7r2015", {{}});
    struct Case {
        const char* what;
        std::string name;
        std::function<void()> act;
        bool counts;
    };
    store::State state;
    // The employee table that the master rewrite writes out.
    state.replace_employees({{"Novák Jan", 7, ""}});
    const std::vector<Case> cases = {
        {"create", "pr4r2015", [] { testing_support::create_with<TPRUCHODY>("pr4r2015", {}); },
         true},
        {"append", "pr3r2015", [] { store::append("pr3r2015", kB); }, true},
        {"update in place", "pr3r2015",
         [] {
             // Raising KODKL makes a real change to the record; true stops after the first match.
             store::update_in_place<TPRUCHODY>(
                 "pr3r2015", [](TPRUCHODY& p) { return ++p.KODKL > 0; }, true);
         },
         true},
        {"free-slot insert", "se7r2015",
         [] {
             // The predicate matches nothing, so the new record goes into the free slot.
             store::free_slot_insert<store::TSEANCE>(
                 "se7r2015", [](store::TSEANCE&) { return false; }, {1, 1, 480, 0, 0, 0});
         },
         true},
        {"master rewrite", store::FPRACOVNICI, [&] { store::rewrite_stored_employees(state); },
         true},
        {"holidays rewrite", store::FSVATKY, [&] { store::rewrite_holidays(state); }, true},
        {"norm rewrite", store::FNORMA, [&] { store::rewrite_norm(state); }, true},
        {"marker", store::FNOCNI, [] { store::create_marker(store::FNOCNI); }, true},
        {"deletion", store::FNOCNI, [] { store::delete_file(store::FNOCNI); }, true},
        {"a missing file made", "se8r2015", [] { store::ensure_exists("se8r2015"); }, true},
        {"text file", store::FTERMINAL,
         [] { store::write_text_file(store::FTERMINAL, "termarvin\n\n\n"); }, true},
        {"a name with the folder", "pr3r2015", [] { store::append("./pr3r2015", kC); }, true},
        {"read all", "pr3r2015", [] { store::read_all<TPRUCHODY>("pr3r2015"); }, false},
        {"an update that changes nothing", "pr3r2015",
         [] {
             store::update_in_place<TPRUCHODY>(
                 "pr3r2015", [](TPRUCHODY&) { return false; }, false);
         },
         false},
        {"search and exists", "pr3r2015",
         [] {
             store::search_pass_files();
             store::exists("pr3r2015");
         },
         false},
    };
    // The cases run in order on the same files, so each one sees what the earlier ones did: the
    // deletion removes the marker made just before it, and "./pr3r2015" must raise the count kept
    // for "pr3r2015".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the file's own count and the total are taken before the act, and the checks look
        // only at whether they rose, not by how much.
        const uint64_t before = store::file_io::change_count(c.name);
        const uint64_t total = store::file_io::change_total();
        c.act();
        EXPECT_EQ(store::file_io::change_count(c.name) > before, c.counts);
        EXPECT_EQ(store::file_io::change_total() > total, c.counts);
    }
}

}  // namespace
