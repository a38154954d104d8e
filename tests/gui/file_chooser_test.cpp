// The real file chooser behind the import tab's browse button: its title and
// the folder it starts in, in both of GTK's location modes.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/print/recording_printer.h"

namespace {

using gtk_testing::pump;
using gtk_testing::widget;

// The chooser reads its folder in the background: it has settled once its
// folder and selection stayed the same for a few ticks.
struct Settling {
    std::string last;
    int same = 0;
    bool settled(Gtk::FileChooserDialog& chooser) {
        const std::string folder = chooser.get_current_folder();
        const std::string now = folder + "\n" + chooser.get_filename();
        same = now == last ? same + 1 : 0;
        last = now;
        return !folder.empty() && same >= 5;
    }
};

// What the next file chooser shows once it has settled: its title, folder and
// selected file. Then it is cancelled.
struct ChooserSeen {
    std::string title, folder, file;
    Settling settling;
    gtk_testing::ToplevelWatch<Gtk::FileChooserDialog> watch{
        [this](Gtk::FileChooserDialog& chooser) {
            if (!settling.settled(chooser)) return false;
            title = chooser.get_title().raw();
            folder = chooser.get_current_folder();
            file = chooser.get_filename();
            chooser.response(Gtk::RESPONSE_CANCEL);
            return true;
        }};
};

// The path of the row of `tree` that has a text column reading `name`, or nullptr.
GtkTreePath* row_named(GtkWidget* tree, const std::string& name) {
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(tree));
    GtkTreeIter iter;
    for (bool more = model && gtk_tree_model_get_iter_first(model, &iter); more;
         more = gtk_tree_model_iter_next(model, &iter)) {
        for (int c = 0; c < gtk_tree_model_get_n_columns(model); ++c) {
            if (gtk_tree_model_get_column_type(model, c) != G_TYPE_STRING) continue;
            gchar* text = nullptr;
            gtk_tree_model_get(model, &iter, c, &text, -1);
            const bool match = text && name == text;
            g_free(text);
            if (match) return gtk_tree_model_get_path(model, &iter);
        }
    }
    return nullptr;
}

// A click of the first mouse button on the row called `name`, as GTK gets it
// from the X server.
bool click_row(Gtk::Widget& chooser, const std::string& name) {
    GtkTreePath* path = nullptr;
    GtkWidget* tree = gtk_testing::find_widget(GTK_WIDGET(chooser.gobj()), [&](GtkWidget* w) {
        return GTK_IS_TREE_VIEW(w) && (path = row_named(w, name)) != nullptr;
    });
    if (!tree) return false;
    GdkRectangle cell;
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(tree), path, nullptr, &cell);
    gtk_tree_path_free(path);
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->button.window =
            GDK_WINDOW(g_object_ref(gtk_tree_view_get_bin_window(GTK_TREE_VIEW(tree))));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = cell.x + 5;
        event->button.y = cell.y + cell.height / 2.0;
        event->button.button = 1;
        event->button.device = gdk_device_get_core_pointer();
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    return true;
}

// Clicks the row called `name` in the next file chooser once it lists it,
// then cancels the chooser.
struct ClickThenCancel {
    explicit ClickThenCancel(std::string n) : name(std::move(n)) {}
    std::string name;
    bool clicked = false;
    Settling settling;
    gtk_testing::ToplevelWatch<Gtk::FileChooserDialog> watch{
        [this](Gtk::FileChooserDialog& chooser) {
            if (!clicked && !settling.settled(chooser)) return false;
            if (!clicked) {
                clicked = click_row(chooser, name);
                return false;
            }
            chooser.response(Gtk::RESPONSE_CANCEL);
            return true;
        }};
};

struct ImportWindow {
    ImportWindow() : clock({2015, 10, 10, 9, 0, 0, 0}) {
        gui.set_clock(&clock);
        main = std::make_unique<app::MainWindow>(gui, &printer);
        ui::gtk::realize(main->form1());
        ui::gtk::realize(main->form2());
        main->show();
        main->form1().find<ui::PageControl>("PageControl1").choose_page(5);
        pump();
    }

    // Presses the browse button; a watch in scope answers the chooser.
    void browse() {
        widget<Gtk::Button>(main->form1(), "btnimportprochazet").clicked();
        pump();
    }
    std::string file_name() {
        return widget<Gtk::Entry>(main->form1(), "editimportsoubor").get_text().raw();
    }

    testing_support::TempDir dir;
    ui::FixedClock clock;
    ui::gtk::GtkApplication gui;
    ui::print::RecordingPrinter printer{{"PDF"}, "PDF"};
    std::unique_ptr<app::MainWindow> main;
};

// It used to open on the recently used files, with an empty title.
TEST(FileChooser, OpensInTheWorkingDirectoryThenInTheFolderOfTheFileChosenBefore) {
    gtk_testing::arm_watchdog(60);
    for (const char* mode : {"path-bar", "filename-entry"}) {
        SCOPED_TRACE(mode);
        gtk_testing::set_chooser_location_mode(mode);
        ImportWindow w;
        const std::string cwd = w.dir.path().string();
        const std::filesystem::path stick = w.dir.path() / "usb";
        std::filesystem::create_directory(stick);
        const std::string log = (stick / "AGL_001.txt").string();
        testing_support::write_text(log, "");

        // Cancelled at once: GTK's own choice of the folder's first row is
        // none of the user's, so the name stays empty.
        {
            ChooserSeen first;
            w.browse();
            EXPECT_EQ(first.title, "Vyberte soubor");
            EXPECT_EQ(first.folder, cwd);
            EXPECT_EQ(w.file_name(), "");
        }
        // A file the user clicks is taken even when the chooser is cancelled.
        {
            testing_support::write_text("1_attlog.dat", "");
            ClickThenCancel click("1_attlog.dat");
            w.browse();
            EXPECT_TRUE(click.clicked);
            EXPECT_EQ(w.file_name(), cwd + "/1_attlog.dat");
        }
        {
            gtk_testing::ChooserAnswer pick(log);
            w.browse();
            EXPECT_EQ(w.file_name(), log);
        }
        {
            ChooserSeen again;
            w.browse();
            EXPECT_EQ(again.folder, stick.string());
            EXPECT_EQ(again.file, log);
            EXPECT_EQ(w.file_name(), log);
        }
        // The stick is gone: back to the working directory, and the name
        // chosen before stays.
        std::filesystem::remove_all(stick);
        {
            ChooserSeen gone;
            w.browse();
            EXPECT_EQ(gone.folder, cwd);
            EXPECT_EQ(w.file_name(), log);
        }
    }
    alarm(0);
}

}  // namespace
