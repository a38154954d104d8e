// Every text of both windows whole on screen: each combo box and each grid of
// the real windows, found by walking their controls, and the memo holding
// malformed or huge lines.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/scrollbar.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeselection.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <pangomm/layout.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/print/recording_printer.h"

namespace {

using gtk_testing::pump;
using gtk_testing::widget;
using Strings = std::vector<std::string>;

// 30 bytes, the whole capacity of a name: wider than the narrowest employee list.
const std::string OVERLONG_NAME = "Šťastná-Dvořáková Jiří";
const std::string OVERLONG_ITEM = OVERLONG_NAME + " (65530)";

// Both real windows with their tabs, on data that fills every list: the
// sample employee, a long Czech name, a name of full capacity, and a period.
struct RealWindows {
    explicit RealWindows(std::vector<store::TZAM> employees = {{"Pokusný Uživatel", 1, ""},
                                                               {"Jiří Šťastný", 12, ""},
                                                               {OVERLONG_NAME, 65530, ""}})
        : clock({2015, 10, 10, 9, 0, 0, 0}) {
        gtk_testing::arm_watchdog(120);
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI, employees);
        testing_support::create_with<store::TPRUCHODY>("pr10r2015", {});
        gui.set_clock(&clock);
        main = std::make_unique<app::MainWindow>(gui, &printer);
        ui::gtk::realize(main->form1());
        ui::gtk::realize(main->form2());
        main->show();
        main->form2().show();
        pump();
    }
    ~RealWindows() { alarm(0); }

    template <typename T>
    std::vector<T*> all() {
        std::vector<T*> out;
        for (ui::Window* w : {&main->form1(), &main->form2()}) {
            for (const auto& c : w->controls()) {
                if (auto* x = dynamic_cast<T*>(c.get())) out.push_back(x);
            }
        }
        return out;
    }

    // Shows every tab sheet around `c`, as a click on its tab does.
    static void bring_on_screen(const ui::Control& c) {
        for (ui::Control* p = c.parent(); p; p = p->parent()) {
            if (auto* sheet = dynamic_cast<ui::TabSheet*>(p)) {
                sheet->pages().choose_page(sheet->page_index());
            }
        }
        pump(0);
    }

    ui::Window& form1() { return main->form1(); }

    testing_support::TempDir dir;
    ui::FixedClock clock;
    ui::gtk::GtkApplication gui;
    ui::print::RecordingPrinter printer{{"PDF"}, "PDF"};
    std::unique_ptr<app::MainWindow> main;
};

GtkWidget* find_descendant(GtkWidget* w, GType type) {
    return gtk_testing::find_widget(
        w, [type](GtkWidget* x) { return G_TYPE_CHECK_INSTANCE_TYPE(x, type) != 0; });
}

struct Extent {
    int width = 0, height = 0;
};

// What a cell view of the combo needs to show `text` whole: the text in the
// renderer's font, with the renderer's padding.
Extent text_extent(Gtk::ComboBox& combo, Gtk::Widget& cell_view, const std::string& text) {
    auto* renderer = dynamic_cast<Gtk::CellRendererText*>(*combo.get_cells().begin());
    if (!renderer) throw std::logic_error("combo box without a text renderer");
    Pango::FontDescription font = cell_view.get_style()->get_font();
    font.merge(renderer->property_font_desc().get_value(), true);
    Glib::RefPtr<Pango::Layout> layout = cell_view.create_pango_layout(text);
    layout->set_font_description(font);
    int w = 0, h = 0;
    layout->get_pixel_size(w, h);
    return {w + 2 * static_cast<int>(renderer->property_xpad()),
            h + 2 * static_cast<int>(renderer->property_ypad())};
}

Extent room_of(const Gtk::Widget& w) {
    return {w.get_allocation().get_width(), w.get_allocation().get_height()};
}

// The cell view of the combo's open list that shows item `index`. The list is
// built with the items and never opened here: opening it grabs the keyboard
// of the whole display, which other GUI tests share.
Gtk::Widget* open_list_cell(Gtk::ComboBox& combo, int index) {
    GList* menus = gtk_menu_get_for_attach_widget(GTK_WIDGET(combo.gobj()));
    GtkWidget* menu = menus ? GTK_WIDGET(menus->data) : nullptr;
    if (!menu) return nullptr;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    GtkWidget* found = nullptr;
    for (GList* l = items; l && !found; l = l->next) {
        GtkWidget* view = find_descendant(GTK_WIDGET(l->data), GTK_TYPE_CELL_VIEW);
        GtkTreePath* path = view ? gtk_cell_view_get_displayed_row(GTK_CELL_VIEW(view)) : nullptr;
        if (path && gtk_tree_path_get_indices(path)[0] == index) found = view;
        if (path) gtk_tree_path_free(path);
    }
    g_list_free(items);
    return found ? Glib::wrap(found) : nullptr;
}

// The bottoms of letters, "(" and ")" used to be cut, and a long name hid the
// personal number. Every item of every list fits the closed box at the laid
// out size; a name too wide for it still fits in height, and the open list
// shows it whole.
TEST(WholeText, EveryComboShowsItsWholeTextAtItsLaidOutSize) {
    RealWindows w;
    const auto combos = w.all<ui::ComboBox>();
    ASSERT_FALSE(combos.empty());
    int opened = 0;
    for (ui::ComboBox* combo : combos) {
        RealWindows::bring_on_screen(*combo);
        auto& gtk_combo = widget<Gtk::ComboBox>(*combo);
        Gtk::Widget* closed = gtk_combo.get_child();
        ASSERT_NE(closed, nullptr) << combo->name();
        const Extent room = room_of(*closed);
        Strings cut_in_height, too_wide;
        for (const std::string& item : combo->items()) {
            const Extent need = text_extent(gtk_combo, *closed, item);
            if (need.height > room.height) cut_in_height.push_back(item);
            if (need.width > room.width) too_wide.push_back(item);
        }
        EXPECT_EQ(cut_in_height, Strings{}) << combo->name() << " room " << room.height;
        for (const std::string& item : too_wide) {
            EXPECT_EQ(item, OVERLONG_ITEM) << combo->name() << " room " << room.width;
            const auto index = std::find(combo->items().begin(), combo->items().end(), item) -
                               combo->items().begin();
            Gtk::Widget* open = open_list_cell(gtk_combo, static_cast<int>(index));
            ASSERT_NE(open, nullptr) << combo->name();
            // The open list is as wide as its widest item asks.
            EXPECT_GE(open->size_request().width, text_extent(gtk_combo, *open, item).width)
                << combo->name();
            ++opened;
        }
    }
    // The statement's employee list is too narrow for a name of full capacity.
    EXPECT_GT(opened, 0);
}

// The last column used to slide under the vertical scroll bar and bring up a
// horizontal one. Columns designed wider than their grid scroll as designed.
TEST(WholeText, NoGridWhoseColumnsFillItShowsAHorizontalScrollBar) {
    RealWindows w;
    const auto grids = w.all<ui::StringGrid>();
    ASSERT_FALSE(grids.empty());
    for (ui::StringGrid* grid : grids) {
        int total = 0;
        for (int c = 0; c < grid->col_count(); ++c) total += grid->col_width(c);
        if (!grid->auto_fill_columns() && total > grid->width()) continue;
        RealWindows::bring_on_screen(*grid);
        // More rows than fit, and texts wider than every column.
        const int rows = grid->row_count();
        grid->set_row_count(rows + 60);
        for (int r = rows; r < rows + 60; ++r) {
            for (int c = 0; c < grid->col_count(); ++c) grid->set_cell(c, r, OVERLONG_ITEM);
        }
        pump(50);
        auto* scroller =
            dynamic_cast<Gtk::ScrolledWindow*>(widget<Gtk::TreeView>(*grid).get_parent());
        ASSERT_NE(scroller, nullptr) << grid->name();
        EXPECT_TRUE(scroller->get_vscrollbar()->get_visible()) << grid->name();
        EXPECT_FALSE(scroller->get_hscrollbar()->get_visible()) << grid->name();
    }
}

// The caron of "Č" in the day grid's "Čas příchodu" used to be cut off: a
// title draws only within its label, and the label within the title row.
TEST(WholeText, EveryGridTitleInksWithinItsTitleRow) {
    RealWindows w;
    const auto grids = w.all<ui::StringGrid>();
    ASSERT_FALSE(grids.empty());
    int titles = 0;
    for (ui::StringGrid* grid : grids) {
        RealWindows::bring_on_screen(*grid);
        for (Gtk::TreeViewColumn* column : widget<Gtk::TreeView>(*grid).get_columns()) {
            auto* label = dynamic_cast<Gtk::Label*>(column->get_widget());
            ASSERT_NE(label, nullptr) << grid->name();
            if (label->get_text().empty()) continue;
            Gtk::Widget* row = label->get_parent();
            while (row && !GTK_IS_BUTTON(row->gobj())) row = row->get_parent();
            ASSERT_NE(row, nullptr) << grid->name();
            Pango::Rectangle ink, logical;
            label->get_layout()->get_pixel_extents(ink, logical);
            int x = 0, y = 0;
            label->get_layout_offsets(x, y);
            const Gdk::Rectangle room = label->get_allocation();
            const Gdk::Rectangle title_row = row->get_allocation();
            const std::string what = grid->name() + " \"" + label->get_text().raw() + "\"";
            EXPECT_GE(y + ink.get_y(), room.get_y()) << what;
            EXPECT_LE(y + ink.get_y() + ink.get_height(), room.get_y() + room.get_height()) << what;
            EXPECT_GE(room.get_y(), title_row.get_y()) << what;
            EXPECT_LE(room.get_y() + room.get_height(), title_row.get_y() + title_row.get_height())
                << what;
            ++titles;
        }
    }
    EXPECT_GT(titles, 40);
}

const std::string FFFD = "\xEF\xBF\xBD";

std::string memo_on_screen(ui::Window& form, const std::string& name) {
    return widget<Gtk::TextView>(form, name).get_buffer()->get_text().raw();
}

// A name cut at 30 bytes inside "á": GTK used to refuse it whole. It shows
// with U+FFFD in its place, and a save that changes nothing keeps its bytes.
TEST(WholeText, ANameCutInsideALetterShowsMendedAndIsSavedAsStored) {
    const std::string cut = std::string("Nováková-Křižovnická Ošárka").substr(0, 30);
    RealWindows w({{cut, 7, "Sklad"}});
    const std::vector<uint8_t> stored = testing_support::read_bytes(store::FPRACOVNICI);
    const std::string mended = "Nováková-Křižovnická Oš" + FFFD;

    auto& list = widget<Gtk::TreeView>(w.form1(), "ListZam1");
    EXPECT_EQ(gtk_testing::column_texts(list), Strings{mended});
    EXPECT_EQ(gtk_testing::row_texts(widget<Gtk::TreeView>(w.form1(), "zamgrid1"), 0, 2),
              (Strings{"1", mended}));
    Gtk::TreeModel::Path first;
    first.push_back(0);
    list.get_selection()->select(first);
    pump(0);
    EXPECT_EQ(widget<Gtk::Entry>(w.form1(), "Editzamjmeno").get_text().raw(), mended);
    EXPECT_EQ(w.form1().find<ui::Edit>("Editzamjmeno").text(), cut);

    widget<Gtk::Button>(w.form1(), "Btnzamuloz").clicked();
    pump(0);
    EXPECT_EQ(testing_support::read_bytes(store::FPRACOVNICI), stored);
    EXPECT_EQ(w.main->state().employees().at(0).JMENO, cut);
}

// A log in another code page and a binary file imported by mistake: the import
// memo used to stay blank. Every line shows, each bad byte as U+FFFD; the
// memo's own lines keep their bytes.
TEST(WholeText, TheImportMemoShowsEveryLineOfABinaryFile) {
    RealWindows w;
    const std::string cp1250 = "Ji\xF8\xED Nov\xE1k";
    const std::string binary(
        "\x8D\x01\x00\xFF"
        "PK",
        6);
    testing_support::write_text("binary.dat",
                                "12\t2015-10-02 07:55:12\t1\t0\t0\t0\n" + cp1250 + "\n" + binary);
    auto& start = w.form1().find<ui::Button>("btnimportstart");
    RealWindows::bring_on_screen(start);
    w.form1().find<ui::Edit>("editimportsoubor").set_text("binary.dat");
    start.set_enabled(true);  // as the closed file dialog leaves it
    {
        gtk_testing::DialogAnswer summary;
        widget<Gtk::Button>(start).clicked();
        pump(0);
    }

    EXPECT_EQ(memo_on_screen(w.form1(), "Memoimport"),
              "Importovaná data:\n \n"
              "12\t2015-10-02 07:55:12\t1\t0\t0\t0\n"
              "Ji" +
                  FFFD + FFFD + " Nov" + FFFD + "k\n" + FFFD + "\x01" + FFFD + FFFD +
                  "PK\n"
                  " \nNalezeno 2 chybných záznamů! Korektních bylo 1.");
    const auto& lines = w.form1().find<ui::Memo>("Memoimport").lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), cp1250), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), binary), lines.end());
}

// A 10 MB line without a line end used to keep the window wrapping it for
// about 100 s. The memo shows its first 2,000 bytes and "…", and the text view
// is never handed the whole line; the memo's own line stays whole.
TEST(WholeText, ATenMegabyteMemoLineShowsCut) {
    RealWindows w;
    auto& memo = w.form1().find<ui::Memo>("Memoimport");
    RealWindows::bring_on_screen(memo);
    const std::string huge = std::string(10'000'000 - 2, 'x') + "\xC5\x99";
    size_t largest_insert = 0;
    widget<Gtk::TextView>(w.form1(), "Memoimport")
        .get_buffer()
        ->signal_insert()
        .connect([&](const Gtk::TextBuffer::iterator&, const Glib::ustring&, int bytes) {
            largest_insert = std::max(largest_insert, static_cast<size_t>(bytes));
        });

    memo.set_lines({"Importovaná data:", huge, "konec"});
    pump(0);

    EXPECT_EQ(memo_on_screen(w.form1(), "Memoimport"),
              "Importovaná data:\n" + std::string(2000, 'x') + "…\nkonec");
    EXPECT_GT(largest_insert, 0u);
    EXPECT_LT(largest_insert, 3000u);
    EXPECT_EQ(memo.lines().at(1), huge);
}

}  // namespace
