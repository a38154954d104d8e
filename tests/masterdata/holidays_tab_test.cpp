// The holidays tab: the save checks, the editor states, and the exact bytes of
// "svatky" after each change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "master_tabs_fixture.h"
#include "masterdata/holiday_rules.h"
#include "masterdata/master_loads.h"
#include "support/file_size_limit.h"
#include "support/record_bytes.h"
#include "support/record_files.h"

namespace {

using masterdata::MSG_HOLIDAY_DAY;
using masterdata::MSG_HOLIDAY_LIMIT;
using masterdata::MSG_HOLIDAY_MONTH;
using masterdata::MSG_HOLIDAY_YEAR;
using store::TSVATEK;
using testing_support::bytes_of;
using testing_support::read_bytes;

// One row of the check table: the three fields as typed, and the message the check should give,
// where an empty refusal means the fields are accepted.
struct HolidayCheckCase {
    const char *day, *month, *year;
    std::string refusal;  // empty: accepted
};

// The table shows the order: the day is checked first, then the month, then the year, and only the
// first failure is reported. So "32", "13", "1999" gives only the day message. The accepted years
// in the table are 0 and values from 2000 to 3000.
TEST(HolidayChecks, DayThenMonthThenYearFirstFailureWins) {
    const HolidayCheckCase cases[] = {
        {"1", "2", "0", ""},
        {"31", "2", "2000", ""},  // the day is not checked against the month
        {"15", "12", "3000", ""},
        {" 7", "1", "2015", ""},  // leading blanks are skipped
        {"1", "1", "1999", MSG_HOLIDAY_YEAR},
        {"1", "1", "3001", MSG_HOLIDAY_YEAR},
        {"1", "1", "-1", MSG_HOLIDAY_YEAR},
        {"1", "1", "", MSG_HOLIDAY_YEAR},
        {"1", "1", "20x5", MSG_HOLIDAY_YEAR},
        {"1", "1", "2015 ", MSG_HOLIDAY_YEAR},  // a trailing blank is no number
        {"0", "1", "0", MSG_HOLIDAY_DAY},
        {"32", "1", "0", MSG_HOLIDAY_DAY},
        {"", "1", "0", MSG_HOLIDAY_DAY},
        {"a", "1", "0", MSG_HOLIDAY_DAY},
        {"32", "13", "1999", MSG_HOLIDAY_DAY},  // the month and year are then not checked
        {"5", "0", "0", MSG_HOLIDAY_MONTH},
        {"5", "13", "0", MSG_HOLIDAY_MONTH},
        {"5", "", "1999", MSG_HOLIDAY_MONTH},
    };
    for (const HolidayCheckCase& c : cases) {
        // The name is passed as "x" because the name is not part of these checks; only the refusal
        // is compared.
        const auto check = masterdata::check_holiday({c.day, c.month, c.year, "x"});
        EXPECT_EQ(check.refusal, c.refusal) << c.day << "/" << c.month << "/" << c.year;
    }
    // An accepted check also returns the record to store, and the name keeps its leading and
    // trailing blanks exactly as typed.
    const auto ok = masterdata::check_holiday({"31", "2", "2000", "  Den "});
    EXPECT_EQ(ok.record, (TSVATEK{31, 2, 2000, "  Den "}));
}

// The editor's controls at one moment, to compare with the state table.
struct EditorState {
    // edits_on is true only when all four edit boxes are enabled (see editor()), so one disabled
    // box makes it false.
    bool edits_on, save_on, delete_on, new_on;
    std::string slot;
    std::vector<std::string> texts;
    // The defaulted comparison covers every field, so one EXPECT_EQ checks the whole editor at
    // once, texts included.
    bool operator==(const EditorState&) const = default;
};

// gtest finds this overload by name and uses it to print a readable state when a comparison fails.
void PrintTo(const EditorState& s, std::ostream* os) {
    *os << "{edits " << s.edits_on << ", save " << s.save_on << ", delete " << s.delete_on
        << ", new " << s.new_on << ", slot " << s.slot << ", texts";
    for (const auto& t : s.texts) *os << " [" << t << "]";
    *os << "}";
}

struct HolidaysFixture : testing_support::MasterTabsFixture {
    // Each control is looked up by its name in the form layout, so these strings must match the
    // names there.
    ui::StringGrid& grid() { return get<ui::StringGrid>("svatkyGrid1"); }
    ui::Edit& day() { return get<ui::Edit>("Editsvatekden"); }
    ui::Edit& month() { return get<ui::Edit>("Editsvatekmes"); }
    ui::Edit& year() { return get<ui::Edit>("Editsvatekrok"); }
    ui::Edit& name() { return get<ui::Edit>("Editsvateknazev"); }
    ui::Label& slot_label() { return get<ui::Label>("Labelsvatek"); }
    ui::Button& save() { return get<ui::Button>("btnsvatekuloz"); }
    ui::Button& remove() { return get<ui::Button>("btnsvateksmaz"); }
    ui::Button& add() { return get<ui::Button>("btnsvateknovy"); }

    EditorState editor() {
        return {day().enabled() && month().enabled() && year().enabled() && name().enabled(),
                save().enabled(),
                remove().enabled(),
                add().enabled(),
                slot_label().caption(),
                {day().text(), month().text(), year().text(), name().text()}};
    }
    // Column 0 holds the slot number counted from 1; columns 1 to 4 hold the day, month, year and
    // name. Row 0 is the title row.
    std::vector<std::string> grid_row(int r) {
        std::vector<std::string> out;
        for (int c = 0; c < 5; ++c) out.push_back(grid().cell(c, r));
        return out;
    }
    // The user types into the editor (what was typed replaces the text).
    void enter(const std::string& d, const std::string& m, const std::string& y,
               const std::string& n) {
        day().type(d);
        month().type(m);
        year().type(y);
        name().type(n);
    }
};

const std::vector<TSVATEK> THREE = {
    {1, 1, 0, "Nový rok"}, {28, 3, 2016, "Velikonoční pondělí"}, {24, 12, 0, "Štědrý den"}};

// At rest only "new" is enabled, the slot label shows "..." and all four boxes are empty.
const EditorState IDLE{false, false, false, true, "...", {"", "", "", ""}};

TEST(HolidaysTab, ShowListsTheFileInOrderAndRestsIdle) {
    HolidaysFixture f;
    // The label is made visible first, so the test shows that opening the tab hides it.
    f.slot_label().set_visible(true);
    f.open_holidays(THREE);
    EXPECT_EQ(f.state.SVATEK, THREE);
    // Four rows: the title row plus one row for each of the three records.
    ASSERT_EQ(f.grid().row_count(), 4);
    EXPECT_EQ(f.grid_row(1), (std::vector<std::string>{"1", "1", "1", "0", "Nový rok"}));
    EXPECT_EQ(f.grid_row(2),
              (std::vector<std::string>{"2", "28", "3", "2016", "Velikonoční pondělí"}));
    EXPECT_EQ(f.grid_row(3), (std::vector<std::string>{"3", "24", "12", "0", "Štědrý den"}));
    EXPECT_EQ(f.editor(), IDLE);
    EXPECT_FALSE(f.slot_label().visible());
}

TEST(HolidaysTab, NewHolidayWithItsDefaultsIsAppended) {
    HolidaysFixture f;
    f.open_holidays(THREE);
    f.add().click();
    // "new" fills in the defaults 1, 2, 0 and an empty name, and sets the slot to the count plus
    // one (3 + 1 = 4). Delete stays off because the record does not exist yet.
    EXPECT_EQ(f.editor(), (EditorState{true, true, false, true, "4", {"1", "2", "0", ""}}));
    EXPECT_EQ(f.state.SVATEK, THREE);  // nothing is added before the save
    f.save().click();

    std::vector<TSVATEK> expected = THREE;
    expected.push_back({1, 2, 0, ""});
    // The whole file is compared byte for byte with the four records written in order.
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(expected));
    EXPECT_EQ(f.state.SVATEK, expected);
    EXPECT_EQ(f.grid().row_count(), 5);
    EXPECT_EQ(f.editor(), IDLE);
    EXPECT_TRUE(f.app.messages.empty());
}

TEST(HolidaysTab, ChangedHolidayKeepsItsSlotAndItsBlanks) {
    HolidaysFixture f;
    f.open_holidays(THREE);
    // click_cell takes the row first: row 2 holds slot 2, the Easter Monday record.
    f.grid().click_cell(2, 3);
    EXPECT_EQ(
        f.editor(),
        (EditorState{true, true, true, true, "2", {"28", "3", "2016", "Velikonoční pondělí"}}));
    f.enter("17", "4", "2017", "  Velikonoční pondělí ");
    f.save().click();

    const std::vector<TSVATEK> expected = {
        THREE[0], {17, 4, 2017, "  Velikonoční pondělí "}, THREE[2]};
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(expected));
    EXPECT_EQ(f.editor(), IDLE);
}

TEST(HolidaysTab, NameIsCutToThirtyBytesAfterAWholeLetter) {
    HolidaysFixture f;
    f.open_holidays(THREE);
    f.add().click();
    // 29 bytes, then "č" (two bytes): the cut leaves the letter out.
    f.enter("6", "7", "0", std::string(29, 'a') + "čb");
    f.save().click();

    const std::vector<uint8_t> bytes = read_bytes(store::FSVATKY);
    ASSERT_EQ(bytes.size(), 4 * TSVATEK::size);
    const uint8_t* rec = bytes.data() + 3 * TSVATEK::size;
    // In the fourth record, byte 12 holds the name length and the 30 bytes after it hold the text,
    // padded with a zero.
    EXPECT_EQ(rec[12], 29);  // the length byte
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec + 13), 30),
              std::string(29, 'a') + '\0');
    EXPECT_EQ(f.state.SVATEK[3].NAZEV, std::string(29, 'a'));
}

TEST(HolidaysTab, DeleteAsksNothingAndMovesLaterHolidaysUp) {
    HolidaysFixture f;
    f.open_holidays(THREE);
    f.grid().click_cell(1, 1);
    // Delete works on the loaded slot, so text typed into the editor does not matter.
    f.name().type("whatever the editor shows");
    f.remove().click();

    const std::vector<TSVATEK> expected = {THREE[1], THREE[2]};
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(expected));
    EXPECT_TRUE(f.app.messages.empty());
    // The later records move up one slot, and their numbers in column 0 drop by one.
    EXPECT_EQ(f.grid_row(1),
              (std::vector<std::string>{"1", "28", "3", "2016", "Velikonoční pondělí"}));
    EXPECT_EQ(f.grid_row(2), (std::vector<std::string>{"2", "24", "12", "0", "Štědrý den"}));
    EXPECT_EQ(f.editor(), IDLE);
}

TEST(HolidaysTab, SortedGridStillLoadsTheHolidayOfTheRow) {
    HolidaysFixture f;
    f.open_holidays({{2, 1, 0, "B"}, {10, 1, 0, "C"}, {1, 1, 0, "a"}});
    // Sorting by column 1 compares text, so the rows read 1, 10, 2. Row 1 is now slot 3 and row 2
    // is slot 2.
    f.grid().click_title(1);  // by text: 1, 10, 2
    EXPECT_EQ(f.grid_row(2), (std::vector<std::string>{"2", "10", "1", "0", "C"}));
    // Rows and slots differ here, so only column 0 finds the right holiday.
    f.grid().click_cell(1, 2);
    // Row 1 holds "a", which is slot 3 in the file.
    EXPECT_EQ(f.slot_label().caption(), "3");
    EXPECT_EQ(f.name().text(), "a");

    f.grid().click_title(4);  // names ignoring case: a, B, C
    f.grid().click_title(4);  // again: reversed
    EXPECT_EQ(f.grid().cell(4, 1), "C");
    f.grid().click_cell(1, 1);
    EXPECT_EQ(f.slot_label().caption(), "2");
    // After the reversed name sort, row 2 holds "B", which is slot 1 in the file.
    f.grid().set_current(1, 2);
    f.grid().enter();  // focus entering loads the current row as well
    EXPECT_EQ(f.slot_label().caption(), "1");
    EXPECT_EQ(f.name().text(), "B");
    f.name().type("b2");
    f.save().click();
    // The save writes to slot 1 only; the other records keep their file order.
    EXPECT_EQ(f.state.SVATEK,
              (std::vector<TSVATEK>{{2, 1, 0, "b2"}, {10, 1, 0, "C"}, {1, 1, 0, "a"}}));
    EXPECT_EQ(f.grid().cell(4, 1), "b2");  // the reload lists the file order again
}

TEST(HolidaysTab, DeletingTheOnlyHolidayLeavesAnEmptyFileAndAGridOfTitles) {
    HolidaysFixture f;
    f.open_holidays({{1, 1, 0, "Nový rok"}});
    f.grid().click_cell(1, 1);
    f.remove().click();
    // Removing the only record leaves a file of zero bytes, not a missing one.
    EXPECT_TRUE(read_bytes(store::FSVATKY).empty());
    EXPECT_EQ(f.grid().row_count(), 1);
    // Entering the empty grid and clicking its title row must load nothing and report no error.
    f.grid().enter();
    f.grid().click_cell(0, 1);
    EXPECT_EQ(f.editor(), IDLE);
    EXPECT_TRUE(f.app.errors.empty());
}

TEST(HolidaysTab, RefusedSaveChangesNothing) {
    HolidaysFixture f;
    f.open_holidays(THREE);
    f.grid().click_cell(3, 1);
    // The day, month and year are all wrong, but only the day message is expected, because the day
    // is checked first.
    f.enter("32", "13", "1999", "Silvestr");
    const EditorState typed = f.editor();
    f.save().click();
    EXPECT_EQ(f.app.messages, std::vector<std::string>{MSG_HOLIDAY_DAY});
    // A refused save keeps what was typed, so the user can correct it in place.
    EXPECT_EQ(f.editor(), typed);
    EXPECT_EQ(f.state.SVATEK, THREE);
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(THREE));

    // Corrected, it saves.
    f.enter("31", "12", "0", "Silvestr");
    f.save().click();
    EXPECT_EQ(f.state.SVATEK[2], (TSVATEK{31, 12, 0, "Silvestr"}));
}

// A file longer than the table: its first 100 are kept, the user is told once
// a run, and the file stays as it is until a change rewrites it from the table.
TEST(HolidaysTab, LongerFileKeepsTheFirstHundredAndTellsOnce) {
    HolidaysFixture f;
    std::vector<TSVATEK> many;
    // The days run 1 to 28 and the months 1 to 12, so every record passes the checks. The name is
    // the record's number, which makes it easy to see which records were kept.
    for (int i = 1; i <= 120; ++i) many.push_back({i % 28 + 1, i % 12 + 1, 0, std::to_string(i)});
    f.open_holidays(many);
    const std::vector<std::string> told = {
        masterdata::cut_file_message(store::FSVATKY, store::MAXSVATKY)};
    EXPECT_EQ(f.app.messages, told);
    EXPECT_EQ(f.state.POCSVATKU(), 100);
    EXPECT_EQ(f.grid().row_count(), 101);
    EXPECT_EQ(f.grid().cell(4, 100), "100");
    // Loading the file does not rewrite it, so all 120 records are still on disk.
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(many));
    // open_holidays writes the same 120 records again and shows the page. The message is not
    // repeated within the same run.
    f.open_holidays(many);  // shown again: not told again
    EXPECT_EQ(f.app.messages, told);
    f.add().click();
    // At 100 records "new" is refused with the limit message and the editor stays idle.
    EXPECT_EQ(f.app.messages.back(), MSG_HOLIDAY_LIMIT);
    EXPECT_EQ(f.editor(), IDLE);

    // Changing one of them rewrites the file from the table.
    f.grid().click_cell(100, 1);
    f.name().type("last");
    f.save().click();
    many.resize(100);
    many.back().NAZEV = "last";
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(many));

    // Exactly 100 is the limit too; 99 still takes one more.
    many.resize(99);
    f.open_holidays(many);
    f.add().click();
    f.save().click();
    EXPECT_EQ(f.state.POCSVATKU(), 100);
    f.app.messages.clear();
    f.add().click();
    EXPECT_EQ(f.app.messages, std::vector<std::string>{MSG_HOLIDAY_LIMIT});
}

// A gibibyte of holidays (sparse zeros) gives a grid of the first 100.
TEST(HolidaysTab, GibibyteFileGivesTheFirstHundred) {
    HolidaysFixture f;
    testing_support::write_bytes(store::FSVATKY, {});
    // resize_file extends the empty file with zeros, so each record reads as day 0 and an empty
    // name.
    std::filesystem::resize_file(store::FSVATKY, uintmax_t{1} << 30);
    f.show_page(testing_support::HOLIDAYS_PAGE);
    EXPECT_EQ(f.app.messages, std::vector<std::string>{
                                  masterdata::cut_file_message(store::FSVATKY, store::MAXSVATKY)});
    EXPECT_EQ(f.grid().row_count(), 101);
    EXPECT_EQ(f.grid().cell(1, 100), "0");
    // Nothing rewrites the file, so its size stays at one gibibyte.
    EXPECT_EQ(std::filesystem::file_size(store::FSVATKY), uintmax_t{1} << 30);
}

TEST(HolidaysTab, FailedRewriteLeavesTheFileAndTheTableWhole) {
    HolidaysFixture f;
    f.open_holidays(THREE);
    f.grid().click_cell(1, 1);
    f.name().type("Nový rok 2016");
    {
        // The limit lasts only inside this block. Three records make 132 bytes, which is more than
        // the 100 allowed, so the rewrite fails.
        testing_support::FileSizeLimit limit(100);  // the 132 bytes do not fit
        f.save().click();
    }
    // The failure is reported as an error naming the file. The file on disk, the table and the
    // editor all stay as they were.
    EXPECT_EQ(f.app.errors, std::vector<std::string>{"Disk full: svatky"});
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(THREE));
    EXPECT_EQ(f.state.SVATEK, THREE);
    EXPECT_EQ(f.name().text(), "Nový rok 2016");  // the entry is still there to save again
    // Once the limit is gone, the same entry saves without being typed again.
    f.save().click();
    EXPECT_EQ(f.state.SVATEK[0].NAZEV, "Nový rok 2016");
}

}  // namespace
