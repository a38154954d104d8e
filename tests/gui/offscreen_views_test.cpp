// Widgets off screen are left alone while the model changes, and show the
// model again as soon as they come on screen.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtk_test_support.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/window.h"

namespace {

using Strings = std::vector<std::string>;

void pump() {
    gtk_testing::pump(0);
}

// The widget as it stands: widget_of brings it up to the model, so the tests
// take every widget once, before the model changes.
using gtk_testing::widget;

Strings numbered(const std::string& prefix, int count) {
    Strings out;
    for (int i = 1; i <= count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

Strings shown_rows(Gtk::TreeView& tree) {
    Strings out;
    for (const auto& row : tree.get_model()->children()) {
        Glib::ustring text;
        row.get_value(0, text);
        out.push_back(text.raw());
    }
    return out;
}

Strings model_rows(const ui::StringGrid& grid) {
    Strings out;
    for (int r = 1; r < grid.row_count(); ++r) out.push_back(grid.cell(0, r));
    return out;
}

// A start page with a button and a grid, a second page with a long combo, a
// grid and a label, as the report and statement tabs have them.
class OffscreenViews : public ::testing::Test {
  protected:
    ui::gtk::GtkApplication app;
    ui::Window window{app, "Form"};
    ui::PageControl& pages = window.add<ui::PageControl>(nullptr, "Pages");
    ui::TabSheet& front = window.add<ui::TabSheet>(&pages, "Front");
    ui::TabSheet& back = window.add<ui::TabSheet>(&pages, "Back");
    ui::Button& start = window.add<ui::Button>(&front, "Start");
    ui::StringGrid& report = window.add<ui::StringGrid>(&front, "Report");
    ui::ComboBox& combo = window.add<ui::ComboBox>(&back, "Combo");
    ui::StringGrid& grid = window.add<ui::StringGrid>(&back, "Grid");
    ui::Label& label = window.add<ui::Label>(&back, "Label");

    Gtk::ComboBoxText* shown_combo = nullptr;
    Gtk::TreeView* shown_grid = nullptr;
    Gtk::TreeView* shown_report = nullptr;
    Gtk::Label* shown_label = nullptr;
    int combo_changes = 0;

    void SetUp() override {
        gtk_testing::arm_watchdog(30);
        window.set_bounds(0, 0, 500, 400);
        pages.set_bounds(0, 0, 480, 380);
        front.set_caption("Sestava");
        back.set_caption("Výpis");
        start.set_bounds(8, 8, 90, 25);
        report.set_bounds(8, 40, 400, 250);
        combo.set_bounds(8, 8, 200, 27);
        grid.set_bounds(8, 40, 400, 250);
        label.set_bounds(8, 300, 200, 20);
        for (ui::StringGrid* g : {&report, &grid}) {
            g->set_col_count(2);
            g->set_row_count(1);
            g->set_cell(0, 0, "Jméno");
        }
        combo.set_items(numbered("Zaměstnanec ", 500));
        combo.select(0);

        ui::gtk::realize(window);
        window.show();
        pump();
        shown_combo = &widget<Gtk::ComboBoxText>(combo);
        shown_grid = &widget<Gtk::TreeView>(grid);
        shown_report = &widget<Gtk::TreeView>(report);
        shown_label = &widget<Gtk::Label>(label);
        shown_combo->signal_changed().connect([this] { ++combo_changes; });
    }
    void TearDown() override { alarm(0); }

    // What the statement does per employee: select, refill the grid, total.
    void show_employee(int index) {
        combo.select(index);
        grid.set_row_count(1 + index % 7);
        for (int r = 1; r < grid.row_count(); ++r) {
            grid.set_cell(0, r, std::to_string(index) + "/" + std::to_string(r));
        }
        label.set_caption("Celkem " + std::to_string(index));
    }
    void expect_back_page_shows_the_model() {
        EXPECT_EQ(shown_combo->get_active_row_number(), combo.item_index());
        EXPECT_EQ(shown_rows(*shown_grid), model_rows(grid));
        EXPECT_EQ(shown_label->get_text().raw(), label.caption());
    }
};

TEST_F(OffscreenViews, HiddenPageIsLeftAloneAndCatchesUpWhenShown) {
    const Strings rows_before = shown_rows(*shown_grid);
    for (int i = 0; i < 50; ++i) show_employee(i * 10 + 3);
    pump();
    EXPECT_EQ(combo_changes, 0);
    EXPECT_EQ(shown_rows(*shown_grid), rows_before);

    // Shown from code, then by the user's click on the tab after a second
    // round of changes while hidden again.
    const struct {
        const char* how;
        int employee;
        bool by_user;
    } shows[] = {{"from code", 493, false}, {"by the user", 12, true}};
    for (const auto& show : shows) {
        SCOPED_TRACE(show.how);
        pages.set_active(0);
        pump();
        show_employee(show.employee);
        pump();
        if (show.by_user) {
            widget<Gtk::Notebook>(pages).set_current_page(1);
        } else {
            pages.set_active(1);
        }
        pump();
        EXPECT_EQ(pages.active_index(), 1);
        expect_back_page_shows_the_model();
    }
}

TEST_F(OffscreenViews, WindowShownAgainShowsWhatChangedWhileItWasHidden) {
    pages.set_active(1);
    pump();
    window.hide();
    pump();
    show_employee(80);
    window.show();
    pump();
    expect_back_page_shows_the_model();
}

// A long run that lets events through after every step: a pending event (a
// one-shot idle callback standing for the user's Stop) runs in every call, and
// once the loop goes idle the grid on screen shows every row of the model.
TEST_F(OffscreenViews, LongRunSeesEveryEventAndEndsShowingTheModel) {
    int events_seen = 0;
    bool stop = false;
    start.on_click = [&] {
        for (int i = 1; i <= 300 && !stop; ++i) {
            report.set_row_count(i + 1);
            report.set_cell(0, i, "Řádek " + std::to_string(i));
            show_employee(i);
            Glib::signal_idle().connect_once([&] { stop = ++events_seen == 200; });
            app.process_messages();
        }
    };
    widget<Gtk::Button>(start).clicked();
    EXPECT_EQ(events_seen, 200);
    pump();
    EXPECT_EQ(report.row_count(), 201);
    EXPECT_EQ(shown_rows(*shown_report), model_rows(report));
    EXPECT_EQ(combo_changes, 0);
}

}  // namespace
