/*
 * Lays out the main window. It sets the window's size, adds the page control and one sheet per
 * entry of the tab table, lets each tab builder fill its sheet, and adds the status line below.
 * TALL_CONTROLS lists the controls tied to the window's height. follow_height moves or stretches
 * each of them by one offset.
 */
#include "forms/unit1.h"

#include <array>

#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

// The main window's size at build time.
constexpr int FORM_WIDTH = 910;
constexpr int FORM_HEIGHT = 656;

// The page control's tab row takes the top of its area, a thin border the rest.
constexpr int SHEET_LEFT = 4;
constexpr int SHEET_TOP = 21;

// The report tab is the active page at design time; the start-up replaces it.
constexpr int DESIGN_ACTIVE_PAGE = 7;

using TabBuilder = void (*)(ui::Window&, ui::TabSheet&);

// One page: the sheet's control name, its caption, and the function that fills the sheet.
struct Tab {
    const char* name;
    const char* caption;
    TabBuilder build;
};

// The array order is the page order, so DESIGN_ACTIVE_PAGE 7 is the last entry, TabSheet8.
const std::array<Tab, 8> tabs = {{
    {"TabSheet1", "Zaměstnanci", build_employees_tab},
    {"TabSheet2", "Prohlížení docházky", build_statement_tab},
    {"TabSheet3", "Editace docházky", build_day_editing_tab},
    {"TabSheet4", "Nastavení prac. doby", build_norm_tab},
    {"TabSheet5", "Průchody", build_passes_tab},
    {"TabSheet6", "Import z term.", build_import_tab},
    {"TabSheet7", "Svátky", build_holidays_tab},
    {"TabSheet8", "Sestava", build_report_tab},
}};

void build_status_line(ui::Window& form1) {
    // The status line sits on the window itself at top 551, below the page control; its name is
    // how ShellControls and the statement tab find it.
    auto& status = add_label(form1, nullptr, "Label20", status_default_text(), 16, 551, 872);
    status.set_font(ui::colour::red);
    status.set_hint(status_default_text());
    // The hint is set to the same text but kept hidden.
    status.set_show_hint(false);
}

}  // namespace

// The status line's resting text, which the statement tab restores before each run.
std::string status_default_text() {
    return ".......:::   Pokud Vám nestačí základní funkce Kalvino, pořiďte si plnohodnotnou "
           "Tarvell na webu  " +
           WEB_ADDRESS + "  :::.......";
}

void build_unit1(ui::Window& form1) {
    form1.set_caption(MAIN_CAPTION);
    form1.set_bounds(0, 0, FORM_WIDTH, FORM_HEIGHT);

    auto& pages = form1.add<ui::PageControl>(nullptr, "PageControl1");
    pages.set_bounds(8, 8, 896, 537);
    pages.set_show_hint(true);  // the tabs' icons show their hints as tooltips

    // Each sheet is added and given its caption before its builder runs.
    for (const Tab& tab : tabs) {
        auto& sheet = form1.add<ui::TabSheet>(&pages, tab.name);
        sheet.set_bounds(SHEET_LEFT, SHEET_TOP, SHEET_WIDTH, SHEET_HEIGHT);
        sheet.set_caption(tab.caption);
        tab.build(form1, sheet);
    }
    pages.set_active(DESIGN_ACTIVE_PAGE);

    build_status_line(form1);
}

Form1::Form1(ui::Application& app) : ui::Window(app, "Form1") {
    build_unit1(*this);
}

// Each entry's base is a design-time value. When follows_top is true, the control's top follows
// the window's height. Otherwise its height does. PageControl1 537 and Label20 551 match the
// bounds set in build_unit1.
const TallControl TALL_CONTROLS[20] = {
    {"PageControl1", false, 537}, {"Label20", true, 551},        {"TabSheet1", false, 512},
    {"GroupBox2", false, 280},    {"zamgrid1", false, 225},      {"exporttvq", true, 464},
    {"Panel1", false, 438},       {"ListZam1", false, 408},      {"GroupBox12", false, 415},
    {"prohlGrid", false, 378},    {"GroupBox16", false, 328},    {"deditgrid1", false, 295},
    {"GroupBox10", false, 402},   {"pruchodyGrid1", false, 368}, {"GroupBox7", false, 257},
    {"importGrid1", false, 214},  {"GroupBox3", false, 349},     {"svatkyGrid1", false, 309},
    {"GroupBox18", false, 423},   {"sestGrid", false, 386},
};

// Every listed control gets base plus z: z 0 restores the build-time layout, and z 40 makes
// prohlGrid 418 high and moves Label20's top to 591.
void follow_height(ui::Window& form1, int z) {
    for (const TallControl& t : TALL_CONTROLS) {
        ui::Control& c = form1.find<ui::Control>(t.name);
        if (t.follows_top) {
            c.set_top(t.base + z);
        } else {
            c.set_height(t.base + z);
        }
    }
}

}  // namespace forms
