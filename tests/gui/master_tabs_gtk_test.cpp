// The holidays and norm tabs in the real main window on GTK: a holiday added
// and a weekday's norm changed through real widget signals.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_bytes.h"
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
using testing_support::bytes_of;
using testing_support::read_bytes;

using Strings = std::vector<std::string>;

// The window losing the focus to another one and getting it back, as X
// reports it to the top-level window.
void refocus_window(Gtk::Window& top) {
    for (bool in : {false, true}) {
        GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
        event->focus_change.window = GDK_WINDOW(g_object_ref(top.get_window()->gobj()));
        event->focus_change.send_event = TRUE;
        event->focus_change.in = in;
        gtk_main_do_event(event);
        gdk_event_free(event);
        pump(20);
    }
}

TEST(MasterTabsGtk, AddsAHolidayAndChangesAWeekdaysNormThroughTheWidgets) {
    const std::vector<store::TSVATEK> holidays = {{1, 1, 0, "Nový rok"}, {24, 12, 0, "Štědrý den"}};
    ShownMainWindow shown([&] { testing_support::create_with(store::FSVATKY, holidays); });
    ui::Window& f1 = shown.f1();
    auto& notebook = widget<Gtk::Notebook>(f1, "PageControl1");

    // Holidays: "Nový", a name typed, "Uložit".
    notebook.set_current_page(6);
    pump();
    auto& holiday_grid = widget<Gtk::TreeView>(f1, "svatkyGrid1");
    EXPECT_EQ(row_texts(holiday_grid, 1, 5), (Strings{"2", "24", "12", "0", "Štědrý den"}));
    widget<Gtk::Button>(f1, "btnsvateknovy").clicked();
    pump();
    EXPECT_EQ(widget<Gtk::Entry>(f1, "Editsvatekmes").get_text().raw(), "2");
    widget<Gtk::Entry>(f1, "Editsvatekden").set_text("28");
    widget<Gtk::Entry>(f1, "Editsvatekmes").set_text("10");
    widget<Gtk::Entry>(f1, "Editsvateknazev").set_text("Den vzniku státu");
    pump();
    widget<Gtk::Button>(f1, "btnsvatekuloz").clicked();
    pump();
    std::vector<store::TSVATEK> expected = holidays;
    expected.push_back({28, 10, 0, "Den vzniku státu"});
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(expected));
    EXPECT_EQ(row_texts(holiday_grid, 2, 5), (Strings{"3", "28", "10", "0", "Den vzniku státu"}));
    EXPECT_FALSE(widget<Gtk::Entry>(f1, "Editsvateknazev").is_sensitive());

    // Norm: Tuesday's row clicked, its end and fund chosen, night work on.
    notebook.set_current_page(3);
    pump();
    auto& norm_grid = widget<Gtk::TreeView>(f1, "normaGrid1");
    auto& save = widget<Gtk::Button>(f1, "btnnormauloz");
    EXPECT_FALSE(save.is_sensitive());
    click_row(norm_grid, 1);
    EXPECT_TRUE(save.is_sensitive());
    widget<Gtk::ComboBoxText>(f1, "editnorkonhod").set_active(24);
    widget<Gtk::ComboBoxText>(f1, "editnorkonmin").set_active(6);
    widget<Gtk::ComboBoxText>(f1, "editnorfondhod").set_active(7);
    widget<Gtk::ComboBoxText>(f1, "editnorfondmin").set_active(6);
    widget<Gtk::CheckButton>(f1, "cfgnocni").set_active(true);
    pump();
    // The mouse takes the focus from the grid to the button, so the window
    // getting the focus back does not select the weekday again.
    save.grab_focus();
    save.clicked();
    pump();

    std::vector<store::TNORMA> week = {};
    for (uint16_t d = 1; d <= 7; ++d)
        week.push_back(d <= 5 ? store::TNORMA{d, 6, 0, 18, 0, 8, 0} : store::TNORMA{d});
    week[1] = {2, 6, 0, 24, 0, 7, 30};
    EXPECT_EQ(read_bytes(store::FNORMA), bytes_of(week));
    EXPECT_TRUE(store::exists(store::FNOCNI));
    EXPECT_EQ(row_texts(norm_grid, 1, 4), (Strings{"Úterý", "06:00", "24:00", "07:30"}));
    EXPECT_FALSE(save.is_sensitive());
    EXPECT_TRUE(widget<Gtk::CheckButton>(f1, "cfgnocni").get_active());
}

// Only the user entering the grid selects its weekday again: the window
// getting the focus back from another window keeps what the user chose.
TEST(MasterTabsGtk, TheWindowRegainingTheFocusKeepsTheWeekdaysChoices) {
    ShownMainWindow shown;
    ui::Window& f1 = shown.f1();
    Gtk::Window& top = *ui::gtk::gtk_window_of(f1);
    refocus_window(top);
    widget<Gtk::Notebook>(f1, "PageControl1").set_current_page(3);
    pump();

    auto& norm_grid = widget<Gtk::TreeView>(f1, "normaGrid1");
    click_row(norm_grid, 0);
    norm_grid.grab_focus();
    pump();
    auto& fund_hour = widget<Gtk::ComboBoxText>(f1, "editnorfondhod");
    ASSERT_EQ(fund_hour.get_active_row_number(), 8);
    fund_hour.set_active(11);  // as the mouse wheel does, leaving the focus in the grid
    pump();
    refocus_window(top);
    EXPECT_EQ(fund_hour.get_active_row_number(), 11);
    EXPECT_EQ(f1.find<ui::ComboBox>("editnorfondhod").item_index(), 11);

    widget<Gtk::Button>(f1, "btnnormauloz").clicked();
    pump();
    EXPECT_EQ(store::read_all<store::TNORMA>(store::FNORMA)[0],
              (store::TNORMA{1, 6, 0, 18, 0, 11, 0}));
}

}  // namespace
