// The exchange-file export through the real main window: the walk over the
// employees, their session files and the absences, the progress, the button,
// the messages, failures, and the exported file imported back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/file_size_limit.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using testing_support::read_bytes;
using testing_support::read_text;

store::TSEANCE session(uint16_t day, uint16_t month, int32_t from, int32_t to, uint16_t codes = 0) {
    store::TSEANCE s;
    s.DEN = day;
    s.MES = month;
    s.CASPR = from;
    s.KODPR = codes;
    s.CASOD = to;
    s.KODOD = codes;
    return s;
}
const store::TSEANCE FREE{};

// Every file of the working directory with its bytes.
std::map<std::string, std::vector<uint8_t>> data_files() {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        out[name] = read_bytes(name);
    }
    return out;
}

// Three employees: Černý (1) with session files of 2015 and 2016, Adámek (12)
// with one of 2015, Bílá (5) with none. A session file of a number nobody has,
// a file "se1r..." of another form, free slots in sessions and absences (and
// a session of day 0, which is left out like them), and an absence of a
// number nobody has.
struct ExchangeExport : ::testing::Test {
    ExchangeExport() {
        testing_support::create_with<store::TZAM>(
            store::FPRACOVNICI,
            {{"Černý Jan", 1, "Dílna"}, {"Adámek Petr", 12, "Sklad; hala 2"}, {"Bílá Eva", 5, ""}});
        testing_support::create_with<store::TSEANCE>(
            "se1r2015", {session(2, 3, 360, 870), FREE, session(3, 3, 360, 0, 1),
                         session(0, 3, 480, 960), session(31, 12, 1320, 1439, 2)});
        testing_support::create_with<store::TSEANCE>("se1r2016", {session(1, 1, 1, 480)});
        testing_support::create_with<store::TSEANCE>("se12r2015", {session(5, 3, -5, 600)});
        testing_support::create_with<store::TSEANCE>("se7r2015", {session(5, 3, 400, 600)});
        testing_support::create_with<store::TSEANCE>("se1rkopie", {session(9, 9, 1, 2)});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {{6, 3, 2015, 1, 1},
                                                                        {0, 0, 0, 0, 0},
                                                                        {9, 3, 2015, 99, 2},
                                                                        {1, 2, 2016, 0, 1},
                                                                        {10, 3, 2015, 12, 2}});
        f.open();
    }
    ui::Button& button() { return f.window->form1().find<ui::Button>("exporttvq"); }
    ui::ProgressBar& bar() { return f.window->form1().find<ui::ProgressBar>("ProgressBarexport"); }
    void export_to(const std::string& path) {
        f.app.save_answers.push_back({true, path});
        button().click();
    }
    // The "se" lines of employee 1, in the order the directory search gives his files.
    std::string sessions_of_1() {
        std::string out;
        for (const std::string& name : store::search_session_files_of(1)) {
            out += name == "se1r2015" ? "se;1;2;3;2015;360;0;870;0\n"
                                        "se;1;3;3;2015;360;1;0;1\n"
                                        "se;1;31;12;2015;1320;2;1439;2\n"
                                      : "se;1;1;1;2016;1;0;480;0\n";
        }
        return out;
    }

    testing_support::MainWindowFixture f{{2015, 4, 10, 9, 30, 0, 0}};
};

TEST_F(ExchangeExport, WritesEmployeesTheirSessionsAndTheAbsences) {
    // An employee being created is no employee yet: he is left out.
    f.window->form1().find<ui::Button>("btnzamnovy").click();
    export_to("vystup.tvq");

    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
    EXPECT_EQ(f.app.save_requests.back().file_name, "export.tvq");
    EXPECT_EQ(read_text("vystup.tvq"),
              "# Export Kalvino - Tarvell \n"
              "zam;12;Adámek Petr;Sklad; hala 2\n"
              "se;12;5;3;2015;-5;0;600;0\n"
              "zam;5;Bílá Eva;\n"
              "zam;1;Černý Jan;Dílna\n" +
                  sessions_of_1() +
                  "ab;1;6;3;2015;1\n"
                  "ab;99;9;3;2015;2\n"
                  "ab;12;10;3;2015;2\n"
                  "# Export - Konec \n");
    EXPECT_EQ(f.app.messages,
              (std::vector<std::string>{"Hotovo. 11 záznamů uloženo do souboru vystup.tvq"}));
    EXPECT_TRUE(button().enabled());
    EXPECT_FALSE(bar().visible());
    EXPECT_EQ(bar().position(), 0);
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

// Exported without an employee being created, then imported into the same
// data: every line but the two comments is refused and no data file changes.
TEST_F(ExchangeExport, ImportedBackIntoTheSameDataChangesNothing) {
    export_to("export.tvq");
    const auto before = data_files();

    ui::Window& w = f.window->form1();
    w.find<ui::PageControl>("PageControl1").choose_page(5);
    w.find<ui::RadioButton>("TVQ").choose();
    f.app.open_answers.push_back({true, "export.tvq"});
    w.find<ui::Button>("btnimportprochazet").click();
    w.find<ui::Button>("btnimportstart").click();

    ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
    EXPECT_EQ(f.app.messages.back(), "Nalezeno 11 chybných záznamů! Korektních bylo 2.");
    auto after = data_files();
    EXPECT_NE(after[store::FIMPORT], before.at(store::FIMPORT));  // the run's history record
    after[store::FIMPORT] = before.at(store::FIMPORT);
    EXPECT_EQ(after, before);
}

TEST_F(ExchangeExport, OneEmployeesProgressIsNinetyThenHundred) {
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {{"Černý Jan", 1, ""}});
    f.window->form1().find<ui::PageControl>("PageControl1").choose_page(1);
    f.window->form1().find<ui::PageControl>("PageControl1").choose_page(0);
    std::vector<int> seen;
    // The cursor is busy while the walk runs and normal again for the message.
    auto note = [this, &seen](ui::Cursor cursor) {
        seen.push_back(bar().visible() ? bar().position() : -1);
        EXPECT_FALSE(button().enabled());
        EXPECT_EQ(f.app.cursor(), cursor);
    };
    f.app.queue([&] { note(ui::Cursor::Busy); });  // before his first session file
    f.app.on_message_box = [&](const std::string&) { note(ui::Cursor::Normal); };
    export_to("export.tvq");
    EXPECT_EQ(seen, (std::vector<int>{90, 100}));
    EXPECT_FALSE(bar().visible());
    EXPECT_TRUE(button().enabled());
}

// The table changes in the events before Adámek's session file: the walk
// keeps the count it took at the start and reads each slot when its turn
// comes, and the bar follows the count of the moment.
TEST_F(ExchangeExport, TableChangedWhileEventsRun) {
    const std::string adamek =
        "zam;12;Adámek Petr;Sklad; hala 2\n"
        "se;12;5;3;2015;-5;0;600;0\n";
    const std::string cerny = "zam;1;Černý Jan;Dílna\n" + sessions_of_1();
    struct Row {
        std::string change;
        std::string walked;
        std::vector<int> bar;
        int records;
    };
    const std::vector<Row> rows = {
        // Two more: still three slots, the bar at 3 of 5.
        {"two added", adamek + "zam;5;Bílá Eva;\n" + cerny, {23, 50, 50, 50}, 11},
        // Adámek deleted: Černý moves to slot 2, and slot 3, now gone, puts
        // the bar at 3 of 2.
        {"first deleted", adamek + cerny, {23, 90, 90, 100}, 10},
    };
    for (const Row& r : rows) {
        store::State& st = f.window->state();
        const std::vector<store::TZAM> before = st.employees();
        std::vector<int> seen;
        f.app.queue([&] {
            if (r.change == "two added") {
                st.append_employee({"Dvořák Jiří", 30, ""});
                st.append_employee({"Egerová Iva", 31, ""});
            } else {
                st.replace_employees({before.begin() + 1, before.end()});
            }
            seen.push_back(bar().position());
        });
        for (int k = 0; k < 3; ++k) f.app.queue([&] { seen.push_back(bar().position()); });
        export_to("export.tvq");

        ASSERT_TRUE(f.app.errors.empty()) << f.app.errors.front();
        EXPECT_EQ(read_text("export.tvq"), "# Export Kalvino - Tarvell \n" + r.walked +
                                               "ab;1;6;3;2015;1\n"
                                               "ab;99;9;3;2015;2\n"
                                               "ab;12;10;3;2015;2\n"
                                               "# Export - Konec \n")
            << r.change;
        EXPECT_EQ(seen, r.bar) << r.change;
        EXPECT_EQ(f.app.messages.back(), "Hotovo. " + std::to_string(r.records) +
                                             " záznamů uloženo do souboru export.tvq");
        st.replace_employees(before);
    }
}

TEST_F(ExchangeExport, CancelShowsExportCancelled) {
    const int calls = f.app.process_calls;
    // The message comes after the events, with the busy cursor and the button
    // still disabled.
    f.app.on_message_box = [&](const std::string&) {
        EXPECT_EQ(f.app.process_calls, calls + 1);
        EXPECT_EQ(f.app.cursor(), ui::Cursor::Busy);
        EXPECT_FALSE(button().enabled());
    };
    button().click();
    EXPECT_EQ(f.app.messages, (std::vector<std::string>{"Export zrušen"}));
    EXPECT_EQ(f.app.process_calls, calls + 1);
    EXPECT_FALSE(store::exists("export.tvq"));
    EXPECT_TRUE(button().enabled());
    EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
}

// A failure reaches the error dialog, and the tab is left usable: the cursor
// normal, the button enabled, the bar hidden. The file keeps what was written
// before the failure, so without its footer it shows it is incomplete.
TEST_F(ExchangeExport, FailureLeavesTheTabUsableAndTheFileWithoutItsFooter) {
    const std::string walked =
        "# Export Kalvino - Tarvell \n"
        "zam;12;Adámek Petr;Sklad; hala 2\n"
        "se;12;5;3;2015;-5;0;600;0\n"
        "zam;5;Bílá Eva;\n"
        "zam;1;Černý Jan;Dílna\n" +
        sessions_of_1();
    struct Row {
        std::string path;
        rlim_t disk_left;  // 0: no limit
        std::string error;
        std::string file;
    };
    const std::vector<Row> rows = {
        {"chybi/export.tvq", 0, "File not found: chybi/export.tvq", ""},
        {"plny.tvq", 100, "Disk full: plny.tvq", walked.substr(0, 100)},
        // Runs last: the absence file is gone after the sessions were written.
        {"export.tvq", 0, "File not found: " + store::FABSENCE, walked},
    };
    for (const Row& r : rows) {
        if (r.path == "export.tvq") store::delete_file(store::FABSENCE);
        f.app.errors.clear();
        {
            std::optional<testing_support::FileSizeLimit> full;
            if (r.disk_left > 0) full.emplace(r.disk_left);
            export_to(r.path);
        }
        ASSERT_EQ(f.app.errors.size(), 1u) << r.path;
        EXPECT_EQ(f.app.errors[0], r.error);
        EXPECT_EQ(read_text(r.path), r.file) << r.path;
        EXPECT_TRUE(button().enabled());
        EXPECT_FALSE(bar().visible());
        EXPECT_EQ(f.app.cursor(), ui::Cursor::Normal);
    }
}

}  // namespace
