// Where the keyboard focus goes when a click disables the button that had it:
// to the field named for it, else to the next control in Tab order; a button
// that enables itself again before its click ends keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/headless_application.h"
#include "ui/window.h"

namespace {

// Two rows in a panel: an edit and a "Nový" button, then a disabled edit, a
// label and a "Další" button; below the panel a page control whose second
// page holds an edit; a list at the far right of the first row.
struct FocusFixture {
    ui::HeadlessApplication app;
    ui::Window window{app, "Form"};
    ui::Panel& panel = add<ui::Panel>(nullptr, "Panel", 0, 0, 400, 100);
    ui::Edit& name = add<ui::Edit>(&panel, "Name", 10, 10);
    ui::Button& create = add<ui::Button>(&panel, "Create", 200, 12);
    ui::Edit& number = add<ui::Edit>(&panel, "Number", 10, 50);
    ui::Label& label = add<ui::Label>(&panel, "Label", 100, 50);
    ui::Button& next = add<ui::Button>(&panel, "Next", 200, 50);
    ui::ListBox& list = add<ui::ListBox>(nullptr, "List", 500, 0);
    ui::PageControl& pages = add<ui::PageControl>(nullptr, "Pages", 0, 200, 400, 100);
    ui::TabSheet& page0 = window.add<ui::TabSheet>(&pages, "Page0");
    ui::TabSheet& page1 = window.add<ui::TabSheet>(&pages, "Page1");
    ui::Edit& hidden_page_edit = window.add<ui::Edit>(&page1, "PageEdit");

    FocusFixture() { number.set_enabled(false); }

    template <typename T>
    T& add(ui::Container* parent, const std::string& n, int left, int top, int w = 80, int h = 20) {
        T& c = window.add<T>(parent, n);
        c.set_bounds(left, top, w, h);
        return c;
    }
    std::string focused() const { return window.focused() ? window.focused()->name() : "(none)"; }
};

TEST(Focus, TabOrderReadsEachContainerRowByRowAndTakesOnlyKeyboardControls) {
    FocusFixture f;
    std::string order;
    for (ui::Control* c : f.window.tab_order()) order += c->name() + " ";
    EXPECT_EQ(order, "Name Create Number Next List PageEdit ");
}

TEST(Focus, AClickThatDisablesItsButtonMovesTheFocusOn) {
    const struct {
        const char* name;
        // What the click does besides disabling the button, and what it
        // names as the field where the work goes on.
        std::function<void(FocusFixture&)> setup;
        std::string focused;
    } cases[] = {
        {"to the field named", [](FocusFixture& f) { f.create.set_work_goes_on(f.name); }, "Name"},
        {"without one, to the next that can take it, past a disabled edit and a label",
         [](FocusFixture&) {}, "Next"},
        {"a named field that cannot take it is passed over",
         [](FocusFixture& f) { f.create.set_work_goes_on(f.number); }, "Next"},
        {"coming round from the start, skipping a page not shown",
         [](FocusFixture& f) {
             f.next.set_enabled(false);
             f.list.set_visible(false);
         },
         "Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FocusFixture f;
        c.setup(f);
        f.create.on_click = [&] { f.create.set_enabled(false); };
        f.create.click();
        EXPECT_EQ(f.focused(), c.focused);
    }
}

TEST(Focus, AButtonThatStaysOrComesBackUsableKeepsTheFocus) {
    FocusFixture f;
    f.create.set_work_goes_on(f.name);
    f.create.on_click = [&] {
        f.create.set_enabled(false);
        f.create.set_enabled(true);  // as an output does once its dialog is done
    };
    f.create.click();
    EXPECT_EQ(f.focused(), "Create");

    f.create.on_click = [] {};
    f.create.click();
    EXPECT_EQ(f.focused(), "Create");
}

TEST(Focus, TheFocusTheHandlerMovedElsewhereStaysThere) {
    FocusFixture f;
    f.create.set_work_goes_on(f.name);
    f.create.on_click = [&] {
        f.create.set_enabled(false);
        f.window.focus_entered(f.list);  // the user, while events ran
    };
    f.create.click();
    EXPECT_EQ(f.focused(), "List");
}

TEST(Focus, FromCodeOnlyWhereItCanGoAndWithoutTheGridsEnter) {
    FocusFixture f;
    f.number.set_focus();
    EXPECT_EQ(f.focused(), "(none)");
    f.hidden_page_edit.set_focus();
    EXPECT_EQ(f.focused(), "(none)");
    f.pages.set_active(1);
    f.hidden_page_edit.set_focus();
    EXPECT_EQ(f.focused(), "PageEdit");

    ui::StringGrid& grid = f.add<ui::StringGrid>(nullptr, "Grid", 0, 400);
    int entered = 0;
    grid.on_enter = [&] { ++entered; };
    grid.set_focus();
    EXPECT_EQ(f.focused(), "Grid");
    EXPECT_EQ(entered, 0);
    f.name.set_focus();
    grid.enter();
    EXPECT_EQ(f.focused(), "Grid");
    EXPECT_EQ(entered, 1);
}

}  // namespace
