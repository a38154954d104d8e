// The day editing tab: a row of three group boxes (selection, session editor,
// whole-day absence editor) and the reset icon at the top, the day grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

// The arrival and departure code lists both take these three entries, so both offer the same codes
// in the same order.
const std::vector<std::string> session_codes = {"Žádná", "Uznaná", "Neplacená"};

void build_selection(ui::Window& f, ui::TabSheet& sheet) {
    // The three boxes sit in one row with 8-pixel gaps. This one spans 8 to 240, the session
    // editor 248 to 628 and the absence editor 636 to 836, which leaves room for the icon at 844.
    auto& box =
        add_group_box(f, &sheet, "GroupBox15", "Výběr období a pracovníka", {8, 4, 232, 172});
    add_label(f, &box, "Label27", "Zaměstnanec:", 8, 8, 100);
    add_combo(f, &box, "deditzam", 8, 28, 212);
    add_label(f, &box, "Label28", "Měsíc:", 8, 66, 48);
    // The month list takes its items from two_digit_items(1, 12), one per month. The employee and
    // year lists start without items.
    add_combo(f, &box, "deditmes", 60, 62, 60, two_digit_items(1, 12));
    add_label(f, &box, "Label29", "Rok:", 8, 100, 48);
    add_combo(f, &box, "deditrok", 60, 96, 76);
}

void build_session_editor(ui::Window& f, ui::TabSheet& sheet) {
    auto& box =
        add_group_box(f, &sheet, "GroupBox13", "Editace příchodu / odchodu", {248, 4, 380, 172});
    add_label(f, &box, "Label31", "Hodiny", 76, 6, 58);
    add_label(f, &box, "Label32", "Minuty", 140, 6, 58);
    add_label(f, &box, "Label33", "Kód abs.", 204, 6, 112);

    add_label(f, &box, "Label30", "Příchod", 8, 32, 64);
    // Arrival hours stop at 23, while departure hours reach 24.
    add_combo(f, &box, "deditprhod", 76, 28, 58, two_digit_items(0, 23));
    add_combo(f, &box, "deditprmin", 140, 28, 58, five_minute_items());
    add_combo(f, &box, "deditprkod", 204, 28, 112, session_codes);

    add_label(f, &box, "Label34", "Odchod", 8, 62, 64);
    // Departure hours run to 24, one more than arrival hours, so a departure can be set at the
    // very end of the day.
    add_combo(f, &box, "deditodhod", 76, 58, 58, two_digit_items(0, 24));
    add_combo(f, &box, "deditodmin", 140, 58, 58, five_minute_items());
    add_combo(f, &box, "deditodkod", 204, 58, 112, session_codes);

    add_button(f, &box, "deditbtnuloz", "Ulož", 8, 100, 80);
    add_button(f, &box, "deditbtnsmaz", "Smaž", 96, 100, 80);
    add_button(f, &box, "deditbtnnovy", "Nový", 184, 100, 80);
    // Holds the old times of the session being edited; never shown.
    add_label(f, &box, "editlabelpuvcasy", "...", 276, 104, 90).set_visible(false);
}

void build_absence_editor(ui::Window& f, ui::TabSheet& sheet) {
    auto& box = add_group_box(f, &sheet, "GroupBox14", "Celodenní absence", {636, 4, 200, 172});
    add_label(f, &box, "Label35", "Den:", 8, 10, 36);
    // This label is built directly rather than with add_label because it needs its own height of
    // 26 and a red bold font of size 14.
    auto& day = f.add<ui::Label>(&box, "deditLabelDen");
    day.set_bounds(48, 4, 60, 26);
    day.set_caption("...");
    day.set_font(ui::colour::red, true, 14);

    add_label(f, &box, "Label36", "Typ:", 8, 42, 36);
    add_combo(f, &box, "deditabtyp", 48, 38, 140, {"Uznávaná", "Neplacená"});

    add_button(f, &box, "deditabbtnuloz", "Ulož", 8, 72, 88);
    add_button(f, &box, "deditabbtnsmaz", "Smaž", 100, 72, 88);
    add_button(f, &box, "deditabbtnnovy", "Nová", 8, 104, 88);
}

void build_day_grid(ui::Window& f, ui::TabSheet& sheet) {
    // The grid box starts at top 180, just below the row of boxes, which ends at 4 + 172 = 176.
    auto& box = add_group_box(f, &sheet, "GroupBox16", "Výběr dne k editaci", {8, 180, 872, 328});
    GridShape shape;
    shape.cols = 7;
    // With rows = 1 the grid starts with only its title row.
    shape.rows = 1;
    shape.titles = {"Den",         "Datum",       "Kód příchodu", "Čas příchodu",
                    "Čas odchodu", "Kód odchodu", "Přítomen"};
    shape.widths = {100, 110, 130, 130, 130, 130, 110};
    shape.auto_fill = true;
    shape.colour = ui::colour::green;
    add_grid(f, &box, "deditgrid1", {4, 4, 860, 295}, shape);
}

}  // namespace

// Every control is created in form1, with the sheet or one of its group boxes as parent: first the
// three boxes of the top row, then the reset icon beside them, then the grid below.
void build_day_editing_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_selection(form1, sheet);
    build_session_editor(form1, sheet);
    build_absence_editor(form1, sheet);
    // The icon's hint tells the user that clicking it resets the preselected employee and period.
    add_image(form1, &sheet, "Image6", "gtk-find", {844, 8, ICON_SIZE, ICON_SIZE},
              "Reset předvýběru pracovníka a období provedete kliknutím na tuto ikonu Lupa");
    build_day_grid(form1, sheet);
}

}  // namespace forms
