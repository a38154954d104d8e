// A statement CSV written through the real save dialog on GTK: the icon
// clicked with a real button release, the chooser seen with its title and
// preset name, given a path and confirmed, then the file checked. And a data
// file's name refused there in a box that only takes note.
#include <gtest/gtest.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/stock.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/print/recording_printer.h"

namespace {

using gtk_testing::pump;
using gtk_testing::widget;

// A press and release of the first mouse button over the widget.
void click(Gtk::Widget& w) {
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* e = gdk_event_new(type);
        e->button.window = GDK_WINDOW(g_object_ref(w.get_window()->gobj()));
        e->button.button = 1;
        e->button.send_event = TRUE;
        gtk_widget_event(w.gobj(), e);
        gdk_event_free(e);
    }
}

// One save through the dialog, in a fresh working directory.
void save_statement_csv() {
    testing_support::TempDir dir;
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {{"Novák; Jan", 7, ""}});
    ui::FixedClock clock({2015, 4, 10, 9, 30, 0, 0});
    ui::gtk::GtkApplication gui;
    gui.set_clock(&clock);
    ui::print::RecordingPrinter printer{{"PDF"}, "PDF"};
    app::MainWindow main(gui, &printer);
    ui::gtk::realize(main.form1());
    ui::gtk::realize(main.form2());
    main.show();
    main.form1().find<ui::PageControl>("PageControl1").choose_page(1);
    pump();

    const std::string target = (dir.path() / "vystupy" / "dochazka.csv").string();
    std::filesystem::create_directory(dir.path() / "vystupy");
    const std::string folder = (dir.path() / "vystupy").string();
    std::string title, preset;
    gtk_testing::ToplevelWatch<Gtk::FileChooserDialog> answer([&](Gtk::FileChooserDialog& d) {
        if (preset.empty()) {
            preset = d.get_filename();  // empty until the chooser is set up
            title = d.get_title().raw();
            return false;
        }
        if (d.get_filename() == target) {
            d.response(Gtk::RESPONSE_OK);
            return true;
        }
        // As a user picks a folder and types a name. The chooser's own first
        // load of its start folder may still land after this: then again.
        if (d.get_current_folder() != folder) d.set_current_folder(folder);
        d.set_current_name("dochazka.csv");
        return false;
    });
    click(widget<Gtk::EventBox>(main.form1(), "exportcsv"));
    pump();

    EXPECT_EQ(title, "Uložit jako");
    EXPECT_EQ(preset, (dir.path() / "export_dochazky.csv").string());
    const std::string csv = testing_support::read_text(target);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "\"Docházka pracovníka: Novák; Jan (7) za období: 04 / 2015\";");
    EXPECT_NE(csv.find("\nDen;Datum;Čas příchodu;"), std::string::npos);
    EXPECT_NE(csv.find("\nPátek;10.04.2015;;;;;00:00;-08:00;;\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.substr(csv.rfind("\n\n")),
              "\n\nSumář měsíce: Odpracoval: 00:00, Fond: 64:00, Balanc: -64:00;\n");
    EXPECT_FALSE(store::exists("export_dochazky.csv"));
}

// Both location modes GTK may have saved: the path bar, and the typed path
// it keeps once a user has typed one into any chooser.
TEST(RealSaveDialog, StatementCsvWrittenWhereTheUserChose) {
    gtk_testing::arm_watchdog(60);
    for (const char* mode : {"path-bar", "filename-entry"}) {
        SCOPED_TRACE(mode);
        gtk_testing::set_chooser_location_mode(mode);
        save_statement_csv();
    }
    alarm(0);
}

// One click on "Ukončit program" in the failure dialog the refusal used to
// show ended the program: the refusal is a plain error box with OK alone.
TEST(RealSaveDialog, DataFileNameRefusedInAnErrorBoxWithOkAlone) {
    gtk_testing::ShownMainWindow shown;
    ui::Window& f1 = shown.f1();
    f1.find<ui::PageControl>("PageControl1").choose_page(1);
    pump();
    const std::string norm_before = testing_support::read_text(store::FNORMA);
    gtk_testing::ChooserAnswer chooser((shown.dir.path() / store::FNORMA).string());
    gtk_testing::DialogAnswer box;
    click(widget<Gtk::EventBox>(f1, "ikonatisk"));
    pump();

    EXPECT_EQ(box.text, "Soubor norma patří k datům programu. Zvolte jiný název souboru.");
    EXPECT_EQ(box.kind, Gtk::MESSAGE_ERROR);
    EXPECT_EQ(box.buttons, std::vector<std::string>{Gtk::Stock::OK.id});
    EXPECT_EQ(testing_support::read_text(store::FNORMA), norm_before);
    EXPECT_FALSE(store::exists("tisk_dochazky.txt"));
}

}  // namespace
