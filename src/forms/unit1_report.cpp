// The report tab: the period, the start button, the summary and the output
// icons above, the report grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

void build_period(ui::Window& f, ui::TabSheet& sheet) {
    auto& box = add_group_box(f, &sheet, "GroupBox17", "Výběr období ", {8, 4, 872, 76});
    add_label(f, &box, "Label24", "Měsíc:", 8, 12, 48);
    add_combo(f, &box, "sestboxmes", 58, 8, 56);
    add_label(f, &box, "Label37", "Rok:", 124, 12, 34);
    add_combo(f, &box, "sestboxrok", 160, 8, 70);
    add_button(f, &box, "sestavastart", "Zobraz", 240, 7, 90);
    // The bar spans 8 to 330, as wide as the row of controls above it, which ends at the button's
    // right edge (240 + 90 = 330). It starts hidden.
    add_progress_bar(f, &box, "sestavaProgressBar", {8, 38, 322, 14}).set_visible(false);

    // The summary starts at 340, 10 pixels right of that row. It first shows a prompt to press
    // Zobraz.
    add_label(f, &box, "sestavasumar", "Tlačítkem Zobraz spustíte výpočet.", 340, 4, 524)
        .set_font(ui::colour::purple);
    // The second summary line starts empty.
    add_label(f, &box, "sestavasumar2", "", 340, 26, 360);

    // Both output controls, the export icon and the print button, start hidden.
    add_image(f, &box, "sestexportcsv", "gtk-save-as", {744, 24, ICON_SIZE, ICON_SIZE},
              "Export dat do Excelu")
        .set_visible(false);
    auto& print = add_button(f, &box, "PrintBtn", "Tisk", 784, 28, 76);
    print.set_hint("Tisk na tiskárnu nebo do PDF");
    print.set_show_hint(true);
    print.set_visible(false);
}

void build_report_grid(ui::Window& f, ui::TabSheet& sheet) {
    // The grid box starts at top 84, 4 pixels below the period box, which ends at 4 + 76 = 80.
    auto& box = add_group_box(f, &sheet, "GroupBox18", "Sestava - vysledovka", {8, 84, 872, 423});
    GridShape shape;
    shape.cols = 9;
    shape.rows = 1;
    shape.titles = {"Pracovník", "Uznáno",  "Balanc", "Fond", "Přestávek",
                    "Prac.dni",  "Absencí", "Víkend", "Noční"};
    // The worker column is 192 pixels and the seven middle columns 80 each. The last is 87, for a
    // total of 839 within the grid's 860.
    shape.widths = {192, 80, 80, 80, 80, 80, 80, 80, 87};
    shape.auto_fill = true;
    shape.title_sort = true;
    shape.colour = ui::colour::navy;
    add_grid(f, &box, "sestGrid", {4, 4, 860, 386}, shape);
}

}  // namespace

void build_report_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_period(form1, sheet);
    build_report_grid(form1, sheet);
}

}  // namespace forms
