// The employees tab: name order, the editor states, the save checks, the
// placeholder of "Nový", and the exact bytes of the employee file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "masterdata/employee_delete.h"
#include "masterdata/employee_rules.h"
#include "masterdata/employees_fixture.h"
#include "masterdata/employees_tab.h"
#include "masterdata/master_loads.h"
#include "support/file_size_limit.h"
#include "support/record_bytes.h"
#include "support/record_files.h"

namespace {

using masterdata::MSG_NAME_EMPTY;
using masterdata::MSG_NUMBER_EXISTS;
using masterdata::MSG_NUMBER_RANGE;
using testing_support::employee;
using testing_support::EmployeesFixture;

// Names in table order, compared against the expected name order and the list items.
std::vector<std::string> names(const std::vector<store::TZAM>& zam) {
    std::vector<std::string> out;
    for (const auto& z : zam) out.push_back(z.JMENO);
    return out;
}

// The table as the tab sorts it after a load.
std::vector<store::TZAM> sorted_by_name(std::vector<store::TZAM> zam) {
    // A fresh State sorted with the same comparison the tab uses, so these tests check the order
    // without opening any window.
    store::State s;
    s.replace_employees(std::move(zam));
    s.sort_employees(masterdata::name_after);
    return s.employees();
}

// The editor's controls at one moment, to compare with the state tables.
struct EditorState {
    // Enabled flags of the name edit, number edit, save and delete buttons and the delete box, the
    // box's check mark, New, and the slot caption.
    bool name_on, number_on, save_on, delete_on, box_on, box_checked, new_on;
    std::string slot;
    bool operator==(const EditorState&) const = default;
};

// Reads the controls in the order of EditorState's fields, so a brace-initialised expectation
// lines up field by field.
EditorState editor(EmployeesFixture& f) {
    return {f.name_edit().enabled(),     f.number_edit().enabled(),  f.save_button().enabled(),
            f.delete_button().enabled(), f.allow_delete().enabled(), f.allow_delete().checked(),
            f.new_button().enabled(),    f.slot_label().caption()};
}

// GoogleTest calls this to print an EditorState when an EXPECT_EQ on two of them fails.
void PrintTo(const EditorState& s, std::ostream* os) {
    *os << "{name " << s.name_on << ", number " << s.number_on << ", save " << s.save_on
        << ", delete " << s.delete_on << ", box " << s.box_on << "/" << s.box_checked << ", new "
        << s.new_on << ", slot " << s.slot << "}";
}

// Editor at rest: only New is enabled, nothing is checked, and the slot caption shows "...".
const EditorState REST{false, false, false, false, false, false, true, "..."};

// Names are compared byte by byte, so upper-case ASCII sorts before lower-case, and names starting
// with a UTF-8 letter of two bytes sort after every ASCII name, since the lead byte is above 0x7F.
TEST(EmployeesSort, ExchangeSortOnBytes) {
    // Čermák and Šťastný begin with two-byte letters and sort after Zeman;
    // a name that begins another is the smaller.
    const std::vector<store::TZAM> zam =
        sorted_by_name({employee("Zeman", 1), employee("Čermák", 2), employee("Adamec", 3),
                        employee("Adam", 4), employee("Šťastný", 5), employee("adam", 6)});
    EXPECT_EQ(names(zam),
              (std::vector<std::string>{"Adam", "Adamec", "Zeman", "adam", "Čermák", "Šťastný"}));
}

// Equal names are not kept in input order: the pairwise exchanges leave B 2 in the second slot and
// B 1 in the third.
TEST(EmployeesSort, EqualNamesEndWhereTheExchangeLoopPutsThem) {
    // A stable sort would keep 1 before 2; the exchange sort swaps "A" past both.
    const std::vector<store::TZAM> zam =
        sorted_by_name({employee("B", 1), employee("B", 2), employee("A", 3)});
    ASSERT_EQ(names(zam), (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(zam[1].OSCIS, 2);
    EXPECT_EQ(zam[2].OSCIS, 1);
}

// The proposal is the highest number plus one, kept in 16 bits. An empty table gives 1, and 65535
// wraps to 0 even when smaller numbers are present.
TEST(EmployeesProposal, HighestPlusOneIn16Bits) {
    struct Case {
        std::vector<uint16_t> numbers;
        uint16_t proposal;
    };
    for (const Case& c :
         std::vector<Case>{{{}, 1}, {{5, 12, 3}, 13}, {{65530}, 65531}, {{65535, 2}, 0}}) {
        std::vector<store::TZAM> zam;
        for (uint16_t n : c.numbers) zam.push_back(employee("X", n));
        EXPECT_EQ(masterdata::proposed_number(zam), c.proposal) << c.numbers.size();
    }
}

// The grid holds a title row plus one row per employee, in table order; the tab starts at rest,
// with the employee limit of 500 shown in its label.
TEST(EmployeesTab, ShowLoadsSortsAndFillsListAndGrid) {
    EmployeesFixture f;
    f.open({employee("Zeman Petr", 7, "Sklad"), employee("Čermák Jan", 3),
            employee("Adam Eva", 12, "Kancelář")});

    EXPECT_EQ(f.list().items(), (std::vector<std::string>{"Adam Eva", "Zeman Petr", "Čermák Jan"}));
    EXPECT_EQ(names(f.state.employees()), f.list().items());
    const auto& g = f.grid();
    ASSERT_EQ(g.row_count(), 4);
    const std::vector<std::vector<std::string>> rows{{"1", "Adam Eva", "12", "Kancelář", "1"},
                                                     {"2", "Zeman Petr", "7", "Sklad", "2"},
                                                     {"3", "Čermák Jan", "3", "", "3"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(g.cell(c, r), rows[r - 1][c]) << r << "," << c;
    EXPECT_EQ(editor(f), REST);
    EXPECT_EQ(f.name_edit().text(), "");
    EXPECT_EQ(f.get<ui::Label>("labelmaxzam").caption(), "Maximálně 500 zam.");
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

// At 500 stored employees New is disabled and the limit message shows on opening; loading an
// employee does not enable New again.
TEST(EmployeesTab, FiveHundredStoredDisablesNewWithMessage) {
    EmployeesFixture f;
    std::vector<store::TZAM> many;
    for (uint16_t i = 1; i <= 500; ++i)
        many.push_back(employee(std::string("P").append(std::to_string(i)), i));
    f.open(many);
    EXPECT_FALSE(f.new_button().enabled());
    EXPECT_EQ(f.app.messages, std::vector<std::string>{masterdata::MSG_LIMIT});
    f.click_employee("P1");
    EXPECT_FALSE(f.new_button().enabled());
}

// After the name sort Adam is item 0, so item 1 loads Beneš. His number cannot be edited, and the
// delete box is enabled but unticked, so the delete button stays off.
TEST(EmployeesTab, ListClickLoadsTheEmployeeAndArmsTheDeleteBox) {
    EmployeesFixture f;
    f.open({employee("Beneš", 4, "Dílna"), employee("Adam", 9)});
    f.list().choose(1);
    EXPECT_EQ(f.name_edit().text(), "Beneš");
    EXPECT_EQ(f.number_edit().text(), "4");
    EXPECT_EQ(f.note_edit().text(), "Dílna");
    EXPECT_EQ(editor(f), (EditorState{true, false, true, false, true, false, true, "2/2"}));
}

TEST(EmployeesTab, WithOneEmployeeTheDeleteBoxStaysDisabled) {
    EmployeesFixture f;
    f.open({employee("Sám", 1)});
    f.click_employee("Sám");
    EXPECT_EQ(editor(f), (EditorState{true, false, true, false, false, false, true, "1/1"}));
    // The toggle is dropped because the box is disabled, so the delete button cannot be armed with
    // only one employee.
    f.allow_delete().toggle();  // a disabled box takes no input
    EXPECT_FALSE(f.delete_button().enabled());
}

// Ticking the box warns once and arms the delete button. Unticking disarms it without a second
// warning, and loading another employee clears the tick again.
TEST(EmployeesTab, AllowDeleteWarnsWhenCheckedAndDisarmsWhenUnchecked) {
    EmployeesFixture f;
    f.open({employee("A", 1), employee("B", 2)});
    f.click_employee("B");
    f.allow_delete().toggle();
    EXPECT_TRUE(f.delete_button().enabled());
    EXPECT_EQ(f.app.messages, std::vector<std::string>{masterdata::MSG_DELETE_WARNING});
    f.allow_delete().toggle();
    EXPECT_FALSE(f.delete_button().enabled());
    EXPECT_EQ(f.app.messages.size(), 1u);
    // Loading another employee unchecks the box and disarms the button again.
    f.allow_delete().toggle();
    f.click_employee("A");
    EXPECT_FALSE(f.allow_delete().checked());
    EXPECT_FALSE(f.delete_button().enabled());
}

// New appends a placeholder with the proposal 9 + 1 = 10 and the note "Nové", and opens the number
// for editing. New is disabled while the placeholder is in the editor. Neither the grid nor the
// file changes.
TEST(EmployeesTab, NewPutsAPlaceholderWithTheProposalIntoTheEditor) {
    EmployeesFixture f;
    f.open({employee("Adam", 9), employee("Beneš", 4)});
    f.click_employee("Adam");
    f.new_button().click();
    EXPECT_EQ(editor(f), (EditorState{true, true, true, false, false, false, false, "3/3"}));
    EXPECT_EQ(f.name_edit().text(), "");
    EXPECT_EQ(f.note_edit().text(), "");
    EXPECT_EQ(f.number_edit().text(), "10");
    EXPECT_EQ(f.list().items().back(), masterdata::PLACEHOLDER_NAME);
    EXPECT_EQ(f.state.employees().back(), (store::TZAM{masterdata::PLACEHOLDER_NAME, 10, "Nové"}));
    EXPECT_TRUE(f.state.is_placeholder(3));
    EXPECT_EQ(f.grid().row_count(), 3);  // the grid is not refilled
    EXPECT_EQ(f.stored().size(), 2u);    // nothing written
}

// Typed into the editor of a new employee (after "Nový", proposal 8).
struct SaveCase {
    const char* what;
    std::string name;
    std::string number;
    std::string refusal;  // empty: saved
    // The number the saved record must hold when the case is accepted; refused cases leave it at
    // 0.
    uint16_t stored_number = 0;
};

// The number is checked first against the range 1 to 65530: leading blanks are accepted, but
// trailing blanks or other text are refused. Then it is checked for a duplicate, and only then is
// the name checked for being blank. The last two cases show that a bad number hides an empty name.
TEST(EmployeesTab, SaveChecksInOrder) {
    const std::vector<SaveCase> cases{
        {"leading blank", "Nová Jana", " 42", "", 42},
        {"trailing blank", "Nová Jana", "42 ", MSG_NUMBER_RANGE},
        {"empty number", "Nová Jana", "", MSG_NUMBER_RANGE},
        {"negative", "Nová Jana", "-5", MSG_NUMBER_RANGE},
        {"zero", "Nová Jana", "0", MSG_NUMBER_RANGE},
        {"not a number", "Nová Jana", "12a", MSG_NUMBER_RANGE},
        {"highest", "Nová Jana", "65530", "", 65530},
        {"above the highest", "Nová Jana", "65531", MSG_NUMBER_RANGE},
        {"existing number", "Nová Jana", "7", MSG_NUMBER_EXISTS},
        {"blank name", " \t ", "42", MSG_NAME_EMPTY},
        {"number checked before name", "", "65531", MSG_NUMBER_RANGE},
        {"number taken checked before name", "", "7", MSG_NUMBER_EXISTS},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case keeps files and messages from leaking between cases.
        EmployeesFixture f;
        f.open({employee("Starý Karel", 7, "Sklad")});
        f.new_button().click();
        f.name_edit().type(c.name);
        f.number_edit().type(c.number);
        f.note_edit().type("pozn.");
        // The snapshot lets a refused save be checked for leaving every control exactly as it was.
        const EditorState before = editor(f);
        f.save_button().click();
        if (c.refusal.empty()) {
            EXPECT_TRUE(f.app.messages.empty());
            // Written in slot order: the new one after the sorted table.
            EXPECT_EQ(f.stored(),
                      (std::vector<store::TZAM>{employee("Starý Karel", 7, "Sklad"),
                                                employee("Nová Jana", c.stored_number, "pozn.")}));
            EXPECT_EQ(editor(f), REST);
        } else {
            EXPECT_EQ(f.app.messages, std::vector<std::string>{c.refusal});
            EXPECT_EQ(f.stored(), (std::vector<store::TZAM>{employee("Starý Karel", 7, "Sklad")}));
            EXPECT_EQ(editor(f), before);
            EXPECT_EQ(f.name_edit().text(), c.name);
            EXPECT_EQ(f.number_edit().text(), c.number);
            // One stored employee plus the placeholder, which a refusal keeps.
            EXPECT_EQ(f.state.POCZAM(), 2);  // the placeholder is still there
        }
    }
}

// The number of an existing employee is locked in the editor, so his own number is not reported as
// taken when he is saved again.
TEST(EmployeesTab, ExistingEmployeeKeepsHisNumberWithoutTheDuplicateCheck) {
    EmployeesFixture f;
    f.open({employee("Zeman", 5, "staré"), employee("Adam", 6)});
    f.click_employee("Zeman");
    f.note_edit().type("nové");
    f.save_button().click();
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_EQ(f.stored(),
              (std::vector<store::TZAM>{employee("Adam", 6), employee("Zeman", 5, "nové")}));
}

// The 66-byte record as the file holds it, built independently of the store's
// encoder.
std::vector<uint8_t> record_bytes(const std::string& name, uint16_t oscis,
                                  const std::string& note) {
    // A 66-byte, zero-filled record: the name's length byte at 0 with the name from byte 1, the
    // number little-endian at 32–33, and the note's length byte at 34 with the note from byte 35.
    std::vector<uint8_t> r(66, 0);
    r[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), r.begin() + 1);
    r[32] = static_cast<uint8_t>(oscis & 0xFF);
    r[33] = static_cast<uint8_t>(oscis >> 8);
    r[34] = static_cast<uint8_t>(note.size());
    std::copy(note.begin(), note.end(), r.begin() + 35);
    return r;
}

// Each text is trimmed of tabs and blanks at both ends, then cut to at most 30 bytes without
// splitting a letter. The first name's 30th byte starts "š", so 29 bytes are kept. The second
// save's number is the proposal 300 + 1 = 301.
TEST(EmployeesTab, SaveWritesTheTableOrderWithBracketsReplacedAndTextsCutAfterAWholeLetter) {
    EmployeesFixture f;
    f.open({employee("Zeman", 300, "Sklad"), employee("Čermák", 2), employee("Adam", 1)});
    f.new_button().click();
    // 28 letters but 39 bytes; byte 30 is the first half of "š", which is left out.
    f.name_edit().type(" Žluťoučký kůň Čeněk Kšťastný ");
    // Kept untrimmed; byte 30 is the first half of "Ž".
    f.note_edit().type("  Oddělení údržby, úsek Žďár ");
    f.save_button().click();
    f.new_button().click();
    f.name_edit().type("\tNovák (mladší) ");
    f.number_edit().type("258");
    f.save_button().click();
    ASSERT_TRUE(f.app.messages.empty());

    std::vector<uint8_t> expected;
    auto add = [&](const std::vector<uint8_t>& r) {
        expected.insert(expected.end(), r.begin(), r.end());
    };
    // The table in name order, then the slot the last save filled.
    add(record_bytes("Adam", 1, ""));
    add(record_bytes("Zeman", 300, "Sklad"));
    add(record_bytes("Čermák", 2, ""));
    add(record_bytes("Žluťoučký kůň Čeněk K", 301, "  Oddělení údržby, úsek "));
    // The brackets in "(mladší)" are stored as "I", and the leading TAB and trailing blank are
    // trimmed away.
    add(record_bytes("Novák ImladšíI", 258, ""));
    EXPECT_EQ(testing_support::read_bytes(store::FPRACOVNICI), expected);
}

// 65530 + 1 = 65531 is proposed, but the range check refuses it; typing another number makes the
// same placeholder savable.
TEST(EmployeesTab, ProposalAboveTheRangeIsRefusedUntilAnotherNumberIsTyped) {
    EmployeesFixture f;
    f.open({employee("Poslední", 65530)});
    f.new_button().click();
    EXPECT_EQ(f.number_edit().text(), "65531");
    f.name_edit().type("Nový Pavel");
    f.save_button().click();
    EXPECT_EQ(f.app.messages, std::vector<std::string>{MSG_NUMBER_RANGE});
    f.number_edit().type("17");
    f.save_button().click();
    EXPECT_EQ(f.stored(),
              (std::vector<store::TZAM>{employee("Poslední", 65530), employee("Nový Pavel", 17)}));
}

// A second New counts the first placeholder's 6 as the highest number, so it proposes 7. The save
// keeps only the slot in the editor, and the reload drops the other placeholder, leaving 3.
TEST(EmployeesTab, ClickingAStoredEmployeeAfterNewAndASecondNew) {
    EmployeesFixture f;
    f.open({employee("Adam", 3), employee("Beneš", 5)});
    f.new_button().click();  // placeholder 3, proposal 6
    f.click_employee("Beneš");
    EXPECT_EQ(f.name_edit().text(), "Beneš");
    EXPECT_FALSE(f.number_edit().enabled());
    EXPECT_TRUE(f.new_button().enabled());
    f.new_button().click();  // placeholder 4, proposal 7 (counts the first one)
    EXPECT_EQ(f.slot_label().caption(), "4/4");
    EXPECT_EQ(f.number_edit().text(), "7");
    EXPECT_EQ(f.list().items(),
              (std::vector<std::string>{"Adam", "Beneš", masterdata::PLACEHOLDER_NAME,
                                        masterdata::PLACEHOLDER_NAME}));
    f.name_edit().type("Cyril");
    f.save_button().click();
    // Only the slot in the editor is stored; the other placeholder is dropped.
    EXPECT_EQ(f.stored(), (std::vector<store::TZAM>{employee("Adam", 3), employee("Beneš", 5),
                                                    employee("Cyril", 7)}));
    EXPECT_EQ(f.state.POCZAM(), 3);
}

// A placeholder loaded from the list behaves like a stored employee: its number is locked at the
// proposal 6, and its note "Nové" is saved as it stands.
TEST(EmployeesTab, PlaceholderClickedInTheListIsSavedWithItsProposal) {
    EmployeesFixture f;
    f.open({employee("Adam", 3), employee("Beneš", 5)});
    f.new_button().click();
    f.click_employee(masterdata::PLACEHOLDER_NAME);
    EXPECT_EQ(editor(f), (EditorState{true, false, true, false, true, false, true, "3/3"}));
    EXPECT_EQ(f.number_edit().text(), "6");
    EXPECT_EQ(f.note_edit().text(), "Nové");
    f.name_edit().type("Dušan");
    f.save_button().click();
    EXPECT_EQ(f.stored().back(), employee("Dušan", 6, "Nové"));
}

// The placeholder is the slot "Nový" made, not a name: an employee saved under
// that name is stored, and a real placeholder beside him is still left out.
TEST(EmployeesTab, EmployeeNamedLikeThePlaceholderIsStored) {
    // The first save stores a real employee under the placeholder's name with number 3 + 1 = 4.
    EmployeesFixture f;
    f.open({employee("Adam", 3)});
    f.new_button().click();
    f.name_edit().type(masterdata::PLACEHOLDER_NAME);
    f.save_button().click();
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_EQ(f.stored(), (std::vector<store::TZAM>{employee("Adam", 3),
                                                    employee(masterdata::PLACEHOLDER_NAME, 4)}));
    EXPECT_EQ(editor(f), REST);

    f.new_button().click();  // a real placeholder in slot 3
    f.click_employee(masterdata::PLACEHOLDER_NAME);
    // click_employee takes the first item with the name, which is the stored employee in slot 2,
    // not the new placeholder in slot 3.
    EXPECT_EQ(f.slot_label().caption(), "2/3");
    f.note_edit().type("Sklad");
    f.save_button().click();
    EXPECT_EQ(f.stored(),
              (std::vector<store::TZAM>{employee("Adam", 3),
                                        employee(masterdata::PLACEHOLDER_NAME, 4, "Sklad")}));
    EXPECT_EQ(f.list().items(), (std::vector<std::string>{"Adam", masterdata::PLACEHOLDER_NAME}));
}

// Showing the tab again reloads from the file, so the unsaved placeholder and the typed name are
// gone.
TEST(EmployeesTab, ShowingTheTabAgainDropsThePlaceholderAndUnsavedEdits) {
    EmployeesFixture f;
    f.open({employee("Adam", 3), employee("Beneš", 5)});
    f.new_button().click();
    f.name_edit().type("Neuložený");
    auto& pages = f.get<ui::PageControl>("PageControl1");
    pages.choose_page(1);
    pages.choose_page(0);
    EXPECT_EQ(f.state.POCZAM(), 2);
    EXPECT_EQ(f.list().items(), (std::vector<std::string>{"Adam", "Beneš"}));
    EXPECT_EQ(editor(f), REST);
}

// Two employees named alike: the row clicked is the one loaded, saved and
// deleted, in the list and in the grid (also after a title sort of the grid).
TEST(EmployeesTab, TheClickedOneOfTwoNamesakesIsLoadedAndSaved) {
    // The name sort's exchanges leave number 9 before number 5 among the namesakes, behind Adam.
    EmployeesFixture f;
    f.open({employee("Novák Jan", 5, "první"), employee("Novák Jan", 9, "druhý"),
            employee("Adam", 1)});
    // The exchange sort leaves 9 in slot 2 and 5 in slot 3.
    ASSERT_EQ(f.state.employees()[1].OSCIS, 9);
    ASSERT_EQ(f.state.employees()[2].OSCIS, 5);

    f.list().choose(2);
    EXPECT_EQ(f.number_edit().text(), "5");
    EXPECT_EQ(f.slot_label().caption(), "3/3");

    // From the results, the click names the row first: grid row 2 is the namesake with 9, and the
    // list follows to item 1.
    f.grid().click_cell(2, 1);
    EXPECT_EQ(f.number_edit().text(), "9");
    EXPECT_EQ(f.list().item_index(), 1);

    // Each title click on the number column sorts it, the second in the reverse direction, so grid
    // row 2 then holds number 5, whose table slot is still 3.
    f.grid().click_title(2);  // by number: 1, 5, 9
    f.grid().click_title(2);  // descending: 9, 5, 1
    ASSERT_EQ(f.grid().cell(2, 2), "5");
    f.grid().click_cell(2, 1);
    EXPECT_EQ(f.number_edit().text(), "5");
    EXPECT_EQ(f.slot_label().caption(), "3/3");
    f.note_edit().type("změněno");
    f.save_button().click();
    // The save changes only slot 3, which the grid click loaded, not the namesake that sits in
    // grid row 2 of the unsorted grid.
    EXPECT_EQ(f.stored(),
              (std::vector<store::TZAM>{employee("Adam", 1), employee("Novák Jan", 9, "druhý"),
                                        employee("Novák Jan", 5, "změněno")}));
}

// With no employees the grid holds only its title row; clicking there loads nothing, leaves the
// editor at rest and raises no error.
TEST(EmployeesTab, GridClickOnNothingDoesNothing) {
    EmployeesFixture f;
    f.open({});
    EXPECT_EQ(f.grid().row_count(), 1);
    EXPECT_TRUE(f.list().items().empty());
    f.grid().click_cell(0, 1);
    EXPECT_EQ(editor(f), REST);
    EXPECT_TRUE(f.app.errors.empty());
}

// A full disk at "Uložit": the table stays as the file holds it and the
// editor as typed, so the next "Uložit" stores the entry, new or changed.
TEST(EmployeesTab, FailedSaveKeepsTheTableAsTheFileAndTheEntryToSaveAgain) {
    EmployeesFixture f;
    const std::vector<store::TZAM> two = {employee("Adam", 9), employee("Beneš", 4, "Dílna")};
    f.open(two);
    // The limit lasts only while the save runs, so the retry after it writes normally.
    const auto fail_save = [&f] {
        testing_support::FileSizeLimit limit(100);  // the three records' 198 bytes do not fit
        f.save_button().click();
    };

    f.new_button().click();
    f.name_edit().type("Cyril");
    f.note_edit().type("Sklad");
    fail_save();
    // The failed write reports the file by name, leaves the file as it was, and keeps the
    // placeholder and the typed entry for another save.
    EXPECT_EQ(f.app.errors, std::vector<std::string>{"Disk full: pracovnici"});
    EXPECT_EQ(f.stored(), two);
    EXPECT_TRUE(f.state.is_placeholder(3));
    EXPECT_EQ(f.state.employees()[2].JMENO, masterdata::PLACEHOLDER_NAME);
    EXPECT_EQ(editor(f), (EditorState{true, true, true, false, false, false, false, "3/3"}));
    EXPECT_EQ(f.name_edit().text(), "Cyril");
    f.save_button().click();
    EXPECT_TRUE(f.app.messages.empty());
    EXPECT_EQ(f.stored(),
              (std::vector<store::TZAM>{two[0], two[1], employee("Cyril", 10, "Sklad")}));

    // An existing employee's change: his slot keeps the stored record meanwhile.
    f.app.errors.clear();
    f.click_employee("Beneš");
    f.note_edit().type("Kancelář");
    {
        testing_support::FileSizeLimit limit(150);  // nor do they here
        f.save_button().click();
    }
    EXPECT_EQ(f.app.errors, std::vector<std::string>{"Disk full: pracovnici"});
    // The table slot still holds the stored note while the editor shows the unsaved one, so the
    // retry writes the change.
    EXPECT_EQ(f.state.employees()[1], two[1]);
    EXPECT_EQ(f.note_edit().text(), "Kancelář");
    f.save_button().click();
    EXPECT_EQ(f.stored()[1], employee("Beneš", 4, "Kancelář"));
}

// An employee file longer than the table: its first 500 are kept and the user
// is told once a run, not at every show; the file stays until a save.
TEST(EmployeesTab, LongerFileKeepsTheFirstFiveHundredAndTellsOnce) {
    // The file is padded to whole 66-byte records: 500 fit the table, while 501 and about a
    // gigabyte are cut to the first 500.
    struct Case {
        int64_t records;
        bool told;
    };
    // (1 << 30) / 66 = 16268815 records, about 1 GiB of file.
    for (const Case& c : {Case{500, false}, Case{501, true}, Case{(int64_t{1} << 30) / 66, true}}) {
        EmployeesFixture f;
        std::vector<store::TZAM> first;
        for (int i = 1; i <= 3; ++i)
            first.push_back(
                employee(std::string("P").append(std::to_string(i)), static_cast<uint16_t>(i)));
        testing_support::write_bytes(store::FPRACOVNICI, testing_support::bytes_of(first));
        // resize_file pads the file with zero bytes beyond the three real records, so the extra
        // records are all zero.
        std::filesystem::resize_file(store::FPRACOVNICI, static_cast<uintmax_t>(c.records) * 66);
        f.tab = std::make_unique<masterdata::EmployeesTab>(f.ctx);
        f.form1.find<ui::PageControl>("PageControl1").set_active(0);
        f.form1.show();
        // A second show: the cut message still appears only once, while the limit message appears
        // at both shows.
        f.tab->TabSheet1Show();

        std::vector<std::string> expected;
        if (c.told) expected.push_back(masterdata::cut_file_message(store::FPRACOVNICI, 500));
        expected.push_back(masterdata::MSG_LIMIT);
        expected.push_back(masterdata::MSG_LIMIT);
        EXPECT_EQ(f.app.messages, expected) << c.records;
        EXPECT_EQ(f.state.POCZAM(), 500);
        EXPECT_EQ(f.list().items().size(), 500u);
        // One title row plus the 500 records kept.
        EXPECT_EQ(f.grid().row_count(), 501);
        // Showing the tab reads the file but never shortens it; only a save rewrites it.
        EXPECT_EQ(std::filesystem::file_size(store::FPRACOVNICI),
                  static_cast<uintmax_t>(c.records) * 66);

        // A save writes the table: the file then holds the 500 kept.
        f.click_employee("P2");
        f.note_edit().type("x");
        f.save_button().click();
        EXPECT_EQ(f.stored().size(), 500u);
        EXPECT_TRUE(f.app.errors.empty());
    }
}

}  // namespace
