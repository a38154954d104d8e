// The real main window on GTK under Xvfb.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/window.h>

#include <chrono>
#include <memory>

#include "app/main_window.h"
#include "forms/unit1.h"
#include "gtk_test_support.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"

namespace {

// Waits twice as long as the shared default of 100 ms.
void pump() {
    gtk_testing::pump(200);
}

// Members are built in declaration order, so the fresh working directory and the clock exist
// before the window; they are destroyed in reverse order, window first.
struct RealMainWindow {
    RealMainWindow() : clock({2015, 3, 10, 9, 0, 0, 0}) {
        gui.set_clock(&clock);
        window = std::make_unique<app::MainWindow>(gui);
        ui::gtk::realize(window->form1());
        ui::gtk::realize(window->form2());
        window->show();
        pump();
    }
    testing_support::TempDir dir;
    ui::FixedClock clock;
    ui::gtk::GtkApplication gui;
    std::unique_ptr<app::MainWindow> window;
};

// Checks the caption and the 910 by 656 size, then the eight tab captions in order, with the first
// tab active.
TEST(RealMainWindow, OpensWithItsCaptionAndTheEightTabsInOrder) {
    RealMainWindow w;
    Gtk::Window* top = ui::gtk::gtk_window_of(w.window->form1());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->get_visible());
    EXPECT_EQ(top->get_title().raw(), forms::MAIN_CAPTION);
    EXPECT_EQ(top->get_width(), 910);
    EXPECT_EQ(top->get_height(), 656);

    auto* notebook = dynamic_cast<Gtk::Notebook*>(
        ui::gtk::widget_of(w.window->form1().find<ui::PageControl>("PageControl1")));
    ASSERT_NE(notebook, nullptr);
    const char* captions[] = {
        "Zaměstnanci", "Prohlížení docházky", "Editace docházky", "Nastavení prac. doby",
        "Průchody",    "Import z term.",      "Svátky",           "Sestava"};
    ASSERT_EQ(notebook->get_n_pages(), 8);
    for (int i = 0; i < 8; ++i) {
        Gtk::Widget* page = notebook->get_nth_page(i);
        EXPECT_EQ(notebook->get_tab_label_text(*page).raw(), captions[i]) << i;
    }
    EXPECT_EQ(notebook->get_current_page(), 0);
}

TEST(RealMainWindow, SwitchingTabsThroughGtkRestoresTheStatusLine) {
    RealMainWindow w;
    auto& status = w.window->form1().find<ui::Label>("Label20");
    // A leftover caption in the status line, which a tab switch must replace with the default
    // text.
    status.set_caption("?? ... Hodnota času 00:00");
    pump();
    auto* notebook = dynamic_cast<Gtk::Notebook*>(
        ui::gtk::widget_of(w.window->form1().find<ui::PageControl>("PageControl1")));
    ASSERT_NE(notebook, nullptr);
    // The switch is made through the GTK notebook, so this test passes only if GTK's page change
    // reaches the model's active_index and resets the status line both in the model and in the GTK
    // label.
    notebook->set_current_page(6);
    pump();
    EXPECT_EQ(w.window->form1().find<ui::PageControl>("PageControl1").active_index(), 6);
    EXPECT_EQ(status.caption(), forms::status_default_text());
    auto* label = dynamic_cast<Gtk::Label*>(ui::gtk::widget_of(status));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_text().raw(), forms::status_default_text());
}

TEST(RealMainWindow, AButtonPressReachesItsHandler) {
    RealMainWindow w;
    auto* button = dynamic_cast<Gtk::Button*>(
        ui::gtk::widget_of(w.window->form1().find<ui::Button>("btnzamnovy")));
    ASSERT_NE(button, nullptr);
    // clicked() emits the same signal as a real press. The handler appends the placeholder item
    // "Nově zakládaný..." to the list, which then holds two items, and fills the number edit with
    // "2".
    button->clicked();
    pump();
    auto& list = w.window->form1().find<ui::ListBox>("ListZam1");
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items().back(), "Nově zakládaný...");
    EXPECT_EQ(w.window->form1().find<ui::Edit>("Editzamoscis").text(), "2");
}

}  // namespace
