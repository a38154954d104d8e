// The statement tab: the selection row with the summary and the three icons
// above, the statement grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

void build_selection(ui::Window& f, ui::TabSheet& sheet) {
    auto& box =
        add_group_box(f, &sheet, "GroupBox11", "Výběr pracovníka a období ", {8, 4, 872, 84});
    // The employee list has no caption label and starts at the box's left edge.
    add_combo(f, &box, "prohlboxzam", 8, 6, 170);
    add_label(f, &box, "Label25", "Měsíc:", 186, 10, 48);
    add_combo(f, &box, "prohlboxmes", 236, 6, 56);
    add_label(f, &box, "Label26", "Rok:", 300, 10, 34);
    add_combo(f, &box, "prohlboxrok", 336, 6, 70);

    // Both summary labels start with zero times until a statement is shown.
    add_label(f, &box, "prohlsumar", "Odpracoval: 0:00,  Fond: 0:00,  Balanc: 0:00", 414, 10, 352)
        .set_font(ui::colour::purple);
    add_label(f, &box, "prohlsumar2", "Víkend: 0:00, Noční: 0:00", 566, 32, 200);

    // The three icons are 32 pixels apart (770, 802, 834), and each has its own hint.
    add_image(f, &box, "vypistisk", "gtk-print", {770, 6, ICON_SIZE, ICON_SIZE},
              "Tiskni na tiskárnu nebo do PDF");
    add_image(f, &box, "exportcsv", "gtk-save-as", {802, 6, ICON_SIZE, ICON_SIZE},
              "Export do Excelu");
    add_image(f, &box, "ikonatisk", "gtk-save", {834, 6, ICON_SIZE, ICON_SIZE}, "Uložení pro tisk");
}

void build_statement_grid(ui::Window& f, ui::TabSheet& sheet) {
    // The grid box starts at top 92, 4 pixels below the selection box, which ends at 4 + 84 = 88.
    auto& box = add_group_box(f, &sheet, "GroupBox12", "Výpis docházky ", {8, 92, 872, 415});
    GridShape shape;
    shape.cols = 9;
    shape.rows = 1;
    shape.titles = {"Den",         "Datum",  "Čas příchodu", "Kód příchodu", "Čas odchodu",
                    "Kód odchodu", "Uznáno", "Balanc",       "Přestávky"};
    // The day column is 64 pixels, the next seven 97 each and the last 102, for a total of 845
    // within the grid's 860.
    shape.widths = {64, 97, 97, 97, 97, 97, 97, 97, 102};
    shape.auto_fill = true;
    shape.colour = ui::colour::navy;
    shape.font_size = 9;  // 12 pixels
    add_grid(f, &box, "prohlGrid", {4, 4, 860, 378}, shape);
}

}  // namespace

void build_statement_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_selection(form1, sheet);
    build_statement_grid(form1, sheet);
}

}  // namespace forms
