// The grids and the employee list in the real main window on GTK: driven by
// key presses as X delivers them, moving the current row with the keyboard is
// a click on that row, for every grid and list with a click event; and grids
// scroll by whole rows, from the top for a new subject.
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_bytes.h"
#include "support/record_files.h"
#include "ui/gtk/realize.h"

namespace {

using gtk_testing::click_row;
using gtk_testing::InView;
using gtk_testing::pump;
using gtk_testing::ShownMainWindow;
using gtk_testing::vertical_scroll;
using gtk_testing::widget;
using testing_support::bytes_of;
using testing_support::read_bytes;

constexpr int STATEMENT_PAGE = 1;
constexpr int EDITING_PAGE = 2;
constexpr int NORM_PAGE = 3;
constexpr int HOLIDAYS_PAGE = 6;

// The window getting the focus, as X reports it when the user activates it:
// only then does a widget in it hold the keyboard focus.
void focus_window(Gtk::Window& top) {
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.window = GDK_WINDOW(g_object_ref(top.get_window()->gobj()));
    event->focus_change.send_event = TRUE;
    event->focus_change.in = TRUE;
    gtk_main_do_event(event);
    gdk_event_free(event);
    pump(20);
}

// A press and release of a key, delivered to the focused window as the X
// server would: with the key's hardware code, which GTK's key bindings read.
void press_key(Gtk::Window& top, guint keyval) {
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &count);
    ASSERT_GT(count, 0) << keyval;
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(top.get_window()->gobj()));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    g_free(keys);
    pump(30);
}

struct KeyedWindow : ShownMainWindow {
    using ShownMainWindow::ShownMainWindow;
    Gtk::Window& top() { return *ui::gtk::gtk_window_of(f1()); }
    void open_page(int page) {
        widget<Gtk::Notebook>(f1(), "PageControl1").set_current_page(page);
        pump();
        focus_window(top());
    }
    std::string entry(const std::string& name) {
        return widget<Gtk::Entry>(f1(), name).get_text().raw();
    }
    std::string label(const std::string& name) {
        return widget<Gtk::Label>(f1(), name).get_text().raw();
    }
    void press(const std::string& button) {
        auto& b = widget<Gtk::Button>(f1(), button);
        b.grab_focus();
        b.clicked();
        pump();
    }
};

// "Smaž" used to delete the holiday clicked before the keyboard moved on.
TEST(GridKeysGtk, SmazDeletesTheHolidayTheKeyboardMovedTo) {
    const std::vector<store::TSVATEK> holidays = {
        {1, 1, 0, "Nový rok"}, {1, 5, 0, "Svátek práce"}, {24, 12, 0, "Štědrý den"}};
    KeyedWindow w([&] { testing_support::create_with(store::FSVATKY, holidays); });
    w.open_page(HOLIDAYS_PAGE);
    auto& grid = widget<Gtk::TreeView>(w.f1(), "svatkyGrid1");

    click_row(grid, 0, 4);
    ASSERT_EQ(w.entry("Editsvateknazev"), "Nový rok");
    press_key(w.top(), GDK_Down);
    EXPECT_EQ(w.entry("Editsvateknazev"), "Svátek práce");
    EXPECT_EQ(w.entry("Editsvatekmes"), "5");

    w.press("btnsvateksmaz");
    EXPECT_EQ(read_bytes(store::FSVATKY), bytes_of(std::vector{holidays[0], holidays[2]}));
}

// Every key that moves the current row loads the weekday it moves to.
TEST(GridKeysGtk, EveryCursorKeyLoadsTheNormsWeekday) {
    KeyedWindow w;
    w.open_page(NORM_PAGE);
    click_row(widget<Gtk::TreeView>(w.f1(), "normaGrid1"), 0, 1);
    ASSERT_EQ(w.label("labelnormajmdne"), "Pondělí");
    const struct {
        guint key;
        const char* weekday;
    } steps[] = {{GDK_Down, "Úterý"},      {GDK_Down, "Středa"},  {GDK_End, "Neděle"},
                 {GDK_Up, "Sobota"},       {GDK_Home, "Pondělí"}, {GDK_Page_Down, "Neděle"},
                 {GDK_Page_Up, "Pondělí"}, {GDK_Up, "Pondělí"}};
    for (const auto& step : steps) {
        press_key(w.top(), step.key);
        EXPECT_EQ(w.label("labelnormajmdne"), step.weekday) << "after key " << step.key;
        EXPECT_TRUE(widget<Gtk::Button>(w.f1(), "btnnormauloz").is_sensitive());
    }
}

// "Ulož" used to save the day clicked before the keyboard moved on.
TEST(GridKeysGtk, TheDayEditorFollowsTheKeyboardAndSavesThatDay) {
    KeyedWindow w([] {
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {{"Černá Eva", 7, ""}});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        testing_support::create_with<store::TSEANCE>(
            "se7r2015", {{2, 3, 360, 0, 840, 0}, {4, 3, 420, 0, 900, 0}});
    });
    w.open_page(EDITING_PAGE);
    auto& grid = widget<Gtk::TreeView>(w.f1(), "deditgrid1");

    click_row(grid, 1, 1);
    ASSERT_EQ(w.label("deditLabelDen"), "02");
    press_key(w.top(), GDK_Down);
    press_key(w.top(), GDK_Down);
    EXPECT_EQ(w.label("deditLabelDen"), "04");
    EXPECT_EQ(w.f1().find<ui::Label>("editlabelpuvcasy").caption(), "420,900");

    // 07:00 to 16:00 on the 4th, the 2nd as it was.
    widget<Gtk::ComboBoxText>(w.f1(), "deditodhod").set_active(16);
    pump();
    w.press("deditbtnuloz");
    EXPECT_EQ(store::read_all<store::TSEANCE>("se7r2015"),
              (std::vector<store::TSEANCE>{{2, 3, 360, 0, 840, 0}, {4, 3, 420, 0, 960, 0}}));
}

// The employee list and the overview grid both load the employee the
// keyboard moves to.
TEST(GridKeysGtk, TheEmployeeListAndGridFollowTheKeyboard) {
    KeyedWindow w([] {
        testing_support::create_with<store::TZAM>(
            store::FPRACOVNICI,
            {{"Adam Eva", 1, ""}, {"Beneš Jiří", 2, ""}, {"Cibulka Jan", 3, ""}});
    });
    focus_window(w.top());
    for (const std::string control : {"ListZam1", "zamgrid1"}) {
        click_row(widget<Gtk::TreeView>(w.f1(), control), 0, control == "zamgrid1" ? 1 : 0);
        ASSERT_EQ(w.entry("Editzamjmeno"), "Adam Eva") << control;
        press_key(w.top(), GDK_Down);
        EXPECT_EQ(w.entry("Editzamjmeno"), "Beneš Jiří") << control;
        press_key(w.top(), GDK_End);
        EXPECT_EQ(w.entry("Editzamjmeno"), "Cibulka Jan") << control;
        EXPECT_EQ(w.entry("Editzamoscis"), "3") << control;
    }
}

void one_employee_in_march() {
    testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {{"Černá Eva", 7, ""}});
    testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
}

// The top row used to show half under the title row after a scroll and after
// the window was made taller at the end of the rows.
TEST(GridScrollGtk, TheFirstRowInViewStartsRightUnderTheTitleRow) {
    KeyedWindow w(one_employee_in_march);
    w.open_page(EDITING_PAGE);
    auto& tree = widget<Gtk::TreeView>(w.f1(), "deditgrid1");
    Gtk::Adjustment& scroll = vertical_scroll(tree);
    ASSERT_GT(InView(tree).row_height, 0);
    ASSERT_GT(InView(tree).rows * InView(tree).row_height, InView(tree).height);

    for (double to : {7.0, 50.0, 33.0, 1e6}) {
        scroll.set_value(to);
        pump(50);
        const InView view(tree);
        EXPECT_EQ(view.top % view.row_height, 0) << "scrolled to " << to;
    }
    // At the end, the last row shows whole.
    EXPECT_TRUE(InView(tree).row_shown_whole(InView(tree).rows - 1));

    const int height_before = tree.get_allocation().get_height();
    int width = 0, height = 0;
    w.top().get_size(width, height);
    w.top().resize(width, height + 57);
    ASSERT_TRUE(gtk_testing::pump_until(
        [&] { return tree.get_allocation().get_height() > height_before; }, 2000));
    pump(50);
    const InView taller(tree);
    EXPECT_EQ(taller.top % taller.row_height, 0);
    EXPECT_TRUE(taller.row_shown_whole(taller.rows - 1));
}

// The statement used to open December at the 13th after November had been
// scrolled to its end. A grid rebuilt for the same employee and period, after
// a save, keeps its place, with the edited day where the user left it.
TEST(GridScrollGtk, AGridForAnotherPeriodStartsAtTheTopOneRebuiltKeepsItsPlace) {
    KeyedWindow w(one_employee_in_march);
    for (const auto& [page, grid, month] :
         {std::tuple{EDITING_PAGE, "deditgrid1", "deditmes"},
          std::tuple{STATEMENT_PAGE, "prohlGrid", "prohlboxmes"}}) {
        w.open_page(page);
        auto& tree = widget<Gtk::TreeView>(w.f1(), grid);
        vertical_scroll(tree).set_value(1e6);
        pump(50);
        ASSERT_GT(InView(tree).top, 0) << grid;
        if (page == EDITING_PAGE) {
            click_row(tree, 27, 1);
            ASSERT_EQ(w.label("deditLabelDen"), "28");
            const int top = InView(tree).top;
            w.press("deditbtnnovy");
            w.press("deditbtnuloz");
            ASSERT_EQ(store::read_all<store::TSEANCE>("se7r2015").size(), 1u);
            EXPECT_EQ(InView(tree).top, top);
            EXPECT_TRUE(InView(tree).row_shown_whole(27));
        }
        auto& months = widget<Gtk::ComboBoxText>(w.f1(), month);
        months.set_active((months.get_active_row_number() + 1) % 12);
        pump(100);
        EXPECT_EQ(InView(tree).top, 0) << grid;
    }
}

}  // namespace
