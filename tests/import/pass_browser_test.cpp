// The pass browser: its period and employee lists, the listing's cell texts,
// the filter and the orders.
#include "import/pass_browser.h"

#include <gtest/gtest.h>

#include "tab_fixture.h"

namespace {

using import_testing::bytes_of;
using store::TPRUCHODY;

// Each test starts with two employees and one pass file for period 3/2015 named pr3r2015. Records
// are written as {day, number, second of the day, code}, and column 3 gives names for numbers 10
// and 9.
class PassBrowser : public import_testing::TabFixture, public ::testing::Test {
  protected:
    PassBrowser() {
        // Numbers 10 and 9 are in this order, so the employee combo lists Novák before Adámek
        // after its "everyone" item.
        state.replace_employees({{"Novák Jan", 10, ""}, {"Adámek Petr", 9, ""}});
        // The four passes are in an order no column sorts them in. Number 0 and number 65535 stand
        // for a pass without an employee and a deleted employee. The code 12 goes with 65535, so
        // the code column shows it as a former number.
        testing_support::write_bytes(
            "pr3r2015",
            bytes_of<TPRUCHODY>(
                {{5, 10, 8130, 1}, {2, 0, 3600, 0}, {4, 65535, 7200, 12}, {3, 9, 36000, 2}}));
    }
    // Page 0 is chosen before page 4 so that each call enters the pass tab afresh. The employee
    // filter test relies on this to see an employee appended after the first show.
    void show() {
        pages().choose_page(0);
        pages().choose_page(4);
    }
    ui::ComboBox& combo(const char* name) { return get<ui::ComboBox>(name); }
    const ui::StringGrid& grid() { return get<ui::StringGrid>("pruchodyGrid1"); }
    // Row 0 is the header, so an empty listing has row_count 1 and column returns nothing.
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        for (int r = 1; r < grid().row_count(); ++r) out.push_back(grid().cell(c, r));
        return out;
    }
    std::string count() { return get<ui::Label>("pruchodypocet").caption(); }

    import::PassBrowser browser{ctx};
};

TEST_F(PassBrowser, ListsTheLastPeriodWithEveryCellText) {
    show();
    // pr3r2015 is the only pass file, so it is the only period and it is chosen.
    EXPECT_EQ(combo("pruchodyboxobdobi").items(), std::vector<std::string>{"2015/3"});
    EXPECT_EQ(
        combo("pruchodyboxzam").items(),
        (std::vector<std::string>{"Všichni pracovníci (0)", "Novák Jan (10)", "Adámek Petr (9)"}));
    EXPECT_EQ(combo("pruchodyboxzam").item_index(), 0);
    EXPECT_EQ(combo("pruchodyboxtrid").items(),
              (std::vector<std::string>{"Netřídit", "Datum", "Jméno", "Os.číslo"}));
    EXPECT_EQ(combo("pruchodyboxtrid").text(), "Netřídit");

    // With no order chosen, column 0 numbers the rows 1 to 4 in file order.
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
    // The seconds become clock times: 8130 s = 2 h 15 min 30 s, 3600 s = 01:00:00, 7200 s =
    // 02:00:00 and 36000 s = 10:00:00.
    EXPECT_EQ(column(1), (std::vector<std::string>{"05.03.2015 02:15:30", "02.03.2015 01:00:00",
                                                   "04.03.2015 02:00:00", "03.03.2015 10:00:00"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"10", "0", "65535", "9"}));
    EXPECT_EQ(column(3), (std::vector<std::string>{"Novák Jan", "Nezadaný pracovník",
                                                   "Vymazaný pracovník", "Adámek Petr"}));
    EXPECT_EQ(column(4), (std::vector<std::string>{"1", "0", "Měl os.číslo: 12", "2"}));
    EXPECT_EQ(count(), "Nalezeno: 4");
    // The cursor is back to normal once the listing is filled.
    EXPECT_EQ(app.cursor(), ui::Cursor::Normal);
}

// pr13r2015 has no month 13, and printer.txt does not match the pass file names, so neither
// becomes a period.
TEST_F(PassBrowser, PeriodsSortAsTextAndKeepOnlyPassFiles) {
    testing_support::write_bytes("pr9r2015", {});
    testing_support::write_bytes("pr10r2015", {});
    testing_support::write_text("printer.txt", "not a pass file");
    testing_support::write_bytes("pr13r2015", {});
    std::filesystem::remove("pr3r2015");
    show();
    // The sort is by text, so "2015/10" comes before "2015/9".
    EXPECT_EQ(combo("pruchodyboxobdobi").items(), (std::vector<std::string>{"2015/10", "2015/9"}));
    // The last item in text order is chosen, here the empty month 9, not the highest month.
    EXPECT_EQ(combo("pruchodyboxobdobi").item_index(), 1);
    // An empty pass file lists nothing.
    EXPECT_EQ(grid().row_count(), 1);
    EXPECT_EQ(count(), "Nalezeno: 0");
}

TEST_F(PassBrowser, EmployeeFilter) {
    show();
    // Item 1 is Novák Jan (10), and his only pass is the first one in the file.
    combo("pruchodyboxzam").choose(1);
    EXPECT_EQ(column(2), std::vector<std::string>{"10"});
    EXPECT_EQ(column(0), std::vector<std::string>{"1"});
    EXPECT_EQ(count(), "Nalezeno: 1");
    // An employee added after his passes were imported under 0 lists none of them.
    state.append_employee({"Nový Karel", 33, ""});
    show();
    // Item 3 is the employee just appended with number 33, and no pass has that number.
    combo("pruchodyboxzam").choose(3);
    EXPECT_EQ(grid().row_count(), 1);
    combo("pruchodyboxzam").choose(0);
    EXPECT_EQ(count(), "Nalezeno: 4");

    // Another employee's listing starts at its first row; the same listing in
    // another order keeps its place.
    const unsigned everyone = grid().subject_changes();
    combo("pruchodyboxzam").choose(1);
    const unsigned one = grid().subject_changes();
    // Choosing another employee changes the grid's subject counter, while choosing an order below
    // leaves it as it was.
    EXPECT_NE(one, everyone);
    combo("pruchodyboxtrid").choose(1);
    EXPECT_EQ(grid().subject_changes(), one);
}

TEST_F(PassBrowser, OrdersSortByColumnText) {
    show();
    const std::vector<std::pair<int, std::vector<std::string>>> table = {
        {1,
         {"02.03.2015 01:00:00", "03.03.2015 10:00:00", "04.03.2015 02:00:00",
          "05.03.2015 02:15:30"}},
        {2, {"0", "10", "65535", "9"}},  // as text: 10 before 9
        {3, {"Adámek Petr", "Nezadaný pracovník", "Novák Jan", "Vymazaný pracovník"}},
    };
    // This maps a column to its item in the order combo: column 1 to "Datum" (1), column 2 to
    // "Os.číslo" (3) and column 3 to "Jméno" (2). Slot 0 is never used.
    const std::vector<int> item_of_column = {0, 1, 3, 2};
    for (const auto& [col, expected] : table) {
        combo("pruchodyboxtrid").choose(item_of_column[static_cast<std::size_t>(col)]);
        EXPECT_EQ(column(col), expected) << col;
    }
    // Item 0 goes back to file order.
    combo("pruchodyboxtrid").choose(0);
    EXPECT_EQ(column(2), (std::vector<std::string>{"10", "0", "65535", "9"}));
}

TEST_F(PassBrowser, NoPassFileListsNothingQuietly) {
    std::filesystem::remove("pr3r2015");
    show();
    // With no pass file, no period is chosen (index -1), and no error is reported.
    EXPECT_EQ(combo("pruchodyboxobdobi").item_index(), -1);
    EXPECT_EQ(grid().row_count(), 1);
    EXPECT_EQ(count(), "Nalezeno: 0");
    EXPECT_TRUE(app.errors.empty());
    EXPECT_EQ(app.cursor(), ui::Cursor::Normal);
}

// The file is turned into a directory after it was shown. Choosing an order reads it again, and
// the failure goes to the discarded messages, not to the errors.
TEST_F(PassBrowser, UnreadableFileKeepsTheGridEmpty) {
    show();
    std::filesystem::remove("pr3r2015");
    std::filesystem::create_directory("pr3r2015");
    combo("pruchodyboxtrid").choose(1);
    EXPECT_EQ(grid().row_count(), 1);
    EXPECT_TRUE(app.errors.empty());
    EXPECT_EQ(testing_support::take_discarded(app),
              std::vector<std::string>{"Access denied: pr3r2015"});
}

// A click and a double click each add one message, and only the first one's text is checked.
TEST_F(PassBrowser, AboutBox) {
    get<ui::Image>("Image5").click();
    get<ui::Image>("Image5").double_click();
    ASSERT_EQ(app.messages.size(), 2u);
    EXPECT_EQ(app.messages[0],
              " Web: www.vortemix.cz Pokud Vám funkce tohoto jednoduchého programu přestávají "
              "stačit, pořiďte si plnohodnotný program Tarvell na webu www.tarvell.cz ");
}

}  // namespace

namespace {

// A pass file of a gibibyte (the passes, then sparse zeros: passes of nobody
// on day 0) lists its first passes up to the bound, or the few of one employee.
TEST_F(PassBrowser, GibibytePassFileListsBoundedRows) {
    // Growing the file to 2^30 bytes fills it with zero records: day 0, number 0, second 0, code
    // 0. The listing is cut at MAX_LISTED_PASSES rows plus the header.
    std::filesystem::resize_file("pr3r2015", uintmax_t{1} << 30);
    show();
    ASSERT_EQ(grid().row_count(), import::MAX_LISTED_PASSES + 1);
    EXPECT_EQ(count(), "Nalezeno: " + std::to_string(import::MAX_LISTED_PASSES));
    EXPECT_EQ(grid().cell(1, 1), "05.03.2015 02:15:30");
    // Row 5 is the first zero record after the four real passes.
    EXPECT_EQ(grid().cell(1, 5), "00.03.2015 00:00:00");
    EXPECT_EQ(grid().cell(3, 5), "Nezadaný pracovník");

    // Filtered on number 10, the zero records of number 0 drop out and leave one row.
    combo("pruchodyboxzam").choose(1);
    EXPECT_EQ(column(2), std::vector<std::string>{"10"});
    EXPECT_EQ(count(), "Nalezeno: 1");
    EXPECT_TRUE(app.discarded.empty());
}

}  // namespace
