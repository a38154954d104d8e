// The event rules of the widget layer: which calls raise which handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/headless_application.h"
#include "ui/window.h"

namespace {

// A window with one control of every kind that raises events, each handler
// logging its name.
struct EventFixture {
    ui::HeadlessApplication app;
    ui::Window window{app, "Form"};
    // The panel sits directly on the window and holds every other control, so disabling or hiding
    // it makes all of them unusable at once, which the blocker test relies on.
    ui::Panel& panel = window.add<ui::Panel>(nullptr, "Panel");
    ui::Button& button = window.add<ui::Button>(&panel, "Button");
    ui::ComboBox& combo = window.add<ui::ComboBox>(&panel, "Combo");
    ui::ListBox& list = window.add<ui::ListBox>(&panel, "List");
    ui::CheckBox& check = window.add<ui::CheckBox>(&panel, "Check");
    ui::Edit& edit = window.add<ui::Edit>(&panel, "Edit");
    ui::StringGrid& grid = window.add<ui::StringGrid>(&panel, "Grid");
    ui::Image& image = window.add<ui::Image>(&panel, "Image");
    ui::RadioGroup& radios = window.add<ui::RadioGroup>(&panel, "Radios");
    // Both radio buttons belong to one group, which keeps at most one of them checked and reports
    // the checked one's index.
    ui::RadioButton& radio_a = window.add<ui::RadioButton>(&radios, "RadioA");
    ui::RadioButton& radio_b = window.add<ui::RadioButton>(&radios, "RadioB");
    ui::PageControl& pages = window.add<ui::PageControl>(&panel, "Pages");
    // Page0, added first, starts as the active page; Page1 has index 1.
    ui::TabSheet& page0 = window.add<ui::TabSheet>(&pages, "Page0");
    ui::TabSheet& page1 = window.add<ui::TabSheet>(&pages, "Page1");
    std::vector<std::string> log;

    EventFixture() {
        combo.set_items({"a", "b", "c"});
        list.set_items({"x", "y"});
        // Title sorting is switched on, yet the user-input test still expects a title click to
        // raise no handler.
        grid.set_title_sort(true);
        button.on_click = logger("Button.click");
        combo.on_change = logger("Combo.change");
        list.on_click = logger("List.click");
        check.on_change = logger("Check.change");
        edit.on_change = logger("Edit.change");
        grid.on_click = logger("Grid.click");
        grid.on_enter = logger("Grid.enter");
        image.on_click = logger("Image.click");
        image.on_double_click = logger("Image.double_click");
        radio_a.on_change = logger("RadioA.change");
        radio_b.on_change = logger("RadioB.change");
        pages.on_change = logger("Pages.change");
        page0.on_show = logger("Page0.show");
        page1.on_show = logger("Page1.show");
    }
    // The handler captures the fixture by pointer and the name by value, so each entry lands in
    // this fixture's log even after the caller's string is gone.
    std::function<void()> logger(std::string name) {
        return [this, name] { log.push_back(name); };
    }
};

struct Case {
    const char* what;
    std::function<void(EventFixture&)> act;
    std::vector<std::string> expected;
};

// Each case gets a new fixture, so no state from one case carries into the next.
void run_cases(const std::vector<Case>& cases, bool show_window) {
    for (const Case& c : cases) {
        EventFixture f;
        if (show_window) f.window.show();
        // Showing the window raises the active page's show (Page0.show), so the log is cleared
        // afterwards to record only what the action itself raises.
        f.log.clear();
        c.act(f);
        EXPECT_EQ(f.log, c.expected) << c.what;
    }
}

TEST(Events, CodeNeverRaisesUserOnlyEvents) {
    using F = EventFixture&;
    // Setters for items, selection, cells, sorting and text raise nothing; only the check box, the
    // radio buttons and page activation report their own changes, and a check box set to the state
    // it already has reports nothing.
    run_cases(
        {
            {"combo filled",
             [](F f) {
                 f.combo.set_items({"1", "2"});
             },
             {}},
            {"combo item added", [](F f) { f.combo.add_item("d"); }, {}},
            {"combo selected", [](F f) { f.combo.select(2); }, {}},
            {"combo cleared",
             [](F f) {
                 f.combo.select(1);
                 f.combo.clear();
             },
             {}},
            {"list filled and selected",
             [](F f) {
                 f.list.set_items({"p", "q"});
                 f.list.select(1);
             },
             {}},
            {"list cleared",
             [](F f) {
                 f.list.select(0);
                 f.list.clear();
             },
             {}},
            {"grid cells and current row",
             [](F f) {
                 f.grid.set_cell(1, 1, "v");
                 f.grid.set_current(1, 2);
             },
             {}},
            {"grid sorted from code", [](F f) { f.grid.sort_by_column(1, true); }, {}},
            {"edit text", [](F f) { f.edit.set_text("abc"); }, {}},
            {"page made active", [](F f) { f.pages.set_active(1); }, {"Page1.show"}},
            {"check box set", [](F f) { f.check.set_checked(true); }, {"Check.change"}},
            {"check box set to what it is", [](F f) { f.check.set_checked(false); }, {}},
            {"check box set twice",
             [](F f) {
                 // Each real change of the check box raises its handler, so two flips log two
                 // entries.
                 f.check.set_checked(true);
                 f.check.set_checked(false);
             },
             {"Check.change", "Check.change"}},
            {"radio checked", [](F f) { f.radio_a.set_checked(true); }, {"RadioA.change"}},
            {"radio moved: new one first",
             [](F f) {
                 // The first call logs A being checked; moving the check to B then logs B's change
                 // before A's loss of it.
                 f.radio_a.set_checked(true);
                 f.radio_b.set_checked(true);
             },
             {"RadioA.change", "RadioB.change", "RadioA.change"}},
            {"radio unchecked",
             [](F f) {
                 f.radio_a.set_checked(true);
                 f.radio_a.set_checked(false);
             },
             {"RadioA.change", "RadioA.change"}},
        },
        true);
}

TEST(Events, UserInputRaisesItsHandler) {
    using F = EventFixture&;
    // A choice, click or typed text raises the control's handler, except where nothing changes:
    // index 3 past the combo's three items, a grid title click, a second choice of the same radio
    // button, or choosing the page already shown. A page switch raises the control's change before
    // the new page's show.
    run_cases(
        {
            {"button", [](F f) { f.button.click(); }, {"Button.click"}},
            {"combo choice", [](F f) { f.combo.choose(1); }, {"Combo.change"}},
            {"combo choice out of range", [](F f) { f.combo.choose(3); }, {}},
            {"list choice", [](F f) { f.list.choose(0); }, {"List.click"}},
            {"check box", [](F f) { f.check.toggle(); }, {"Check.change"}},
            {"edit typed", [](F f) { f.edit.type("x"); }, {"Edit.change"}},
            {"grid cell", [](F f) { f.grid.click_cell(2, 1); }, {"Grid.click"}},
            {"grid entered", [](F f) { f.grid.enter(); }, {"Grid.enter"}},
            {"grid title", [](F f) { f.grid.click_title(1); }, {}},
            {"image", [](F f) { f.image.click(); }, {"Image.click"}},
            {"image double", [](F f) { f.image.double_click(); }, {"Image.double_click"}},
            {"radio chosen", [](F f) { f.radio_b.choose(); }, {"RadioB.change"}},
            {"radio chosen again",
             [](F f) {
                 f.radio_b.choose();
                 f.radio_b.choose();
             },
             {"RadioB.change"}},
            {"page switch: change, then show",
             [](F f) { f.pages.choose_page(1); },
             {"Pages.change", "Page1.show"}},
            {"switch to the visible page", [](F f) { f.pages.choose_page(0); }, {}},
        },
        true);
}

TEST(Events, UserInputIsIgnoredWhileTheControlOrAParentIsUnusable) {
    // Each blocker makes an ancestor of every tested control unusable: the panel by disabling or
    // hiding, or the window by disabling.
    const std::vector<std::pair<const char*, std::function<void(EventFixture&)>>> blockers = {
        {"panel disabled", [](EventFixture& f) { f.panel.set_enabled(false); }},
        {"panel hidden", [](EventFixture& f) { f.panel.set_visible(false); }},
        {"window disabled", [](EventFixture& f) { f.window.set_enabled(false); }},
    };
    for (const auto& [what, block] : blockers) {
        EventFixture f;
        f.window.show();
        block(f);
        f.log.clear();
        f.button.click();
        f.combo.choose(1);
        f.list.choose(1);
        f.check.toggle();
        f.edit.type("typed");
        f.grid.click_cell(1, 1);
        f.grid.enter();
        f.image.click();
        f.image.double_click();
        f.radio_a.choose();
        f.pages.choose_page(1);
        EXPECT_TRUE(f.log.empty()) << what;
        // Nor does the state change behind the user's back.
        EXPECT_EQ(f.combo.item_index(), -1) << what;
        // Every value checked here is the fixture's starting one, so any input that got through
        // would show up as a change.
        EXPECT_EQ(f.list.item_index(), -1) << what;
        EXPECT_FALSE(f.check.checked()) << what;
        EXPECT_EQ(f.edit.text(), "") << what;
        EXPECT_EQ(f.grid.row(), -1) << what;
        EXPECT_EQ(f.radios.item_index(), -1) << what;
        EXPECT_EQ(f.pages.active_index(), 0) << what;
    }

    // The control itself disabled or hidden counts the same.
    EventFixture f;
    f.button.set_enabled(false);
    f.combo.set_visible(false);
    f.button.click();
    f.combo.choose(0);
    EXPECT_TRUE(f.log.empty());
}

TEST(Events, RadioGroupKeepsOneButtonChecked) {
    EventFixture f;
    f.radio_a.set_checked(true);
    // Choosing B after A was set from code unchecks A, and the group's index follows to 1.
    f.radio_b.choose();
    EXPECT_FALSE(f.radio_a.checked());
    EXPECT_TRUE(f.radio_b.checked());
    EXPECT_EQ(f.radios.item_index(), 1);

    // Every handler already sees the group's new state.
    std::vector<int> seen;
    // Choosing A raises A's change for being checked and B's for losing the check; both entries
    // are 0, so the group has moved its index before either handler runs.
    f.radio_a.on_change = [&] { seen.push_back(f.radios.item_index()); };
    f.radio_b.on_change = [&] { seen.push_back(f.radios.item_index()); };
    f.radio_a.choose();
    EXPECT_EQ(seen, (std::vector<int>{0, 0}));
}

TEST(Events, TabSheetShowsWhenItBecomesTheVisiblePage) {
    EventFixture f;
    // Before the window is shown nothing is visible, so nothing shows.
    f.pages.set_active(1);
    f.pages.set_active(0);
    EXPECT_TRUE(f.log.empty());

    // The first show shows the active page, once.
    f.pages.set_active(1);
    // Only the first show raises the active page's show; hiding and showing again logs nothing
    // more, so the log holds one Page1.show.
    f.window.show();
    f.window.hide();
    f.window.show();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Page1.show"}));

    f.log.clear();
    f.pages.set_active(1);  // already visible
    // An index with no page is ignored and Page1 stays active, so only the switch to 0 logs a
    // show.
    f.pages.set_active(5);  // no such page
    f.pages.set_active(0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Page0.show"}));
    EXPECT_EQ(f.pages.active_page(), &f.page0);
    EXPECT_EQ(f.page1.page_index(), 1);
}

TEST(Events, FirstShowOfTheWindowRunsTheShowInTheGuard) {
    EventFixture f;
    f.page0.on_show = [] { throw std::runtime_error("broken tab"); };
    // The exception from the show handler is caught and recorded in the application's error list
    // instead of escaping show(), and the window still counts as shown.
    f.window.show();
    EXPECT_EQ(f.app.errors, (std::vector<std::string>{"broken tab"}));
    EXPECT_TRUE(f.window.shown());
}

TEST(Events, EditTypingCutsToMaxLengthInCharacters) {
    const struct {
        int max;
        std::string typed, kept;
    } cases[] = {
        {0, "bez omezení", "bez omezení"},
        {3, "abcdef", "abc"},
        {3, "ŽŠČŘ", "ŽŠČ"},     // two bytes each: cut by characters, not bytes
        {2, "a\xC5", "a\xC5"},  // a lone lead byte counts as one character
        {2, "\xFF\xFE\xFD", "\xFF\xFE"},
    };
    // A maximum of 0 means no limit; otherwise typing keeps the first max characters, where each
    // two-byte letter and each stray byte counts once, so ŽŠČŘ with a limit of 3 keeps its first
    // six bytes.
    for (const auto& c : cases) {
        EventFixture f;
        f.edit.set_max_length(c.max);
        f.edit.type(c.typed);
        EXPECT_EQ(f.edit.text(), c.kept) << c.typed;
    }

    EventFixture f;
    // A read-only edit ignores typing and raises no change.
    f.edit.set_read_only(true);
    f.edit.type("x");
    EXPECT_EQ(f.edit.text(), "");
    EXPECT_TRUE(f.log.empty());
}

TEST(Events, SelectionFollowsTheItems) {
    EventFixture f;
    f.combo.select(1);
    EXPECT_EQ(f.combo.text(), "b");
    // An index with no item sets the selection to -1 and the text to empty rather than keeping the
    // old choice.
    f.combo.select(7);  // not an item: none
    EXPECT_EQ(f.combo.item_index(), -1);
    EXPECT_EQ(f.combo.text(), "");
    f.combo.select(2);
    f.combo.set_items({"x"});  // refilling drops the selection
    EXPECT_EQ(f.combo.item_index(), -1);
    // Choosing from the list makes its text that item; clearing then drops both the index and the
    // text.
    f.list.choose(1);
    EXPECT_EQ(f.list.text(), "y");
    f.list.clear();
    EXPECT_EQ(f.list.item_index(), -1);
    EXPECT_EQ(f.list.text(), "");
}

}  // namespace
