// The day grid saved with the edited day scrolled out of view above, at the
// end of the month, at several window heights. The program used to spin for
// good there, the grid flickering between two positions and deaf to input.
// Now the grid settles at once, with its first row in view whole under the
// title row, and the program goes on taking clicks and a close. The clicks,
// the wheel and the close come through the X server.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gtk_test_support.h"
#include "store/files.h"
#include "store/records.h"
#include "support/record_files.h"
#include "ui/controls.h"

// Last: Xlib defines macros (None, Status) that clash with other headers.
#include <gdk/gdkx.h>

#include "wm_close.h"
#include "x_pointer.h"

namespace {

using Clock = std::chrono::steady_clock;
using gtk_testing::InView;
using gtk_testing::widget;

constexpr int STATEMENT_PAGE = 1;
constexpr int EDITING_PAGE = 2;
constexpr int THIRD_ROW = 2;    // the tree's rows start below the title row
constexpr int LAST_ROW = 30;    // the 31st
constexpr int ARRIVAL_COL = 3;  // the absence type on an absence row
// A loop stuck in one of its passes never comes back to be counted.
constexpr unsigned STUCK_SECONDS = 20;

// A session on every day of March, off the five-minute steps the editor
// saves, so a save changes its row; with an absence, the 3rd shows that.
void month_of_sessions(bool absence_on_the_3rd) {
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {{"Černá Eva", 7, ""}});
    std::vector<store::TABSENCE> absences;
    if (absence_on_the_3rd) absences.push_back({3, 3, 2015, 7, 1});
    testing_support::create_with(store::FABSENCE, absences);
    std::vector<store::TSEANCE> sessions;
    for (uint16_t day = 1; day <= 31; ++day) sessions.push_back({day, 3, 414, 0, 904, 0});
    testing_support::create_with("se7r2015", sessions);
}

// Runs the loop until `done` holds, for at most `ms`. One pass at a time, so
// a loop that never runs dry cannot keep it from giving up.
bool run_until(const std::function<bool()>& done, int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > until) return false;
        if (Gtk::Main::events_pending()) {
            Gtk::Main::iteration(false);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

struct Settling {
    bool idle = false;         // the loop ran dry and stayed so
    int passes = 0;            // until then
    std::vector<int> scrolls;  // the passes in which the grid scrolled
};

// Runs the loop until it has had nothing to do for a while, within a bound,
// noting when the grid scrolls.
Settling settle(Gtk::Adjustment& scroll) {
    constexpr auto QUIET = std::chrono::milliseconds(200);
    constexpr auto BOUND = std::chrono::seconds(10);
    Settling s;
    sigc::connection watch =
        scroll.signal_value_changed().connect([&] { s.scrolls.push_back(s.passes); });
    const auto until = Clock::now() + BOUND;
    auto quiet_since = Clock::now();
    while (Clock::now() < until) {
        if (Gtk::Main::events_pending()) {
            Gtk::Main::iteration(false);
            ++s.passes;
            quiet_since = Clock::now();
        } else if (Clock::now() - quiet_since > QUIET) {
            s.idle = true;
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    watch.disconnect();
    return s;
}

// The main window of the given height, driven through the X server.
struct PointedWindow : gtk_testing::ShownMainWindow {
    PointedWindow(int height, bool absence)
        : ShownMainWindow([absence] { month_of_sessions(absence); }) {
        top().resize(910, height);
        EXPECT_TRUE(run_until([&] { return f1().height() == height; }, 5000)) << height;
    }
    Gtk::Window& top() { return *ui::gtk::gtk_window_of(f1()); }
    unsigned long xid() { return GDK_WINDOW_XID(top().get_window()->gobj()); }
    Gtk::TreeView& grid() { return widget<Gtk::TreeView>(f1(), "deditgrid1"); }
    Gtk::Adjustment& scroll() { return gtk_testing::vertical_scroll(grid()); }
    std::string label(const std::string& name) { return f1().find<ui::Label>(name).caption(); }
    int active_page() { return f1().find<ui::PageControl>("PageControl1").active_index(); }

    // At (x, y) of `w`'s allocation.
    void press(Gtk::Widget& w, int x, int y, gtk_testing::PointerButton button) {
        int at_x = 0, at_y = 0;
        ASSERT_TRUE(w.translate_coordinates(top(), x, y, at_x, at_y));
        gtk_testing::send_button(xid(), at_x, at_y, button);
    }
    void click(Gtk::Widget& w) {
        const Gtk::Allocation a = w.get_allocation();
        press(w, a.get_width() / 2, a.get_height() / 2, gtk_testing::LEFT_BUTTON);
    }
    void click(const std::string& button) { click(widget<Gtk::Button>(f1(), button)); }
    void click_tab(int page) {
        auto& pages = widget<Gtk::Notebook>(f1(), "PageControl1");
        click(*pages.get_tab_label(*pages.get_nth_page(page)));
    }
    void click_row(int index) {
        Gtk::TreeModel::Path path;
        path.push_back(index);
        Gdk::Rectangle cell;
        grid().get_cell_area(path, *grid().get_column(1), cell);
        int x = 0, y = 0;
        grid().convert_bin_window_to_widget_coords(cell.get_x() + cell.get_width() / 2,
                                                   cell.get_y() + cell.get_height() / 2, x, y);
        press(grid(), x, y, gtk_testing::LEFT_BUTTON);
    }
    void wheel_down() {
        const Gtk::Allocation a = grid().get_allocation();
        press(grid(), a.get_width() / 2, a.get_height() / 2, gtk_testing::WHEEL_DOWN);
    }
};

// The editing tab with the 3rd clicked, then the wheel turned until the last
// day is the last row in view, the 3rd out of view above.
void click_the_3rd_and_wheel_to_the_end(PointedWindow& w) {
    w.click_tab(EDITING_PAGE);
    ASSERT_TRUE(run_until([&] { return InView(w.grid()).rows == LAST_ROW + 1; }, 5000));
    ASSERT_TRUE(settle(w.scroll()).idle);
    w.click_row(THIRD_ROW);
    ASSERT_TRUE(settle(w.scroll()).idle);
    ASSERT_EQ(w.label("deditLabelDen"), "03");
    for (int turn = 0; turn < 40 && !InView(w.grid()).row_shown_whole(LAST_ROW); ++turn) {
        const double before = w.scroll().get_value();
        w.wheel_down();
        ASSERT_TRUE(run_until([&] { return w.scroll().get_value() != before; }, 5000)) << turn;
    }
    ASSERT_TRUE(settle(w.scroll()).idle);
    const InView view(w.grid());
    ASSERT_TRUE(view.row_shown_whole(LAST_ROW));
    ASSERT_GT(view.top, (THIRD_ROW + 1) * view.row_height) << "the 3rd is in view";
}

// A click on a tab reaches the program, and the window manager's close ends
// its loop.
void expect_input_reaches_the_program(PointedWindow& w) {
    w.click_tab(STATEMENT_PAGE);
    EXPECT_TRUE(run_until([&] { return w.active_page() == STATEMENT_PAGE; }, 5000))
        << "the click on the tab was lost";
    bool gave_up = false;
    Glib::signal_idle().connect_once([&] { gtk_testing::send_delete_window(w.xid()); });
    sigc::connection give_up = Glib::signal_timeout().connect(
        [&] {
            gave_up = true;
            w.gui.quit_loop();
            return false;
        },
        10000);
    w.gui.run(w.f1());
    give_up.disconnect();
    EXPECT_FALSE(gave_up) << "the close was lost";
}

struct Action {
    const char* name;
    bool absence;       // the 3rd holds a whole-day absence
    const char* first;  // a button clicked before, or none
    int absence_type;   // the type chosen before, or -1
    const char* button;
    const char* arrival_after;  // what the 3rd shows then
};

TEST(GridSettlesGtk, AfterASaveOfADayScrolledOutOfView) {
    const Action actions[] = {
        {"session saved", false, nullptr, -1, "deditbtnuloz", "06:55"},
        {"session deleted", false, nullptr, -1, "deditbtnsmaz", ""},
        // A row more, out of view above: the new session sorts first.
        {"session added", false, "deditbtnnovy", -1, "deditbtnuloz", "06:00"},
        {"absence saved", true, nullptr, 1, "deditabbtnuloz", "Neplacená"},
    };
    for (const int height : {656, 702, 913}) {
        for (const Action& action : actions) {
            const std::string name =
                std::string(action.name) + " at height " + std::to_string(height);
            SCOPED_TRACE(name);
            PointedWindow w(height, action.absence);
            click_the_3rd_and_wheel_to_the_end(w);
            const InView before(w.grid());

            if (action.first) {
                w.click(action.first);
                ASSERT_TRUE(settle(w.scroll()).idle);
            }
            if (action.absence_type >= 0) {
                widget<Gtk::ComboBoxText>(w.f1(), "deditabtyp").set_active(action.absence_type);
            }
            gtk_testing::arm_watchdog(STUCK_SECONDS, "the loop after the " + name);
            w.click(action.button);
            const Settling s = settle(w.scroll());
            gtk_testing::arm_watchdog(60);
            ASSERT_TRUE(s.idle) << "still busy after " << s.passes << " passes, "
                                << s.scrolls.size() << " scrolls";
            EXPECT_TRUE(s.scrolls.empty() || s.scrolls.back() < 20)
                << "last scrolled in pass " << s.scrolls.back();
            EXPECT_EQ(gtk_testing::row_texts(w.grid(), THIRD_ROW, ARRIVAL_COL + 1).at(ARRIVAL_COL),
                      action.arrival_after);
            EXPECT_EQ(w.label("deditLabelDen"), "");

            // The grid kept its place, in whole rows.
            const InView after(w.grid());
            EXPECT_EQ(after.top, before.top);
            EXPECT_EQ(after.top % after.row_height, 0);
            EXPECT_TRUE(after.row_shown_whole(LAST_ROW));

            expect_input_reaches_the_program(w);
        }
    }
}

}  // namespace
