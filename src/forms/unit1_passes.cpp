// The pass browser tab: the three pick lists with the count and the about icon
// above, the pass grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

void build_search(ui::Window& f, ui::TabSheet& sheet) {
    // The search box spans tops 4 to 96, and the grid box starts at 104.
    auto& box = add_group_box(f, &sheet, "GroupBox9", "Vyhledávání v průchodech", {8, 4, 872, 92});
    add_label(f, &box, "Label21", "Období:", 8, 22, 56);
    add_combo(f, &box, "pruchodyboxobdobi", 66, 18, 100);
    add_label(f, &box, "Label22", "Pracovník:", 176, 22, 76);
    add_combo(f, &box, "pruchodyboxzam", 254, 18, 230);
    add_label(f, &box, "Label23", "Třídění:", 496, 22, 62);
    add_combo(f, &box, "pruchodyboxtrid", 560, 18, 110);
    // The count label starts at "Nalezeno: 0" until the first search fills it.
    add_label(f, &box, "pruchodypocet", "Nalezeno: 0", 684, 22, 128);
    // The icon at 824 is ICON_SIZE square and ends near the box's right edge of 872.
    add_image(f, &box, "Image5", "gtk-dialog-info", {824, 14, ICON_SIZE, ICON_SIZE});
}

void build_pass_grid(ui::Window& f, ui::TabSheet& sheet) {
    auto& box =
        add_group_box(f, &sheet, "GroupBox10", "Nalezené záznamy z průchodů:", {8, 104, 872, 402});
    GridShape shape;
    shape.cols = 5;
    // With rows = 1 the grid starts with only its title row.
    shape.rows = 1;
    shape.titles = {"Pořadí", "Datum čipnutí", "Osobní číslo pracovníka", "Jméno pracovníka",
                    "Kód absence"};
    // The widths add up to 840 within the grid's 860 pixels.
    shape.widths = {70, 170, 180, 260, 160};
    shape.title_sort = true;
    shape.colour = ui::colour::maroon;
    // Unlike the other grids here, this shape does not set auto_fill.
    add_grid(f, &box, "pruchodyGrid1", {4, 4, 860, 368}, shape);
}

}  // namespace

void build_passes_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_search(form1, sheet);
    build_pass_grid(form1, sheet);
}

}  // namespace forms
