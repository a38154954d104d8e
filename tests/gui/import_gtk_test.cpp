// An import through the real window on GTK: the file chosen in the real file
// chooser, the run started with the real button, the summary box answered,
// then the history row and the passes seen in the widgets.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>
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
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"

namespace {

using gtk_testing::arm_watchdog;
using gtk_testing::pump;
using gtk_testing::row_texts;
using gtk_testing::widget;

using Strings = std::vector<std::string>;

// Picks `path` in the next file chooser and presses Open once the chooser
// shows it selected.
struct ChooserAnswer {
    std::string path;
    bool asked = false;
    sigc::connection timer;

    explicit ChooserAnswer(std::string p) : path(std::move(p)) {
        timer = Glib::signal_timeout().connect(
            [this] {
                for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
                    auto* chooser = dynamic_cast<Gtk::FileChooserDialog*>(w);
                    if (!chooser || !chooser->get_visible()) continue;
                    if (!asked) {
                        chooser->set_filename(path);
                        asked = true;
                    } else if (chooser->get_filename() == path) {
                        chooser->response(Gtk::RESPONSE_OK);
                        return false;
                    }
                }
                return true;
            },
            20);
    }
    ~ChooserAnswer() { timer.disconnect(); }
};

// Closes the next message box with OK, keeping its text.
struct MessageAnswer {
    std::string text;
    sigc::connection timer;

    MessageAnswer() {
        timer = Glib::signal_timeout().connect(
            [this] {
                for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
                    auto* box = dynamic_cast<Gtk::MessageDialog*>(w);
                    if (!box || !box->get_visible()) continue;
                    text = box->property_text().get_value().raw();
                    box->response(Gtk::RESPONSE_OK);
                    return false;
                }
                return true;
            },
            20);
    }
    ~MessageAnswer() { timer.disconnect(); }
};

TEST(ImportGtk, ImportsALogChosenInTheFileChooser) {
    arm_watchdog(60);
    testing_support::TempDir dir;
    store::create_with<store::TIMPORT>(store::FIMPORT, {});
    store::create_with<store::TABSENCE>(store::FABSENCE, {});
    testing_support::write_text("1_attlog.dat",
                                "7\t2015-03-02 07:55:12\t1\t0\t0\t0\r\n"
                                "7\t2015-03-02 16:05:00\t1\t7\t0\t0\r\n"
                                "99\t2015-03-02 08:00:00\t1\t0\t0\t0\r\n");
    const std::string log_path = (dir.path() / "1_attlog.dat").string();

    ui::FixedClock clock({2024, 3, 5, 7, 4, 9, 0});
    ui::gtk::GtkApplication gui;
    gui.set_clock(&clock);
    ui::Window form1(gui, "Form1"), form2(gui, "Form2");
    forms::build_unit1(form1);
    forms::build_unit2(form2);
    store::State state;
    state.ZAM = {{"Novák Jan", 7, ""}};
    forms::Context ctx{gui, form1, form2, state};
    import::ImportTab import_tab(ctx);
    import::PassBrowser browser(ctx);
    ui::gtk::realize(form1);
    ui::gtk::realize(form2);
    form1.show();
    pump();

    auto& notebook = widget<Gtk::Notebook>(form1, "PageControl1");
    notebook.set_current_page(5);
    pump();
    auto& file = widget<Gtk::Entry>(form1, "editimportsoubor");
    auto& start = widget<Gtk::Button>(form1, "btnimportstart");
    EXPECT_EQ(file.get_text().raw(), "1_attlog.dat");
    EXPECT_FALSE(start.is_sensitive());

    {
        ChooserAnswer answer(log_path);
        widget<Gtk::Button>(form1, "btnimportprochazet").clicked();
        pump();
    }
    EXPECT_EQ(file.get_text().raw(), log_path);
    ASSERT_TRUE(start.is_sensitive());

    MessageAnswer summary;
    start.clicked();
    pump();
    EXPECT_EQ(summary.text, "Načteno 3 záznamů. Všech 3 úspěšně přidáno. Neznámých pracovníků 1.");
    EXPECT_EQ(file.get_text().raw(), "");
    EXPECT_FALSE(start.is_sensitive());
    EXPECT_TRUE(widget<Gtk::Button>(form1, "btnimportprochazet").is_sensitive());
    const std::string memo =
        widget<Gtk::TextView>(form1, "Memoimport").get_buffer()->get_text().raw();
    EXPECT_NE(memo.find("99 .. nezadané osobní číslo pracovníka."), std::string::npos);
    EXPECT_EQ(row_texts(widget<Gtk::TreeView>(form1, "importGrid1"), 0, 5),
              (Strings{"1", "5.3.2024 7:4:9", "2015-03-02 07:55:12", "2015-03-02 08:00:00", "3"}));
    EXPECT_EQ(store::read_all<store::TSEANCE>("se7r2015"),
              (std::vector<store::TSEANCE>{{2, 3, 7 * 60 + 55, 0, 16 * 60 + 5, 1}}));

    // The passes on the pass browser.
    notebook.set_current_page(4);
    pump();
    auto& passes = widget<Gtk::TreeView>(form1, "pruchodyGrid1");
    EXPECT_EQ(passes.get_model()->children().size(), 3u);
    EXPECT_EQ(row_texts(passes, 2, 5),
              (Strings{"3", "02.03.2015 08:00:00", "0", "Nezadaný pracovník", "0"}));

    form1.hide();
    pump();
    alarm(0);
}

}  // namespace
