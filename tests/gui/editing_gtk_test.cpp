// The day editing tab in the real main window on GTK: a session added and a
// whole-day absence recorded through real clicks on the day grid, the buttons
// and the combo boxes, with the bytes they leave in the files.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"

namespace {

using gtk_testing::click_row;
using gtk_testing::pump;
using gtk_testing::row_texts;
using gtk_testing::ShownMainWindow;
using gtk_testing::widget;

using Strings = std::vector<std::string>;

constexpr int EDITING_PAGE = 2;

// A mouse click on a button or a combo box also gives it the keyboard focus.
void press(Gtk::Button& button) {
    button.grab_focus();
    button.clicked();
    pump();
}

void choose(ui::Window& w, const std::string& combo, int item) {
    auto& c = widget<Gtk::ComboBoxText>(w, combo);
    c.grab_focus();
    c.set_active(item);
}

TEST(EditingGtk, AddsASessionAndAnAbsenceThroughTheWidgets) {
    ShownMainWindow shown([] {
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {{"Černá Eva", 7, ""}});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
    });
    ui::Window& f1 = shown.f1();
    widget<Gtk::Notebook>(f1, "PageControl1").set_current_page(EDITING_PAGE);
    pump();

    auto& grid = widget<Gtk::TreeView>(f1, "deditgrid1");
    auto& day = widget<Gtk::Label>(f1, "deditLabelDen");
    auto& save = widget<Gtk::Button>(f1, "deditbtnuloz");
    EXPECT_EQ(row_texts(grid, 8, 2), (Strings{"Pondělí", "09.03.2015"}));
    EXPECT_FALSE(save.is_sensitive());

    // Monday the 9th (the tree's rows start below the title row), "Nový",
    // 07:30 to 15:45 with a recognised departure, "Ulož".
    click_row(grid, 8, 1);
    EXPECT_EQ(day.get_text().raw(), "09");
    press(widget<Gtk::Button>(f1, "deditbtnnovy"));
    EXPECT_TRUE(save.is_sensitive());
    choose(f1, "deditprhod", 7);
    choose(f1, "deditprmin", 6);
    choose(f1, "deditodhod", 15);
    choose(f1, "deditodmin", 9);
    choose(f1, "deditodkod", 1);
    press(save);
    EXPECT_EQ(testing_support::read_bytes("se7r2015"),
              (std::vector<uint8_t>{9, 0, 3,    0, 0xC2, 1, 0, 0, 0, 0,  //
                                    0, 0, 0xB1, 3, 0,    0, 1, 0, 0, 0}));
    EXPECT_EQ(row_texts(grid, 8, 7),
              (Strings{"Pondělí", "09.03.2015", "", "07:30", "15:45", "1", "08:15"}));
    EXPECT_FALSE(save.is_sensitive());
    EXPECT_EQ(day.get_text().raw(), "");

    // Wednesday the 11th: "Nová", "Neplacená", "Ulož".
    click_row(grid, 10, 1);
    press(widget<Gtk::Button>(f1, "deditabbtnnovy"));
    choose(f1, "deditabtyp", 1);
    press(widget<Gtk::Button>(f1, "deditabbtnuloz"));
    EXPECT_EQ(testing_support::read_bytes(store::FABSENCE),
              (std::vector<uint8_t>{11, 0, 3, 0, 0xDF, 7, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(row_texts(grid, 10, 4), (Strings{"Středa", "11.03.2015", "Absence:", "Neplacená"}));

    // The absence row loads its type on screen.
    click_row(grid, 10, 2);
    EXPECT_EQ(widget<Gtk::ComboBoxText>(f1, "deditabtyp").get_active_text().raw(), "Neplacená");
    EXPECT_TRUE(widget<Gtk::Button>(f1, "deditabbtnsmaz").is_sensitive());
}

}  // namespace
