// Deleting an employee: the cascade over the employee, session, pass and
// absence files, its message, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "masterdata/employee_delete.h"
#include "masterdata/employees_fixture.h"
#include "masterdata/employees_tab.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_bytes.h"

namespace {

using store::TABSENCE;
using store::TPRUCHODY;
using store::TSEANCE;
using testing_support::employee;
using testing_support::EmployeesFixture;

using testing_support::bytes_of;

// Writes the records' raw bytes as the file's whole content, the same encoding the expected-bytes
// checks use.
template <typename T>
void write_records(const std::string& name, const std::vector<T>& records) {
    testing_support::write_bytes(name, bytes_of(records));
}

// One session record; only the file's existence matters to the deletion tests.
void write_session_file(const std::string& name) {
    write_records<TSEANCE>(name, {TSEANCE{2, 3, 480, 0, 960, 0}});
}

bool exists(const std::string& name) {
    return std::filesystem::exists(name);
}

// Session files are named se<number>r<year> and pass files pr<month>r<year>. Deleting number 1
// must match the whole number, so se10, se12 and se19 survive.
TEST(EmployeeDelete, CascadeOverSessionPassAndAbsenceFiles) {
    EmployeesFixture f;
    for (const char* name : {"se1r2014", "se1r2015", "se10r2015", "se12r2014", "se19r2015"})
        write_session_file(name);
    // Passes of number 1 in three months, among neighbours' passes, an unknown
    // one (0) and one re-marked by an earlier deletion of a former number 1.
    const std::vector<TPRUCHODY> january{{5, 1, 30000, 0},
                                         {5, 10, 30100, 1},
                                         {6, 1, 50000, 2},
                                         {6, 65535, 40000, 1},
                                         {7, 0, 100, 0}};
    const std::vector<TPRUCHODY> february{{1, 1, 1000, 0}, {2, 12, 2000, 0}};
    const std::vector<TPRUCHODY> december{{31, 1, 86399, 1}};
    write_records("pr1r2015", january);
    write_records("pr2r2015", february);
    write_records("pr12r2014", december);
    write_records<TPRUCHODY>("pr3r2015", {});
    write_records<TABSENCE>(
        store::FABSENCE,
        {{1, 3, 2015, 1, 1}, {2, 3, 2015, 10, 2}, {0, 0, 0, 0, 0}, {3, 3, 2015, 1, 2}});
    f.open(
        {employee("Dan", 19), employee("Adam", 1), employee("Cyril", 12), employee("Beneš", 10)});
    // A remembered selection set before the deletion lets the test show that the cascade leaves it
    // alone.
    f.state.VYBRANYZAM = 2;

    // Adam holds personal number 1; after the name sort he is the first list item.
    f.click_employee("Adam");
    f.delete_loaded();

    // The counts trace as follows: 2 session files; 4 passes (two in January, one in February, one
    // in December); 2 absences whose fourth field is 1. The already-marked January pass is not
    // counted again.
    EXPECT_EQ(f.app.messages,
              (std::vector<std::string>{masterdata::MSG_DELETE_WARNING,
                                        "Smazáno 2 datových souborů pracovníka, 4 průchodů a 2 "
                                        "absencí."}));
    EXPECT_TRUE(f.app.errors.empty());
    // The rewritten file follows the table's name order, not the order the file had before.
    EXPECT_EQ(f.stored(), (std::vector<store::TZAM>{employee("Beneš", 10), employee("Cyril", 12),
                                                    employee("Dan", 19)}));
    EXPECT_FALSE(exists("se1r2014"));
    EXPECT_FALSE(exists("se1r2015"));
    for (const char* name : {"se10r2015", "se12r2014", "se19r2015"})
        EXPECT_TRUE(exists(name)) << name;

    // Each pass of number 1 gets the marker 65535 as its number and the former number 1 in its
    // last field. The pass that already carried the marker keeps its values, and the unknown pass
    // (0) and the neighbours' passes are not touched.
    EXPECT_EQ(testing_support::read_bytes("pr1r2015"), bytes_of<TPRUCHODY>({{5, 65535, 30000, 1},
                                                                            {5, 10, 30100, 1},
                                                                            {6, 65535, 50000, 1},
                                                                            {6, 65535, 40000, 1},
                                                                            {7, 0, 100, 0}}));
    EXPECT_EQ(testing_support::read_bytes("pr2r2015"),
              bytes_of<TPRUCHODY>({{1, 65535, 1000, 1}, {2, 12, 2000, 0}}));
    EXPECT_EQ(testing_support::read_bytes("pr12r2014"),
              bytes_of<TPRUCHODY>({{31, 65535, 86399, 1}}));
    // An empty pass file stays empty rather than being removed.
    EXPECT_EQ(testing_support::read_bytes("pr3r2015").size(), 0u);
    // Cleared absences become free slots; the file keeps its size.
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE),
              bytes_of<TABSENCE>(
                  {{0, 0, 0, 0, 0}, {2, 3, 2015, 10, 2}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));

    // The tab is reloaded and at rest; the remembered selection is untouched.
    EXPECT_EQ(f.list().items(), (std::vector<std::string>{"Beneš", "Cyril", "Dan"}));
    // The list is reloaded from the rewritten file and the editor returns to rest, with the delete
    // box unchecked and disabled.
    EXPECT_EQ(f.slot_label().caption(), "...");
    EXPECT_FALSE(f.save_button().enabled());
    EXPECT_FALSE(f.delete_button().enabled());
    EXPECT_FALSE(f.allow_delete().enabled());
    EXPECT_FALSE(f.allow_delete().checked());
    EXPECT_FALSE(f.name_edit().enabled());
    EXPECT_TRUE(f.new_button().enabled());
    EXPECT_EQ(f.state.VYBRANYZAM, 2);
}

// With no session files, passes or absences of number 1, only the warning appears and no count
// message follows. Absence rows of other numbers do not count.
TEST(EmployeeDelete, WithoutDataNoMessageAndTheLastOneStays) {
    EmployeesFixture f;
    write_records<TABSENCE>(store::FABSENCE, {{1, 3, 2015, 2, 1}});
    f.open({employee("Adam", 1), employee("Beneš", 2)});
    f.click_employee("Adam");
    f.delete_loaded();
    EXPECT_EQ(f.app.messages, std::vector<std::string>{masterdata::MSG_DELETE_WARNING});
    EXPECT_EQ(f.stored(), std::vector<store::TZAM>{employee("Beneš", 2)});
    EXPECT_EQ(f.list().items(), std::vector<std::string>{"Beneš"});

    // With one employee left, the delete box stays disabled, so a further deletion cannot be
    // armed.
    f.click_employee("Beneš");
    EXPECT_FALSE(f.allow_delete().enabled());
    EXPECT_FALSE(f.delete_button().enabled());
}

// Both refusals show the same last-employee message and change neither the employee file nor any
// session file.
TEST(EmployeeDelete, RefusedForTheLastEmployeeOrWithNoneLoaded) {
    struct Case {
        const char* what;
        std::vector<store::TZAM> employees;
        bool load_first;
    };
    for (const Case& c :
         std::vector<Case>{{"last employee", {employee("Sám", 1)}, true},
                           {"none loaded", {employee("A", 1), employee("B", 2)}, false}}) {
        SCOPED_TRACE(c.what);
        EmployeesFixture f;
        write_session_file("se1r2015");
        write_records<TABSENCE>(store::FABSENCE, {});
        f.open(c.employees);
        const auto before = testing_support::read_bytes(store::FPRACOVNICI);
        // Choosing item 0 loads the only employee; in the none-loaded case nothing is loaded
        // before the handler runs.
        if (c.load_first) f.list().choose(0);
        // The box cannot arm the button here, so the handler is run directly.
        f.tab->BtnzamsmazClick();
        EXPECT_EQ(f.app.messages, std::vector<std::string>{masterdata::MSG_LAST_EMPLOYEE});
        EXPECT_EQ(testing_support::read_bytes(store::FPRACOVNICI), before);
        EXPECT_TRUE(exists("se1r2015"));
        EXPECT_EQ(f.slot_label().caption(), "...");
        EXPECT_EQ(f.name_edit().text(), "");
        EXPECT_FALSE(f.name_edit().enabled());
        EXPECT_FALSE(f.save_button().enabled());
        EXPECT_FALSE(f.allow_delete().enabled());
        EXPECT_TRUE(f.new_button().enabled());
    }
}

// "Nový" counts a placeholder, which arms the delete box beside a single
// stored employee; deleting him would still leave the program with none.
TEST(EmployeeDelete, TheOnlyStoredEmployeeStaysEvenBesideAPlaceholder) {
    // The placeholder raises the count to two, which enables the box, yet only one employee is
    // stored, so the deletion must still be refused after the warning.
    EmployeesFixture f;
    write_session_file("se1r2015");
    write_records<TABSENCE>(store::FABSENCE, {{1, 3, 2015, 1, 1}});
    f.open({employee("Sám", 1)});
    const auto before = testing_support::read_bytes(store::FPRACOVNICI);
    f.new_button().click();
    f.click_employee("Sám");
    // ASSERT stops the test here, because without an enabled box the deletion below would only
    // toggle nothing and test nothing.
    ASSERT_TRUE(f.allow_delete().enabled());
    f.delete_loaded();
    EXPECT_EQ(f.app.messages, (std::vector<std::string>{masterdata::MSG_DELETE_WARNING,
                                                        masterdata::MSG_LAST_EMPLOYEE}));
    EXPECT_EQ(testing_support::read_bytes(store::FPRACOVNICI), before);
    EXPECT_TRUE(exists("se1r2015"));
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE),
              bytes_of<TABSENCE>({{1, 3, 2015, 1, 1}}));
    EXPECT_EQ(f.slot_label().caption(), "...");
    EXPECT_FALSE(f.allow_delete().enabled());
    EXPECT_FALSE(f.save_button().enabled());

    // The placeholder itself may still go: the stored employee remains.
    f.click_employee(masterdata::PLACEHOLDER_NAME);
    f.delete_loaded();
    EXPECT_EQ(f.stored(), std::vector<store::TZAM>{employee("Sám", 1)});
    EXPECT_TRUE(exists("se1r2015"));
}

// A number of 65535 (possible from an exchange file) equals the deleted-employee
// marker: his deletion must not overwrite the former numbers kept in passes
// that earlier deletions marked.
TEST(EmployeeDelete, NumberEqualToTheMarkerLeavesEarlierMarkedPassesAlone) {
    // The passes already carry 65535 with the former numbers 7 and 12 in their last field.
    // Treating them as passes of the deleted number would overwrite those with 65535, so the count
    // must stay 0.
    EmployeesFixture f;
    write_session_file("se65535r2015");
    const std::vector<TPRUCHODY> passes{
        {4, 65535, 30000, 7}, {4, 65535, 31000, 12}, {5, 3, 100, 0}};
    write_records("pr3r2015", passes);
    write_records<TABSENCE>(store::FABSENCE, {});
    f.open({employee("Adam", 3), employee("Zeman", 65535)});
    f.click_employee("Zeman");
    f.delete_loaded();
    EXPECT_EQ(f.app.messages,
              (std::vector<std::string>{masterdata::MSG_DELETE_WARNING,
                                        "Smazáno 1 datových souborů pracovníka, 0 průchodů a 0 "
                                        "absencí."}));
    EXPECT_EQ(testing_support::read_bytes("pr3r2015"), bytes_of(passes));
    EXPECT_FALSE(exists("se65535r2015"));
    EXPECT_EQ(f.stored(), std::vector<store::TZAM>{employee("Adam", 3)});
}

// The reload after the deletion reads the file, so the unsaved placeholder disappears along with
// Beneš and only two employees remain.
TEST(EmployeeDelete, AfterNewNeitherTheDeletedNorThePlaceholderIsStored) {
    EmployeesFixture f;
    write_records<TABSENCE>(store::FABSENCE, {});
    f.open({employee("Adam", 1), employee("Beneš", 2), employee("Cyril", 3)});
    f.new_button().click();
    f.click_employee("Beneš");
    f.delete_loaded();
    EXPECT_EQ(f.stored(), (std::vector<store::TZAM>{employee("Adam", 1), employee("Cyril", 3)}));
    EXPECT_EQ(f.state.POCZAM(), 2);
}

TEST(EmployeeDelete, OfTheClickedNamesakeOnly) {
    EmployeesFixture f;
    write_session_file("se5r2015");
    write_session_file("se9r2015");
    write_records<TABSENCE>(store::FABSENCE, {});
    f.open({employee("Novák Jan", 5), employee("Novák Jan", 9), employee("Adam", 1)});
    // The name sort leaves number 5 in the table's third slot, list item 2; the click below
    // therefore deletes 5, and se9r2015 must survive.
    ASSERT_EQ(f.state.employees()[2].OSCIS, 5);  // the second of the namesakes
    f.list().choose(2);
    f.delete_loaded();
    EXPECT_EQ(f.stored(),
              (std::vector<store::TZAM>{employee("Adam", 1), employee("Novák Jan", 9)}));
    EXPECT_FALSE(exists("se5r2015"));
    EXPECT_TRUE(exists("se9r2015"));
}

// With no absence file, the last step fails. The employee file, the session file and the pass
// marks were already written by then and stay, while the count message and the reload are skipped.
TEST(EmployeeDelete, FailureMidwayKeepsTheStepsDoneAndSkipsTheReload) {
    EmployeesFixture f;
    write_session_file("se1r2015");
    write_records<TPRUCHODY>("pr3r2015", {{1, 1, 100, 0}});
    // No absence file: the last step fails.
    f.open({employee("Adam", 1), employee("Beneš", 2)});
    f.click_employee("Adam");
    f.delete_loaded();
    ASSERT_EQ(f.app.errors.size(), 1u);
    EXPECT_NE(f.app.errors[0].find(store::FABSENCE), std::string::npos) << f.app.errors[0];
    EXPECT_EQ(f.app.messages, std::vector<std::string>{masterdata::MSG_DELETE_WARNING});
    EXPECT_EQ(f.stored(), std::vector<store::TZAM>{employee("Beneš", 2)});
    EXPECT_FALSE(exists("se1r2015"));
    EXPECT_EQ(testing_support::read_bytes("pr3r2015"), bytes_of<TPRUCHODY>({{1, 65535, 100, 1}}));
    // A reload would have read the shortened file and left one employee; 2 shows the table was not
    // reread after the failure.
    EXPECT_EQ(f.state.POCZAM(), 2);  // not reloaded
    // The cursor returns to normal even though the deletion stopped with an error.
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

}  // namespace
