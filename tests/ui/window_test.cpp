/*
 * Tests of Window: controls are added with a kind, a parent and a name, and can be found by name
 * as their own kind or any kind they derive from. A refused addition leaves both the parent and
 * the window's list unchanged. Resize, activate and close handlers run inside the guard, so a
 * failing handler is reported and the others still run. A control's hint is shown when it or one
 * of its parents shows hints.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/headless_application.h"
#include "ui/window.h"

namespace {

TEST(Window, FindReachesControlsByNameAndKind) {
    ui::HeadlessApplication app;
    ui::Window w(app, "Form1");
    auto& group = w.add<ui::GroupBox>(nullptr, "GroupBox1");
    auto& edit = w.add<ui::Edit>(&group, "Edit1");
    auto& pages = w.add<ui::PageControl>(nullptr, "PageControl1");
    auto& sheet = w.add<ui::TabSheet>(&pages, "TabSheet1");

    // find checks both the name and the kind; a wrong name or a kind the control is not both throw
    // logic_error.
    EXPECT_EQ(&w.find<ui::Edit>("Edit1"), &edit);
    EXPECT_EQ(&w.find<ui::Control>("Edit1"), &edit);  // any base kind will do
    EXPECT_EQ(&w.find<ui::Container>("TabSheet1"), &sheet);
    EXPECT_THROW(w.find<ui::Edit>("Edit2"), std::logic_error);
    EXPECT_THROW(w.find<ui::Button>("Edit1"), std::logic_error);
    EXPECT_TRUE(w.has("GroupBox1"));
    // The window's own name is not among its controls.
    EXPECT_FALSE(w.has("Form1"));

    // Parents know their children; the creation order is kept.
    EXPECT_EQ(edit.parent(), &group);
    EXPECT_EQ(group.children(), std::vector<ui::Control*>{&edit});
    EXPECT_EQ(group.parent(), &w);
    // A control added with a null parent gets the window as its parent, and controls() keeps
    // creation order.
    EXPECT_EQ(w.controls().front().get(), &group);
    EXPECT_EQ(pages.pages(), std::vector<ui::TabSheet*>{&sheet});
    EXPECT_EQ(pages.active_index(), 0);  // the first page is active at once
}

TEST(Window, RefusedControlsLeaveTheWindowAsItWas) {
    ui::HeadlessApplication app;
    ui::Window w(app, "Form1");
    auto& panel = w.add<ui::Panel>(nullptr, "Panel1");
    w.add<ui::Button>(&panel, "Button1");

    // A name already in use and two kinds the panel refuses all throw; after them the panel still
    // has one child, the window two controls, and the first button can still be found.
    EXPECT_THROW(w.add<ui::Label>(&panel, "Button1"), std::logic_error);
    EXPECT_THROW(w.add<ui::RadioButton>(&panel, "Radio1"), std::logic_error);
    EXPECT_THROW(w.add<ui::TabSheet>(&panel, "Sheet1"), std::logic_error);
    EXPECT_EQ(panel.children().size(), 1u);
    EXPECT_EQ(w.controls().size(), 2u);
    EXPECT_NO_THROW(w.find<ui::Button>("Button1"));
}

TEST(Window, ResizeCloseAndActivateRunInTheGuard) {
    ui::HeadlessApplication app;
    ui::Window w(app, "Form1");
    w.set_bounds(0, 0, 910, 656);
    std::vector<std::string> log;
    w.on_resize = [&] { log.push_back("resize " + std::to_string(w.height())); };
    w.on_activate = [&] { throw std::runtime_error("activate failed"); };
    w.on_close = [&] { log.push_back("close"); };
    // Inside on_resize, height() already gives the new height of 700. The failing activate is
    // reported in errors, and close still runs after it.
    w.resized(910, 700);
    w.activate();
    w.close();
    EXPECT_EQ(log, (std::vector<std::string>{"resize 700", "close"}));
    EXPECT_EQ(app.errors, std::vector<std::string>{"activate failed"});
}

TEST(Control, HintShowsWhereItOrAParentShowsHints) {
    ui::HeadlessApplication app;
    ui::Window w(app, "Form1");
    auto& pages = w.add<ui::PageControl>(nullptr, "Pages");
    auto& sheet = w.add<ui::TabSheet>(&pages, "Sheet");
    auto& button = w.add<ui::Button>(&sheet, "Button");
    auto& label = w.add<ui::Label>(nullptr, "Label");
    EXPECT_FALSE(button.hint_shown());
    pages.set_show_hint(true);
    // The button sits two levels below the page control and still shows hints; the label, which
    // has no such parent, does not.
    EXPECT_TRUE(button.hint_shown());
    EXPECT_FALSE(label.hint_shown());
}

}  // namespace
