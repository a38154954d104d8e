// The import tab's show handler, the file dialog, the terminal-type change and
// the history grid.
#include "import/import_tab.h"

#include <gtest/gtest.h>

#include "support/record_files.h"
#include "tab_fixture.h"

namespace {

using store::TIMPORT;

class ImportTab : public import_testing::TabFixture, public ::testing::Test {
  protected:
    // Leaves for page 0 before choosing page 5, so that every call goes through the page change
    // again and reruns the tab's show handler, even when page 5 is already current; the tests
    // below call it repeatedly.
    void show() {
        pages().choose_page(0);
        pages().choose_page(5);
    }
    std::string file_name() { return get<ui::Edit>("editimportsoubor").text(); }
    bool checked(const char* name) { return get<ui::RadioButton>(name).checked(); }
    ui::Button& start() { return get<ui::Button>("btnimportstart"); }
    // The answer is queued in app.open_answers before the click so the dialog the click opens
    // takes it; accepted false with a non-empty name stands for a dialog where a file was selected
    // and then cancelled.
    void browse(bool accepted, const std::string& name) {
        app.open_answers.push_back({accepted, name});
        get<ui::Button>("btnimportprochazet").click();
    }

    import::ImportTab tab{ctx};
};

TEST_F(ImportTab, ShowFillsTheHelpAndResetsTheControls) {
    show();
    EXPECT_TRUE(checked("termbexor"));
    EXPECT_EQ(file_name(), "1_attlog.dat");
    // Start stays disabled after a show until the file dialog has been used, as FileDialog checks.
    EXPECT_FALSE(start().enabled());
    EXPECT_EQ(get<ui::Label>("labelimportbar").caption(), "Průběh importu");
    const auto& memo = get<ui::Memo>("Memoimport").lines();
    ASSERT_EQ(memo.size(), 5u);
    EXPECT_EQ(memo[0],
              "Soubor k importu stáhnete pomocí USB flash disku (flešky) přímo z terminálu.");
    EXPECT_EQ(memo[4],
              "Volba Data z TVQ umožní import celé databáze z Tarvell (zaměstnance, absence ...)");
    EXPECT_EQ(app.cursor(), ui::Cursor::Normal);
}

// Only an exact first line restores a type: case must match, a leading blank or an empty first
// line leaves termbexor, TVQ is never restored, and a trailing CR is accepted.
TEST_F(ImportTab, TerminalTypeFileRestoresTheType) {
    struct Row {
        const char* what;
        std::string content;
        const char* checked;
        const char* file;
    };
    const std::vector<Row> rows = {
        {"names termjarnu", "termjarnu\n\n\n", "termjarnu", "AGL_001.txt"},
        {"no line end", "termarvin", "termarvin", "1_attlog.dat"},
        {"CR LF", "termjarnu\r\n\r\n", "termjarnu", "AGL_001.txt"},
        {"case differs", "TermJarnu\n\n\n", "termbexor", "1_attlog.dat"},
        {"blank before", " termjarnu\n", "termbexor", "1_attlog.dat"},
        {"never TVQ", "TVQ\n", "termbexor", "1_attlog.dat"},
        {"empty", "", "termbexor", "1_attlog.dat"},
        {"second line ignored", "\ntermjarnu\n", "termbexor", "1_attlog.dat"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Reset before each row so a type restored by the previous row cannot make this row pass.
        get<ui::RadioButton>("termbexor").set_checked(true);
        // Written before show() because the show handler is what reads terminal.def.
        testing_support::write_text("terminal.def", r.content);
        show();
        EXPECT_TRUE(checked(r.checked));
        EXPECT_EQ(file_name(), r.file);
    }
}

// The first show switches to termjarnu and sets its default name; the second finds termjarnu
// already checked, so no change event runs and the name the show reset to remains.
TEST_F(ImportTab, RestoringTheSelectedTypeRaisesNoChange) {
    testing_support::write_text("terminal.def", "termjarnu\n\n\n");
    show();
    ASSERT_EQ(file_name(), "AGL_001.txt");
    show();  // already selected: the default name of step 7 stays
    EXPECT_EQ(file_name(), "1_attlog.dat");

    // TVQ chosen, the tab left and shown again: the stored type comes back.
    get<ui::RadioButton>("TVQ").choose();
    EXPECT_EQ(file_name(), "export.tvq");
    show();
    EXPECT_TRUE(checked("termjarnu"));
    EXPECT_EQ(file_name(), "AGL_001.txt");
}

// Cancelling still copies the dialog's name into the edit and enables start, even when that name
// is empty.
TEST_F(ImportTab, FileDialog) {
    show();
    browse(false, "");  // cancelled at its first use, nothing selected
    EXPECT_EQ(file_name(), "");
    EXPECT_TRUE(start().enabled());

    browse(false, "/media/usb/2_attlog.dat");  // selected, then cancelled
    EXPECT_EQ(file_name(), "/media/usb/2_attlog.dat");
    // The dialog opens on the edit's current text, which the first cancel left empty.
    EXPECT_EQ(app.open_requests.back().file_name, "");
    EXPECT_EQ(app.open_requests.back().title, "Vyberte soubor");
    EXPECT_TRUE(start().enabled());
    EXPECT_EQ(get<ui::Label>("labelimportbar").caption(), "Průběh importu");

    // A chosen name stays whatever the type; the dialog opens on it next time.
    get<ui::RadioButton>("termjarnu").choose();
    get<ui::RadioButton>("TVQ").choose();
    EXPECT_EQ(file_name(), "/media/usb/2_attlog.dat");
    browse(true, "/media/usb/AGL_001.txt");
    EXPECT_EQ(app.open_requests.back().file_name, "/media/usb/2_attlog.dat");
    EXPECT_EQ(file_name(), "/media/usb/AGL_001.txt");
}

// The edit only ever holds default names here, so each choice replaces it; termjarnu appears twice
// to show its name returns after another type.
TEST_F(ImportTab, DefaultNamePerType) {
    show();
    const std::vector<std::pair<const char*, const char*>> table = {
        {"TVQ", "export.tvq"},         {"termjarnu", "AGL_001.txt"}, {"termarvin", "1_attlog.dat"},
        {"termhulme", "1_attlog.dat"}, {"termjarnu", "AGL_001.txt"}, {"termgavro", "1_attlog.dat"},
    };
    for (const auto& [button, name] : table) {
        get<ui::RadioButton>(button).choose();
        EXPECT_EQ(file_name(), name) << button;
    }
}

TEST_F(ImportTab, HistoryGridNewestFirst) {
    show();
    const auto& grid = get<ui::StringGrid>("importGrid1");
    // Even with no records the grid keeps one empty data row below the title row.
    EXPECT_EQ(grid.row_count(), 2);  // an empty history: the title row and an empty row
    EXPECT_EQ(grid.cell(1, 1), "");

    // Written oldest first, so the expected rows below are reversed, with column 0 numbered 1 to 3
    // from the top.
    testing_support::create_with<TIMPORT>(store::FIMPORT, {{"1.3.2024 8:0:0", "A1", "A2", 10},
                                                           {"2.3.2024 8:0:0", "B1", "B2", 20},
                                                           {"3.3.2024 8:0:0", "C1", "C2", 30}});
    show();
    ASSERT_EQ(grid.row_count(), 4);
    const std::vector<std::vector<std::string>> rows = {
        {"1", "3.3.2024 8:0:0", "C1", "C2", "30"},
        {"2", "2.3.2024 8:0:0", "B1", "B2", "20"},
        {"3", "1.3.2024 8:0:0", "A1", "A2", "10"},
    };
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(grid.cell(c, r), rows[r - 1][c]) << r << "," << c;
        }
    }

    // A run puts its record on top and numbers the rows from the top again.
    testing_support::write_text("a.dat", "");
    // An empty file still makes the run store one history record, adding a fifth grid row.
    browse(true, "a.dat");
    start().click();
    ASSERT_EQ(grid.row_count(), 5);
    EXPECT_EQ(grid.cell(1, 1), "5.3.2024 7:4:9");
    // The earlier rows shift down by one: C1 moves from row 1 to row 2 and A1 from row 3 to row 4.
    EXPECT_EQ(grid.cell(2, 2), "C1");
    EXPECT_EQ(grid.cell(2, 4), "A1");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid.cell(0, r), std::to_string(r));
}

TEST_F(ImportTab, FirstTextsAreCutToTwentyBytes) {
    show();
    // The date-time text of a line is whatever stands in its field.
    testing_support::write_text("a.dat", "7\t2015-03-02 08:00:00 navíc textu\t1\t0\t0\t0\n");
    // Registers employee number 7, the number in the line's first field.
    state.replace_employees({{"Novák Jan", 7, ""}});
    browse(true, "a.dat");
    start().click();
    const auto records = store::read_all<TIMPORT>(store::FIMPORT);
    ASSERT_EQ(records.size(), 1u);
    // The field "2015-03-02 08:00:00 navíc textu" is cut after 20 bytes, 19 for the date-time plus
    // the following blank, and the blank is not trimmed away.
    EXPECT_EQ(records[0].PRVNI, "2015-03-02 08:00:00 ");
    EXPECT_EQ(get<ui::StringGrid>("importGrid1").cell(2, 1), "2015-03-02 08:00:00 ");
}

}  // namespace
