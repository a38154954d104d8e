// An import through the real window on GTK: the file chosen in the real file
// chooser, the run started with the real button, the summary box answered,
// then the history row and the passes seen in the widgets.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "gtk_test_support.h"
#include "import/import_tab.h"
#include "import/pass_browser.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"

namespace {

using gtk_testing::arm_watchdog;
using gtk_testing::ChooserAnswer;
using gtk_testing::DialogAnswer;
using gtk_testing::pump;
using gtk_testing::row_texts;
using gtk_testing::set_chooser_location_mode;
using gtk_testing::widget;

using Strings = std::vector<std::string>;

// The import and absence tables start empty, and the log holds three lines: two for number 7 and
// one for number 99.
TEST(ImportGtk, ImportsALogChosenInTheFileChooser) {
    // Ends the program after 60 seconds if a chooser or box is never answered; alarm(0) at the end
    // disarms it.
    arm_watchdog(60);
    testing_support::TempDir dir;
    testing_support::create_with<store::TIMPORT>(store::FIMPORT, {});
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
    testing_support::write_text("1_attlog.dat",
                                "7\t2015-03-02 07:55:12\t1\t0\t0\t0\r\n"
                                "7\t2015-03-02 16:05:00\t1\t7\t0\t0\r\n"
                                "99\t2015-03-02 08:00:00\t1\t0\t0\t0\r\n");
    const std::string log_path = (dir.path() / "1_attlog.dat").string();

    // The clock is fixed, so the history row's import time can be compared exactly: 2024-03-05
    // 07:04:09 is shown unpadded as "5.3.2024 7:4:9".
    ui::FixedClock clock({2024, 3, 5, 7, 4, 9, 0});
    ui::gtk::GtkApplication gui;
    gui.set_clock(&clock);
    ui::Window form1(gui, "Form1"), form2(gui, "Form2");
    forms::build_unit1(form1);
    forms::build_unit2(form2);
    store::State state;
    // Only number 7 is a known employee, so the line for 99 is counted as an unknown worker.
    state.replace_employees({{"Novák Jan", 7, ""}});
    forms::Context ctx{gui, form1, form2, state};
    import::ImportTab import_tab(ctx);
    import::PassBrowser browser(ctx);
    // The forms are realized before they are shown, so that widget<> can find the GTK widget
    // behind each control.
    ui::gtk::realize(form1);
    ui::gtk::realize(form2);
    form1.show();
    pump();

    auto& notebook = widget<Gtk::Notebook>(form1, "PageControl1");
    // Page 5 is the import tab.
    notebook.set_current_page(5);
    pump();
    auto& file = widget<Gtk::Entry>(form1, "editimportsoubor");
    auto& start = widget<Gtk::Button>(form1, "btnimportstart");
    // The entry starts with a file name, but the start button stays insensitive until a file has
    // been chosen through the chooser.
    EXPECT_EQ(file.get_text().raw(), "1_attlog.dat");
    EXPECT_FALSE(start.is_sensitive());

    // The chooser in both of its location modes (the typed-path mode first,
    // where its first use destroys a window of its own); the last choice is
    // the one imported.
    testing_support::write_text("other.dat", "");
    const struct {
        const char* mode;
        std::string path;
    } choices[] = {{"filename-entry", (dir.path() / "other.dat").string()}, {"path-bar", log_path}};
    // The location mode is saved before each ChooserAnswer is made, so that the chooser opened
    // next starts in that mode; each answer disconnects its timer at the end of its pass.
    for (const auto& c : choices) {
        SCOPED_TRACE(c.mode);
        set_chooser_location_mode(c.mode);
        ChooserAnswer answer(c.path);
        widget<Gtk::Button>(form1, "btnimportprochazet").clicked();
        pump();
        // After pump returns, the chooser has been answered and the entry holds the chosen
        // absolute path.
        EXPECT_EQ(file.get_text().raw(), c.path);
    }
    ASSERT_TRUE(start.is_sensitive());

    // Made before the click, so its watch is already polling when the summary box appears.
    DialogAnswer summary;
    start.clicked();
    pump();
    EXPECT_EQ(summary.text, "Načteno 3 záznamů. Všech 3 úspěšně přidáno. Neznámých pracovníků 1.");
    // A finished run clears the entry and disables start until another file is chosen.
    EXPECT_EQ(file.get_text().raw(), "");
    EXPECT_FALSE(start.is_sensitive());
    EXPECT_TRUE(widget<Gtk::Button>(form1, "btnimportprochazet").is_sensitive());
    const std::string memo =
        widget<Gtk::TextView>(form1, "Memoimport").get_buffer()->get_text().raw();
    EXPECT_NE(memo.find("99 .. nezadané osobní číslo pracovníka."), std::string::npos);
    EXPECT_EQ(row_texts(widget<Gtk::TreeView>(form1, "importGrid1"), 0, 5),
              (Strings{"1", "5.3.2024 7:4:9", "2015-03-02 07:55:12", "2015-03-02 08:00:00", "3"}));
    // In this session file, times are stored as minutes after midnight, with the seconds dropped:
    // 07:55:12 gives 7*60+55 = 475, and 16:05:00 gives 965.
    EXPECT_EQ(store::read_all<store::TSEANCE>("se7r2015"),
              (std::vector<store::TSEANCE>{{2, 3, 7 * 60 + 55, 0, 16 * 60 + 5, 1}}));

    // The passes on the pass browser.
    notebook.set_current_page(4);
    pump();
    auto& passes = widget<Gtk::TreeView>(form1, "pruchodyGrid1");
    // All three passes are listed, including the one for the unknown number 99.
    EXPECT_EQ(passes.get_model()->children().size(), 3u);
    EXPECT_EQ(row_texts(passes, 2, 5),
              (Strings{"3", "02.03.2015 08:00:00", "0", "Nezadaný pracovník", "0"}));

    // The window is hidden and the loop pumped before the forms and gui are destroyed.
    form1.hide();
    pump();
    alarm(0);
}

}  // namespace
