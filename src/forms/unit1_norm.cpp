// The working-time norm tab: the editor with the options and the statistics at
// the top left, the help memo beside it, the norm grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

// Each string is one line of the help memo. The empty strings are the blank lines between
// paragraphs.
const std::vector<std::string> help_lines = {
    "Ve spodní tabulce nejprve klikněte na údaj, který chcete ",
    "opravovat. Ten se pak přenese do editace.",
    "",
    "Začátek pracovní doby určuje čas od kterého se přítomnost na ",
    "pracovišti počítá do odpracované doby. ",
    "",
    "Konec analogicky udává, kdy se přítomnost přestane počítat ",
    "jako odpracovaná doba. ",
    "",
    "Položka Fond udává dobu, kterou by měl pracovník ten den ",
    "odpracovat.",
    "",
    "Tyto údaje lze nastavit různě pro jednotlivé dny týdne. Jen ",
    "přestávky platí pro všechny dny stejně.",
};

// One row of the editor: its caption, then the hour and the minute pick lists.
void add_time_row(ui::Window& f, ui::GroupBox& box, int top, const char* label,
                  const std::string& caption, const char* hour, int last_hour, const char* minute) {
    // The caption is 4 pixels lower than the lists so that its text lines up with theirs. The hour
    // list runs from 0 to last_hour, and the minute list takes five_minute_items().
    add_label(f, &box, label, caption, 12, top + 4, 176);
    add_combo(f, &box, hour, 196, top, 60, two_digit_items(0, last_hour));
    add_combo(f, &box, minute, 264, top, 60, five_minute_items());
}

void build_editor(ui::Window& f, ui::TabSheet& sheet) {
    auto& box =
        add_group_box(f, &sheet, "GroupBox5", "Editace parametrů pracovní doby", {8, 4, 400, 264});
    auto& day = f.add<ui::Label>(&box, "labelnormajmdne");
    day.set_bounds(12, 2, 176, 28);
    day.set_caption("Den");
    day.set_font(ui::colour::black, true, 16);
    // The icon and the hidden label below it share the left edge 334, right of the minute column,
    // which ends at 264 + 60 = 324.
    add_image(f, &box, "Image3", "gtk-preferences", {334, 6, 56, 56});
    // Holds the selected weekday's number; never shown.
    add_label(f, &box, "labelnorma", "...", 334, 70, 56).set_visible(false);

    // These column headings sit above x 196 and x 264, the hour and minute columns of
    // add_time_row.
    add_label(f, &box, "Label15", "Hod:", 196, 12, 60);
    add_label(f, &box, "Label16", "Min:", 264, 12, 60);
    // The rows are 30 pixels apart (34, 64, 94). Only the end-time row has hours up to 24; the
    // start and fund rows stop at 23.
    add_time_row(f, box, 34, "Label14", "Začátek pracovní doby:", "editnorzachod", 23,
                 "editnorzacmin");
    add_time_row(f, box, 64, "Label17", "Konec pracovní doby:", "editnorkonhod", 24,
                 "editnorkonmin");
    add_time_row(f, box, 94, "Label18", "Fond pracovní doby:", "editnorfondhod", 23,
                 "editnorfondmin");

    // The check boxes sit 3 pixels lower than the button's top of 126, in line with it.
    add_button(f, &box, "btnnormauloz", "Ulož nastavení", 12, 126, 120);
    add_check_box(f, &box, "cfgprestavky", "Přestávky", 144, 129, 110);
    add_check_box(f, &box, "cfgnocni", "Noční", 262, 129, 80);

    // Six lines, in compact lines to fit; a scroll bar shows the rest when
    // they do not fit.
    auto& stats = f.add<ui::Memo>(&box, "Memostatistika");
    // The memo spans 158 to 238 of the box's 264-pixel height.
    stats.set_bounds(12, 158, 372, 80);
    stats.set_read_only(true);
    stats.set_compact(true);
    stats.set_font(FUCHSIA);
}

void build_help(ui::Window& f, ui::TabSheet& sheet) {
    auto& help = f.add<ui::Memo>(&sheet, "Memo1");
    // The help memo starts at 416, 8 pixels right of the editor box (8 + 400 = 408).
    help.set_bounds(416, 8, 464, 258);
    help.set_lines(help_lines);
    help.set_read_only(true);
    // The help memo is both read-only and disabled, so it cannot be edited or focused.
    help.set_enabled(false);
    help.set_font(OLIVE);
}

void build_overview(ui::Window& f, ui::TabSheet& sheet) {
    auto& box = add_group_box(f, &sheet, "GroupBox6", "Přehled parametrů pracovní doby",
                              {8, 272, 872, 236});
    GridShape shape;
    shape.cols = 4;
    // There are eight rows: the title row and one row for each weekday.
    shape.rows = 8;
    shape.titles = {"", "Začátek uznávané pracovní doby", "Konec uznávané pracovní doby",
                    "Denní fond pracovní doby"};
    shape.widths = {100, 250, 250, 250};
    shape.auto_fill = true;
    shape.colour = ui::colour::blue;
    // add_grid returns the grid, so its first column can be filled here.
    auto& grid = add_grid(f, &box, "normaGrid1", {4, 2, 860, 210}, shape);
    const char* days[] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};
    // Row 0 holds the titles, so row r takes days[r - 1]. For example, row 1 gets "Pondělí" and
    // row 7 gets "Neděle".
    for (int row = 1; row <= 7; ++row) grid.set_cell(0, row, days[row - 1]);
}

}  // namespace

void build_norm_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_editor(form1, sheet);
    build_help(form1, sheet);
    build_overview(form1, sheet);
}

}  // namespace forms
