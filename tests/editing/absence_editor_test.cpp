// The whole-day absence editor: the exact records its save and delete leave
// in "nepritomnosti", for the shown employee only.
#include <gtest/gtest.h>

#include <functional>

#include "editing_fixture.h"
#include "support/record_files.h"

namespace {

using editing_test::EditingFixture;
using editing_test::Row;
using eval_test::absence;
using store::TABSENCE;
using testing_support::bytes_of;
using testing_support::read_bytes;

// An all-zero record: the save treats a slot as free by its personal number alone, so this one is
// free.
const TABSENCE FREE{};
// An absence of employee 3 (the second in the fixture's list) on 5 March 2015 with code 1. The
// cases use it to show that records of an employee who is not shown stay as they were.
const TABSENCE PETR_5TH = absence(5, 3, 2015, 3, 1);

// The absence file's records before the edit, the user steps run on the tab, and the exact records
// expected afterwards.
struct SaveCase {
    const char* name;
    std::vector<TABSENCE> before;
    std::function<void(EditingFixture&)> edit;
    std::vector<TABSENCE> after;
};

// Makes gtest print the case's name instead of dumping the struct's bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

const SaveCase SAVE_CASES[] = {
    {"NewAbsenceIsAppended",
     {PETR_5TH},
     [](auto& f) { f.add_absence("09.03.2015", 0); },
     {PETR_5TH, absence(9, 3, 2015, 12, 1)}},
    // A slot is free by its personal number alone, whoever left it.
    {"NewAbsenceFillsTheFirstFreeSlot",
     {PETR_5TH, absence(4, 2, 2014, 0, 1), FREE},
     [](auto& f) { f.add_absence("09.03.2015", 0); },
     {PETR_5TH, absence(9, 3, 2015, 12, 1), FREE}},
    {"UnpaidIsCodeTwo",
     {},
     [](auto& f) { f.add_absence("09.03.2015", 1); },
     {absence(9, 3, 2015, 12, 2)}},
    {"TypeChangeRewritesOnlyTheCode",
     {PETR_5TH, absence(9, 3, 2015, 12, 1), FREE},
     [](auto& f) {
         // The absence already stored is loaded by the click. Type item 1 stands for code 2, so
         // only the code field of that record changes on save.
         f.click("09.03.2015");
         f.combo("deditabtyp").choose(1);
         f.button("deditabbtnuloz").click();
     },
     {PETR_5TH, absence(9, 3, 2015, 12, 2), FREE}},
    {"DeletedAbsenceIsReusedForAnotherEmployee",
     {absence(9, 3, 2015, 12, 1), PETR_5TH},
     [](auto& f) {
         // The delete frees the first slot. Choosing employee 1 (personal number 3) then stores 11
         // March with code 2 in that freed slot, ahead of PETR_5TH.
         f.click("09.03.2015");
         f.button("deditabbtnsmaz").click();
         f.employees().choose(1);
         f.add_absence("11.03.2015", 1);
     },
     {absence(11, 3, 2015, 3, 2), PETR_5TH}},
    {"DeleteLeavesTheOtherEmployeeOfThatDay",
     {absence(5, 3, 2015, 12, 2), PETR_5TH},
     [](auto& f) {
         // The grid shows employee 12, so the click loads only that employee's record of 5 March;
         // employee 3's record of the same day stays untouched.
         f.click("05.03.2015");
         f.button("deditabbtnsmaz").click();
     },
     {FREE, PETR_5TH}},
    // Two records of one employee and day, written by other means: the grid
    // shows the later, the save and the delete act on the first only.
    {"TwoRecordsOfOneDaySaveOverTheFirst",
     {absence(9, 3, 2015, 12, 1), absence(9, 3, 2015, 12, 1)},
     [](auto& f) {
         f.click("09.03.2015");
         f.combo("deditabtyp").choose(1);
         f.button("deditabbtnuloz").click();
     },
     {absence(9, 3, 2015, 12, 2), absence(9, 3, 2015, 12, 1)}},
    {"TwoRecordsOfOneDayDeleteTheFirst",
     {absence(9, 3, 2015, 12, 1), absence(9, 3, 2015, 12, 2)},
     [](auto& f) {
         f.click("09.03.2015");
         f.button("deditabbtnsmaz").click();
     },
     {FREE, absence(9, 3, 2015, 12, 2)}},
    {"DeleteOfAnAbsenceNoLongerStoredChangesNothing",
     {absence(9, 3, 2015, 12, 1)},
     [](auto& f) {
         f.click("09.03.2015");
         // The file is rewritten between the click and the delete, so the clicked absence is gone.
         // The delete finds no matching record and writes nothing.
         testing_support::create_with<TABSENCE>(store::FABSENCE, {PETR_5TH});
         f.button("deditabbtnsmaz").click();
     },
     {PETR_5TH}},
};

class AbsenceSaves : public testing::TestWithParam<SaveCase> {};

// Every case ends the same way: no error dialog, a disabled save button and an empty day label,
// which shows that the grid was rebuilt and the editors were cleared.
TEST_P(AbsenceSaves, LeaveTheseRecords) {
    const SaveCase& c = GetParam();
    EditingFixture f;
    testing_support::create_with(store::FABSENCE, c.before);
    // With nothing remembered, the tab shows the first employee (personal number 12) and the
    // clock's month, March 2015.
    f.tab->TabSheet3Show();
    c.edit(f);
    // Compares whole bytes, so any pad or trailing byte changed by a write shows up.
    EXPECT_EQ(read_bytes(store::FABSENCE), bytes_of(c.after));
    EXPECT_TRUE(f.app.errors.empty());
    EXPECT_FALSE(f.button("deditabbtnuloz").enabled());
    EXPECT_EQ(f.day_label().caption(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, AbsenceSaves, testing::ValuesIn(SAVE_CASES),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(AbsenceEditor, SavedAbsenceIsListedAndLoadsItsType) {
    EditingFixture f;
    f.tab->TabSheet3Show();
    f.add_absence("09.03.2015", 1);
    // One 16-byte record: day 9, month 3, year 0x07DF (2015) as little-endian 16-bit values, a
    // zero pad, personal number 12 in 32 bits, code 2 for the unpaid item, a zero pad.
    EXPECT_EQ(read_bytes(store::FABSENCE),
              (std::vector<uint8_t>{9, 0, 3, 0, 0xDF, 7, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(f.rows_of("09.03.2015"),
              (std::vector<Row>{{"Pondělí", "09.03.2015", "Absence:", "Neplacená", "", "", ""}}));
    // The click reads the type back from the row's text, and the day label takes the date's part
    // before the first dot.
    f.click("09.03.2015");
    EXPECT_EQ(f.combo("deditabtyp").text(), "Neplacená");
    EXPECT_EQ(f.day_label().caption(), "09");
}

}  // namespace
