// The holidays tab: the editor at the top with the note on the year 0 beside
// it, the holiday grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

void build_editor(ui::Window& f, ui::TabSheet& sheet) {
    // The editor box spans 8 to 608, and the note labels start at 616, 8 pixels to its right.
    auto& box = add_group_box(f, &sheet, "GroupBox4", "Editace svátků", {8, 4, 600, 148});
    add_label(f, &box, "Label6", "Den", 8, 4, 40);
    // Each edit box sits 18 pixels below its caption and has the same left edge and width (8/40,
    // 56/48, 112/56, 176/260).
    add_edit(f, &box, "Editsvatekden", 8, 22, 40, 2);
    add_label(f, &box, "Label7", "Měsíc", 56, 4, 48);
    add_edit(f, &box, "Editsvatekmes", 56, 22, 48, 2);
    add_label(f, &box, "Label8", "Rok", 112, 4, 56);
    add_edit(f, &box, "Editsvatekrok", 112, 22, 56, 4);
    add_label(f, &box, "Label9", "Název svátku", 176, 4, 120);
    add_edit(f, &box, "Editsvateknazev", 176, 22, 260);

    add_button(f, &box, "btnsvatekuloz", "Uložit", 8, 58, 80);
    add_button(f, &box, "btnsvateksmaz", "Smaž", 96, 58, 80);
    add_button(f, &box, "btnsvateknovy", "Nový", 184, 58, 80);
    // Holds the slot being edited; never shown.
    add_label(f, &box, "Labelsvatek", "...", 276, 62, 60).set_visible(false);
    add_image(f, &box, "Image2", "gtk-about", {500, 8, 64, 64});
}

void build_year_note(ui::Window& f, ui::TabSheet& sheet) {
    // The four labels make up one sentence, broken into lines that step down by 20 pixels (24, 44,
    // 64, 84) at the same left edge and width.
    add_label(f, &sheet, "Label10", "U periodických svátků,", 616, 24, 264);
    add_label(f, &sheet, "Label11", "které jsou každý rok ve", 616, 44, 264);
    add_label(f, &sheet, "Label12", "stejný den a měsíc, nechte", 616, 64, 264);
    add_label(f, &sheet, "Label13", "rok nastavený na nulu.", 616, 84, 264);
}

void build_holiday_grid(ui::Window& f, ui::TabSheet& sheet) {
    auto& box =
        add_group_box(f, &sheet, "GroupBox3", "Tabulka svátků - přehled", {8, 156, 872, 349});
    GridShape shape;
    shape.cols = 5;
    shape.rows = 2;
    // The first column has no title. The other four hold the day, month, year and name of each
    // holiday.
    shape.titles = {"", "Den", "Měsíc", "Rok", "Jméno svátku"};
    // The widths add up to 800 within the grid's 860 pixels.
    shape.widths = {50, 100, 100, 100, 450};
    shape.auto_fill = true;
    shape.title_sort = true;
    shape.colour = ui::colour::green;
    add_grid(f, &box, "svatkyGrid1", {4, 4, 860, 309}, shape);
}

}  // namespace

void build_holidays_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_editor(form1, sheet);
    build_year_note(form1, sheet);
    build_holiday_grid(form1, sheet);
}

}  // namespace forms
