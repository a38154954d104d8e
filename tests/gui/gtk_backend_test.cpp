// The GTK mirror of the widget layer, driven through real GTK signals.
#include <gtest/gtest.h>

#include <glibmm/main.h>
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/treeselection.h>
#include <gtkmm/treeview.h>
#include <gtkmm/treeviewcolumn.h>
#include <gtkmm/window.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtk_test_support.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/window.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int WATCHDOG_SECONDS = 30;

void pump() {
    gtk_testing::pump(0);
}

using gtk_testing::DialogAnswer;
using gtk_testing::widget;

// A small window with one control of each kind under test, each handler
// logging its name.
class GtkBackend : public ::testing::Test {
  protected:
    ui::gtk::GtkApplication app;
    ui::Window window{app, "Form"};
    ui::Button& button = window.add<ui::Button>(nullptr, "Button");
    ui::ComboBox& combo = window.add<ui::ComboBox>(nullptr, "Combo");
    ui::CheckBox& check = window.add<ui::CheckBox>(nullptr, "Check");
    ui::ListBox& list = window.add<ui::ListBox>(nullptr, "List");
    ui::StringGrid& grid = window.add<ui::StringGrid>(nullptr, "Grid");
    ui::PageControl& pages = window.add<ui::PageControl>(nullptr, "Pages");
    ui::TabSheet& page0 = window.add<ui::TabSheet>(&pages, "Page0");
    ui::TabSheet& page1 = window.add<ui::TabSheet>(&pages, "Page1");
    ui::Label& label = window.add<ui::Label>(&page1, "Label");
    ui::RadioGroup& radios = window.add<ui::RadioGroup>(nullptr, "Radios");
    ui::RadioButton& radio_a = window.add<ui::RadioButton>(&radios, "RadioA");
    ui::RadioButton& radio_b = window.add<ui::RadioButton>(&radios, "RadioB");
    ui::Edit& edit = window.add<ui::Edit>(nullptr, "Edit");
    Strings log;

    void SetUp() override {
        gtk_testing::arm_watchdog(WATCHDOG_SECONDS);
        window.set_bounds(0, 0, 600, 400);
        window.set_caption("Zkouška");
        button.set_bounds(8, 8, 90, 25);
        button.set_caption("Spustit");
        combo.set_bounds(8, 40, 120, 27);
        check.set_bounds(8, 72, 120, 20);
        check.set_caption("Noční");
        list.set_bounds(140, 8, 120, 80);
        grid.set_bounds(8, 100, 300, 150);
        grid.set_col_count(3);
        grid.set_row_count(4);
        grid.set_title_sort(true);
        const Strings rows[] = {
            {"Č.", "Jméno", "Pozn."}, {"1", "novák", "b"}, {"2", "Adam", "a"}, {"3", "Říha", "c"}};
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) grid.set_cell(c, r, rows[r][c]);
        }
        pages.set_bounds(320, 100, 250, 150);
        page0.set_caption("První");
        page1.set_caption("Druhá");
        label.set_caption("Na druhé straně");
        radios.set_bounds(8, 260, 150, 80);
        radios.set_caption("Terminál");
        radio_a.set_bounds(8, 4, 120, 20);
        radio_b.set_bounds(8, 28, 120, 20);
        edit.set_bounds(170, 260, 120, 25);
        edit.set_max_length(3);

        button.on_click = logger("Button.click");
        combo.on_change = logger("Combo.change");
        check.on_change = logger("Check.change");
        list.on_click = logger("List.click");
        grid.on_click = logger("Grid.click");
        pages.on_change = logger("Pages.change");
        page0.on_show = logger("Page0.show");
        page1.on_show = logger("Page1.show");
        radio_a.on_change = logger("RadioA.change");
        radio_b.on_change = logger("RadioB.change");

        ui::gtk::realize(window);
        window.show();
        pump();
        log.clear();
    }
    void TearDown() override { alarm(0); }

    std::function<void()> logger(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    Strings grid_column(int c) const {
        Strings out;
        for (int r = 1; r < grid.row_count(); ++r) out.push_back(grid.cell(c, r));
        return out;
    }
    // What the tree view shows in column c.
    Strings shown_column(int c) {
        auto& tree = widget<Gtk::TreeView>(grid);
        Strings out;
        for (const auto& row : tree.get_model()->children()) {
            Glib::ustring text;
            row.get_value(c, text);
            out.push_back(text.raw());
        }
        return out;
    }
};

TEST_F(GtkBackend, ButtonPressReachesTheHandlerThroughTheGuard) {
    widget<Gtk::Button>(button).clicked();
    EXPECT_EQ(log, Strings{"Button.click"});

    // A failing handler: the error dialog shows its message with both choices;
    // the busy cursor it set is gone.
    const struct {
        int response;
        bool terminated;
    } answers[] = {{1, false}, {2, true}};
    for (const auto& a : answers) {
        button.on_click = [this] {
            app.set_cursor(ui::Cursor::Busy);
            throw std::runtime_error("Read past end of file");
        };
        DialogAnswer answer(a.response);
        widget<Gtk::Button>(button).clicked();
        EXPECT_EQ(answer.text, "Read past end of file");
        std::sort(answer.buttons.begin(), answer.buttons.end());  // packing order aside
        EXPECT_EQ(answer.buttons, (Strings{"Pokračovat", "Ukončit program"}));
        EXPECT_EQ(app.cursor(), ui::Cursor::Normal);
        EXPECT_EQ(app.terminated(), a.terminated);
    }

    // A disabled button is insensitive on screen, and a click still does nothing.
    log.clear();
    button.on_click = logger("Button.click");
    button.set_enabled(false);
    EXPECT_FALSE(widget<Gtk::Button>(button).is_sensitive());
    widget<Gtk::Button>(button).clicked();
    EXPECT_TRUE(log.empty());
}

TEST_F(GtkBackend, CodeChangesShowWithoutRaisingUserEvents) {
    combo.set_items({"01", "02", "03"});
    combo.select(1);
    list.set_items({"PDF", "Laser"});
    list.select(1);
    grid.set_current(1, 2);
    pages.set_active(1);
    pump();
    EXPECT_EQ(log, Strings{"Page1.show"});  // only the show of the page made visible
    EXPECT_EQ(widget<Gtk::ComboBoxText>(combo).get_active_row_number(), 1);
    EXPECT_EQ(widget<Gtk::Notebook>(pages).get_current_page(), 1);
    const std::vector<Gtk::TreeModel::Path> selected =
        widget<Gtk::TreeView>(list).get_selection()->get_selected_rows();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0][0], 1);

    // A check box raises its change from code too, once, not again for the
    // widget's own toggle.
    log.clear();
    check.set_checked(true);
    EXPECT_TRUE(widget<Gtk::CheckButton>(check).get_active());
    EXPECT_EQ(log, Strings{"Check.change"});

    combo.clear();
    pump();
    EXPECT_EQ(widget<Gtk::ComboBoxText>(combo).get_active_row_number(), -1);
    EXPECT_EQ(log, Strings{"Check.change"});
}

TEST_F(GtkBackend, UserChoicesThroughGtkReachTheModel) {
    combo.set_items({"01", "02", "03"});
    list.set_items({"PDF", "Laser"});
    pump();

    widget<Gtk::ComboBoxText>(combo).set_active(2);
    EXPECT_EQ(combo.item_index(), 2);
    widget<Gtk::CheckButton>(check).set_active(true);
    EXPECT_TRUE(check.checked());
    Gtk::TreeModel::Path second;
    second.push_back(1);
    widget<Gtk::TreeView>(list).get_selection()->select(second);
    EXPECT_EQ(list.item_index(), 1);
    EXPECT_EQ(log, (Strings{"Combo.change", "Check.change", "List.click"}));
}

TEST_F(GtkBackend, RadioButtonsAndEditFollowTheModel) {
    auto& a = widget<Gtk::RadioButton>(radio_a);
    auto& b = widget<Gtk::RadioButton>(radio_b);
    // No button checked in the model: none is active on screen either.
    EXPECT_FALSE(a.get_active());
    EXPECT_FALSE(b.get_active());

    b.set_active(true);  // as the user's click does
    EXPECT_TRUE(radio_b.checked());
    radio_a.set_checked(true);
    EXPECT_TRUE(a.get_active());
    EXPECT_FALSE(b.get_active());
    radio_a.set_checked(false);
    EXPECT_FALSE(a.get_active());
    EXPECT_FALSE(b.get_active());
    EXPECT_EQ(log, (Strings{"RadioB.change", "RadioA.change", "RadioB.change", "RadioA.change"}));

    // Typed text reaches the model, within its limit of characters.
    auto& entry = widget<Gtk::Entry>(edit);
    entry.set_text("Žár");
    EXPECT_EQ(edit.text(), "Žár");
    edit.set_read_only(true);
    entry.set_text("abc");
    EXPECT_EQ(edit.text(), "Žár");
    EXPECT_EQ(entry.get_text().raw(), "Žár");  // refused input is taken back
}

TEST_F(GtkBackend, HeaderClickSortsAndTheTreeShowsIt) {
    EXPECT_EQ(shown_column(1), (Strings{"novák", "Adam", "Říha"}));
    auto& tree = widget<Gtk::TreeView>(grid);
    EXPECT_EQ(tree.get_column(1)->get_title().raw(), "Jméno");

    tree.get_column(1)->clicked();
    pump();
    EXPECT_EQ(grid_column(1), (Strings{"Adam", "novák", "Říha"}));
    EXPECT_EQ(shown_column(0), (Strings{"2", "1", "3"}));  // the title column moved along

    tree.get_column(1)->clicked();
    pump();
    EXPECT_EQ(shown_column(1), (Strings{"Říha", "novák", "Adam"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(GtkBackend, GridRefilledManyTimesRefreshesTheTreeOnce) {
    auto& tree = widget<Gtk::TreeView>(grid);
    int row_changes = 0;
    tree.get_model()->signal_row_changed().connect(
        [&](const Gtk::TreeModel::Path&, const Gtk::TreeModel::iterator&) { ++row_changes; });
    button.on_click = [this] {
        for (int pass = 0; pass < 500; ++pass) {
            for (int r = 1; r < 4; ++r) grid.set_cell(1, r, std::to_string(pass * 10 + r));
        }
    };
    widget<Gtk::Button>(button).clicked();
    pump();
    EXPECT_EQ(shown_column(1), (Strings{"4991", "4992", "4993"}));
    EXPECT_LE(row_changes, 3);
}

TEST_F(GtkBackend, NotebookSwitchRunsChangeThenShow) {
    widget<Gtk::Notebook>(pages).set_current_page(1);
    pump();
    EXPECT_EQ(log, (Strings{"Pages.change", "Page1.show"}));
    EXPECT_EQ(pages.active_index(), 1);

    // A switch the model refuses (the control is disabled) goes back.
    log.clear();
    pages.set_enabled(false);
    widget<Gtk::Notebook>(pages).set_current_page(0);
    pump();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(widget<Gtk::Notebook>(pages).get_current_page(), 1);
}

TEST_F(GtkBackend, ClosingTheMainWindowEndsTheLoop) {
    window.on_close = logger("Form.close");
    Glib::signal_timeout().connect_once(
        [this] {
            GdkEvent* event = gdk_event_new(GDK_DELETE);
            event->any.window =
                GDK_WINDOW(g_object_ref(ui::gtk::gtk_window_of(window)->get_window()->gobj()));
            gtk_main_do_event(event);
            gdk_event_free(event);
        },
        50);
    app.run(window);
    EXPECT_EQ(log, Strings{"Form.close"});
}

TEST_F(GtkBackend, WindowResizedOnScreenRunsTheResizeHandler) {
    window.on_resize = [this] { log.push_back("resize " + std::to_string(window.height())); };
    ui::gtk::gtk_window_of(window)->resize(640, 480);
    for (int i = 0; i < 50 && log.empty(); ++i) {
        pump();
        g_usleep(10000);
    }
    EXPECT_EQ(log, Strings{"resize 480"});
    EXPECT_EQ(window.width(), 640);
}

// A run that keeps its files' changes in memory writes them right before the
// first handler of the program starts; GTK's own work (a redraw) starts none,
// and a failed preparation starts none either and is raised to the run.
// A run's calls come faster than events are looked for; a pause longer than
// the interval makes the next call look.
void past_look_interval() {
    g_usleep(2 * std::chrono::microseconds(ui::gtk::GtkApplication::EVENT_LOOK_INTERVAL).count());
}

TEST_F(GtkBackend, PreparationRunsOnceRightBeforeTheFirstHandler) {
    auto prepare = [this] { log.push_back("prepare"); };
    widget<Gtk::Button>(button).queue_draw();
    past_look_interval();
    app.process_messages_if_pending(prepare);
    EXPECT_TRUE(log.empty());

    auto two_clicks = [this] {
        Glib::signal_idle().connect_once([this] {
            widget<Gtk::Button>(button).clicked();
            widget<Gtk::Button>(button).clicked();
        });
    };
    two_clicks();
    past_look_interval();
    app.process_messages_if_pending(prepare);
    EXPECT_EQ(log, (Strings{"prepare", "Button.click", "Button.click"}));

    log.clear();
    two_clicks();
    past_look_interval();
    EXPECT_THROW(app.process_messages_if_pending([] { throw std::runtime_error("Disk full"); }),
                 std::runtime_error);
    EXPECT_TRUE(log.empty());
    // Later clicks go through as ever.
    widget<Gtk::Button>(button).clicked();
    EXPECT_EQ(log, Strings{"Button.click"});
}

// Events that arrive right after a run looked wait for its next look, a few
// milliseconds on; a plain processing of messages never waits.
TEST_F(GtkBackend, ARunLooksForEventsAtMostEveryFewMilliseconds) {
    auto click = [this] {
        Glib::signal_idle().connect_once([this] { widget<Gtk::Button>(button).clicked(); });
    };
    using Clock = std::chrono::steady_clock;
    past_look_interval();
    app.process_messages_if_pending([] {});
    app.flush();  // no refresh is due either
    const Clock::time_point looked = Clock::now();
    click();
    app.process_messages_if_pending([] {});
    // Unless this machine paused the test for longer than the interval.
    if (Clock::now() - looked < ui::gtk::GtkApplication::EVENT_LOOK_INTERVAL) {
        EXPECT_TRUE(log.empty());
    }
    past_look_interval();
    app.process_messages_if_pending([] {});
    EXPECT_EQ(log, Strings{"Button.click"});

    log.clear();
    click();
    app.process_messages();
    EXPECT_EQ(log, Strings{"Button.click"});
}

}  // namespace
