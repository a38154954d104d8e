// The import tab: the file, terminal type and start controls at the top left,
// the import memo beside them, the history grid below.
#include "forms/layout.h"
#include "forms/unit1_tabs.h"

namespace forms {

namespace {

// One radio button of the terminal group: the control's name, then its caption.
struct Terminal {
    const char* name;
    const char* caption;
};

// In their order in the group: left to right, then top to bottom.
const Terminal terminals[] = {
    {"termarvin", "Quvel-Arvin,Arvel"},
    {"termbexor", "Quvel-Bexor, Bexil"},
    {"termcorta", "Quvel-Corta"},
    {"termovmo", "Quvel-Ovmo"},
    {"termgavro", "Quvel-Gavro"},
    {"termhulme", "Quvel-Hulme"},
    {"TVQ", "Data z TVQ"},
    {"termjarnu", "Quvel-Jarnu, Jarmi, Kelto, Lirra"},
};

// These constants place the radio buttons in a grid of two columns, each 250 pixels wide with a
// 4-pixel gap, and rows 20 pixels apart.
constexpr int TYPE_COLUMNS = 2;
constexpr int TYPE_COLUMN_WIDTH = 250;
constexpr int TYPE_ROW_HEIGHT = 20;

void build_terminal_types(ui::Window& f, ui::GroupBox& box) {
    auto& group = f.add<ui::RadioGroup>(&box, "RadioGroup1");
    group.set_bounds(8, 50, 520, 100);
    group.set_caption("Typ terminálu");
    int i = 0;
    for (const Terminal& t : terminals) {
        auto& radio = f.add<ui::RadioButton>(&group, t.name);
        // Column is i % 2 and row is i / 2. For i = 3 the button goes to left 8 + 1 * 254 = 262,
        // top 20. For i = 6 ("TVQ") it goes to left 8, top 60. The eight entries fill four rows,
        // whose tops reach 60, inside the group's height of 100.
        radio.set_bounds(8 + (i % TYPE_COLUMNS) * (TYPE_COLUMN_WIDTH + 4),
                         (i / TYPE_COLUMNS) * TYPE_ROW_HEIGHT, TYPE_COLUMN_WIDTH, CHECK_HEIGHT);
        radio.set_caption(t.caption);
        ++i;
    }
    // The default selection is made after the loop, since the button is looked up by name among
    // those just added.
    f.find<ui::RadioButton>("termbexor").set_checked(true);
}

void build_import_controls(ui::Window& f, ui::TabSheet& sheet) {
    auto& box =
        add_group_box(f, &sheet, "GroupBox8", "Import dat z terminálu pomocí souboru z flešdisku",
                      {8, 4, 540, 244});
    add_label(f, &box, "Label19", "Výběr souboru k importu:", 8, 2, 190);
    add_edit(f, &box, "editimportsoubor", 8, 20, 420);
    add_button(f, &box, "btnimportprochazet", "Procházet", 436, 19, 92);
    build_terminal_types(f, box);
    // The duplicate check starts checked.
    add_check_box(f, &box, "impbezduplicit", "Kontrola duplicit", 8, 159, 150).set_checked(true);
    add_button(f, &box, "btnimportstart", "Spustit import", 166, 156, 120);
    add_label(f, &box, "labelimportbar", "Průběh importu", 8, 186, 300);
    auto& bar = add_progress_bar(f, &box, "ProgressBarimport", {8, 204, 440, 16});
    bar.set_smooth(true);
    // The icon at 470 sits right of the progress bar, which ends at 8 + 440 = 448.
    add_image(f, &box, "Image4", "gtk-harddisk", {470, 160, 48, 48});
}

void build_memo(ui::Window& f, ui::TabSheet& sheet) {
    auto& memo = f.add<ui::Memo>(&sheet, "Memoimport");
    // The memo starts at 556, 8 pixels right of the controls box (8 + 540 = 548). It is read-only,
    // so it only shows text.
    memo.set_bounds(556, 10, 324, 238);
    memo.set_read_only(true);
    memo.set_font(OLIVE);
}

void build_history(ui::Window& f, ui::TabSheet& sheet) {
    // The history box starts at top 250, just below the controls box, which ends at 4 + 244 = 248.
    auto& box =
        add_group_box(f, &sheet, "GroupBox7", "Historie importů z terminálů", {8, 250, 872, 257});
    GridShape shape;
    shape.cols = 5;
    shape.rows = 2;  // an empty history shows the title row and one empty row
    shape.titles = {"Pořadí", "Datum spuštění importu", "První čipnutí v importu",
                    "Poslední čipnutí v importu", "Počet záznamů v importu"};
    shape.widths = {60, 190, 200, 210, 190};
    shape.title_sort = true;
    shape.colour = ui::colour::purple;
    add_grid(f, &box, "importGrid1", {4, 4, 860, 214}, shape);
}

}  // namespace

void build_import_tab(ui::Window& form1, ui::TabSheet& sheet) {
    build_import_controls(form1, sheet);
    build_memo(form1, sheet);
    build_history(form1, sheet);
}

}  // namespace forms
