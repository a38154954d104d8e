// The employees tab: the list at the left, the editor at the top right, the
// overview grid below it and the export button under the list.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

void build_list(ui::Window& f, ui::TabSheet& sheet) {
    // The panel spans 8 to 248 across, which leaves an 8-pixel gap before the editor box at 256.
    auto& panel = f.add<ui::Panel>(&sheet, "Panel1");
    panel.set_bounds(8, 8, 240, 438);
    add_label(f, &panel, "Label1", "Seznam zaměstnanců", 8, 4, 200);
    auto& list = f.add<ui::ListBox>(&panel, "ListZam1");
    // The list fills the panel less a 6-pixel margin at each side (6 + 228 = 234 of 240). It
    // starts below the caption at 24 and ends at 432 of the panel's 438.
    list.set_bounds(6, 24, 228, 408);
    list.set_font(ui::colour::maroon);
}

void build_editor(ui::Window& f, ui::TabSheet& sheet) {
    auto& box = add_group_box(f, &sheet, "GroupBox1", "Editace pracovníka", {256, 4, 624, 212});
    add_label(f, &box, "Label2", "Příjmení a jméno:", 12, 10, 130);
    add_edit(f, &box, "Editzamjmeno", 150, 6, 260, 30);
    add_label(f, &box, "Label3", "Osobní číslo:", 12, 40, 130);
    add_edit(f, &box, "Editzamoscis", 150, 36, 80, 5);
    add_label(f, &box, "Label4", "Poznámka:", 12, 70, 130);
    add_edit(f, &box, "Editzamodd", 150, 66, 260, 30);
    add_label(f, &box, "Label5", "Pořadové číslo:", 12, 100, 130);
    // This label shows "..." until it is filled. No edit box is created for this value.
    add_label(f, &box, "Labeloscis", "...", 150, 100, 100);

    add_button(f, &box, "btnzamnovy", "Nový", 12, 132, 90);
    add_button(f, &box, "Btnzamuloz", "Uložit", 110, 132, 90);
    add_button(f, &box, "Btnzamsmaz", "Smazat", 208, 132, 90);
    // The check box's top is 3 pixels below the buttons' top of 132, in line with them.
    add_check_box(f, &box, "zammazanien", "Povol mazání", 310, 135, 130);

    add_image(f, &box, "Image1", "gtk-orientation-portrait", {440, 8, 64, 64});
    // add_label returns the label, so its teal font is set in the same statement.
    add_label(f, &box, "labelmaxzam", "Maximálně 500 zam.", 440, 100, 160)
        .set_font(ui::colour::teal);

    // The bar spans 12 to 608 of the box's 624 pixels below the buttons and starts hidden.
    add_progress_bar(f, &box, "ProgressBarexport", {12, 168, 596, 16}).set_visible(false);
}

void build_overview(ui::Window& f, ui::TabSheet& sheet) {
    // The overview box starts at top 224, which is the editor's bottom (4 + 212) plus an 8-pixel
    // gap.
    auto& box = add_group_box(f, &sheet, "GroupBox2", "Info přehled", {256, 224, 624, 280});
    GridShape shape;
    shape.cols = 5;
    shape.rows = 2;
    // The first column has no title and is 30 pixels wide.
    shape.titles = {"", "Jméno", "Os.číslo", "Poznámka", "Pořadové č."};
    shape.widths = {30, 200, 80, 180, 100};
    shape.auto_fill = true;
    shape.title_sort = true;
    shape.colour = ui::colour::purple;
    add_grid(f, &box, "zamgrid1", {6, 4, 608, 225}, shape);
}

void build_export_button(ui::Window& f, ui::TabSheet& sheet) {
    // The button sits at top 464, below the list panel, which ends at 8 + 438 = 446, and has the
    // panel's width of 240.
    auto& b = add_button(f, &sheet, "exporttvq", "Export dat do TVQ", 8, 464, 240);
    b.set_hint("Export databáze do Tarvell");
    b.set_show_hint(true);
}

}  // namespace

void build_employees_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_list(form1, sheet);
    build_editor(form1, sheet);
    build_overview(form1, sheet);
    build_export_button(form1, sheet);
}

}  // namespace forms
