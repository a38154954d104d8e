// A failing save or delete: the error dialog shows the failure, the file keeps
// what was written before it, and the grid and the editors stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editing_fixture.h"
#include "support/file_size_limit.h"
#include "support/record_files.h"

namespace {

using editing_test::EditingFixture;
using editing_test::Row;
using eval_test::absence;
using eval_test::session;
using testing_support::read_bytes;
namespace fs = std::filesystem;

// Includes the title row, so a changed header would show up too.
std::vector<Row> all_rows(EditingFixture& f) {
    std::vector<Row> out;
    for (int r = 0; r < f.grid().row_count(); ++r) out.push_back(f.row(r));
    return out;
}

// The clicked day, the steps run after the click, the button pressed, the one expected error, and
// optionally a file with its expected bytes.
struct FailureCase {
    const char* name;
    std::string date;                              // the row clicked
    std::function<void(EditingFixture&)> prepare;  // after the click
    std::string button;
    std::string error;
    std::string file;
    std::vector<uint8_t> file_after;
    // By default the room for exactly one session record, so the file of one session cannot grow
    // by another.
    rlim_t size_limit = store::TSEANCE::size;  // bytes any file may reach
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const store::TSEANCE ON_9TH = session(9, 3, {"06:00", 0, "14:00", 0});

std::vector<uint8_t> session_bytes() {
    return testing_support::bytes_of(std::vector<store::TSEANCE>{ON_9TH});
}

void new_session(EditingFixture& f) {
    f.button("deditbtnnovy").click();
}

const FailureCase FAILURE_CASES[] = {
    // There is no room for one more record: nothing is written.
    {"SessionAppendFails", "10.03.2015", new_session, "deditbtnuloz", "Disk full: se12r2015",
     "se12r2015", session_bytes()},
    // The missing file is created before the record fails to fit.
    {"SessionFileCreatedThenAppendFails",
     "10.03.2015",
     [](auto& f) {
         // With a limit of 0, the save creates the file empty and then fails to write the record,
         // so the expected bytes are empty.
         fs::remove("se12r2015");
         new_session(f);
     },
     "deditbtnuloz",
     "Disk full: se12r2015",
     "se12r2015",
     {},
     0},
    {"SessionDeleteOnAnUnreadableFile",
     "09.03.2015",
     [](auto&) {
         // A directory in place of the file makes the delete fail on open; the file name is empty,
         // so no bytes are checked.
         fs::remove("se12r2015");
         fs::create_directory("se12r2015");
     },
     "deditbtnsmaz",
     "Access denied: se12r2015",
     "",
     {}},
    {"AbsenceSaveWithoutTheAbsenceFile",
     "10.03.2015",
     [](auto& f) {
         // The new absence is started without the file, so the save reaches the error when it
         // opens the file.
         fs::remove(store::FABSENCE);
         f.button("deditabbtnnovy").click();
     },
     "deditabbtnuloz",
     "File not found: nepritomnosti",
     "",
     {}},
    {"AbsenceDeleteWithoutTheAbsenceFile",
     "11.03.2015",
     [](auto&) { fs::remove(store::FABSENCE); },
     "deditabbtnsmaz",
     "File not found: nepritomnosti",
     "",
     {}},
};

class EditFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(EditFailures, ReachTheErrorDialogAndRebuildNothing) {
    const FailureCase& c = GetParam();
    EditingFixture f;
    EditingFixture::store_sessions(12, 2015, {ON_9TH});
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {absence(11, 3, 2015, 12, 1)});
    f.tab->TabSheet3Show();
    f.click(c.date);
    c.prepare(f);
    // Snapshots the grid and day label just before the press; the failure must leave both as they
    // were.
    const std::vector<Row> rows = all_rows(f);
    const std::string day = f.day_label().caption();
    {
        // The size limit applies only inside this block, and the busy cursor set here must be back
        // to normal after the error.
        testing_support::FileSizeLimit limit(c.size_limit);
        f.app.set_cursor(ui::Cursor::Busy);
        f.button(c.button).click();
    }
    EXPECT_EQ(f.app.errors, std::vector<std::string>{c.error});
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    if (!c.file.empty()) {
        EXPECT_EQ(read_bytes(c.file), c.file_after);
    }
    EXPECT_EQ(all_rows(f), rows);
    EXPECT_EQ(f.day_label().caption(), day);
    // The button stays enabled because the failing handler does not reset the editors.
    EXPECT_TRUE(f.button(c.button).enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditFailures, testing::ValuesIn(FAILURE_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
