// How the laid-out window behaves on GTK: the Tab key's way through a tab,
// the norm tab's statistics memo at its laid-out size, a message with a long
// path, and the progress bar's style.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/combobox.h>
#include <gtkmm/label.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/notebook.h>
#include <gtkmm/progressbar.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <string>
#include <vector>

#include "gtk_test_support.h"
#include "ui/controls.h"

namespace {

using gtk_testing::DialogAnswer;
using gtk_testing::pump;
using gtk_testing::ShownMainWindow;
using gtk_testing::widget;

using Strings = std::vector<std::string>;

// The name of the control whose widget holds the window's focus, or "".
std::string focused_control(ui::Window& form, Gtk::Window& top) {
    Gtk::Widget* focus = top.get_focus();
    if (!focus) return "";
    for (const auto& c : form.controls()) {
        Gtk::Widget* w = ui::gtk::widget_of(*c);
        if (w == focus && !dynamic_cast<ui::Container*>(c.get())) return c->name();
    }
    return "?";
}

TEST(LayoutGtk, TabGoesThroughEachGroupInReadingOrder) {
    ShownMainWindow shown;
    ui::Window& f1 = shown.f1();
    Gtk::Window& top = *ui::gtk::gtk_window_of(f1);
    // An employee chosen, so the editor's edits and buttons take input.
    gtk_testing::click_row(widget<Gtk::TreeView>(f1, "ListZam1"), 0);
    widget<Gtk::Widget>(f1, "ListZam1").grab_focus();
    pump(20);
    Strings order{focused_control(f1, top)};
    for (int i = 0; i < 6; ++i) {
        top.child_focus(Gtk::DIR_TAB_FORWARD);
        pump(20);
        order.push_back(focused_control(f1, top));
    }
    // The list at the left, the editor's edits and buttons that take input
    // row by row, the grid under the editor, then the button under the list.
    EXPECT_EQ(order, (Strings{"ListZam1", "Editzamjmeno", "Editzamodd", "btnzamnovy", "Btnzamuloz",
                              "zamgrid1", "exporttvq"}));
}

TEST(LayoutGtk, NormStatisticsShowAllSixLinesFromTheFirst) {
    ShownMainWindow shown;
    ui::Window& f1 = shown.f1();
    widget<Gtk::Notebook>(f1, "PageControl1").set_current_page(3);
    pump();
    auto& text = widget<Gtk::TextView>(f1, "Memostatistika");
    auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(text.get_parent());
    ASSERT_NE(scroller, nullptr);
    auto shows_all_from_the_first = [&] {
        ASSERT_EQ(text.get_buffer()->get_line_count(), 6);
        Gtk::Adjustment& v = *scroller->get_vadjustment();
        EXPECT_EQ(v.get_value(), 0.0);
        EXPECT_LE(v.get_upper(), v.get_page_size()) << "the lines need a scroll bar";
    };
    shows_all_from_the_first();
    {
        SCOPED_TRACE("after a save");
        // Scrolled down first, as a user may leave it.
        scroller->get_vadjustment()->set_value(scroller->get_vadjustment()->get_upper());
        gtk_testing::click_row(widget<Gtk::TreeView>(f1, "normaGrid1"), 0);
        DialogAnswer any_box;
        widget<Gtk::Button>(f1, "btnnormauloz").clicked();
        pump();
        shows_all_from_the_first();
    }
}

// A message box as laid out on screen: the lines of its message, how wide
// each is, how many glyphs each shows, and how wide the box is.
struct ShownMessage {
    std::vector<std::string> lines;
    std::vector<int> line_widths;
    std::vector<int> line_glyphs;
    int box_width = 0;
};

int glyphs_of(PangoLayoutLine* line) {
    int glyphs = 0;
    for (GSList* r = line->runs; r; r = r->next) {
        glyphs += static_cast<PangoGlyphItem*>(r->data)->glyphs->num_glyphs;
    }
    return glyphs;
}

ShownMessage show_message(ui::gtk::GtkApplication& gui, const std::string& message) {
    ShownMessage shown;
    DialogAnswer box;
    box.while_shown = [&] {
        gtk_testing::act_on_toplevel<Gtk::MessageDialog>([&](Gtk::MessageDialog& dialog) {
            shown.box_width = dialog.get_allocation().get_width();
            GtkWidget* label =
                gtk_testing::find_widget(GTK_WIDGET(dialog.gobj()), [](GtkWidget* w) {
                    return GTK_IS_LABEL(w) && gtk_label_get_line_wrap(GTK_LABEL(w));
                });
            if (!label) return;
            PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
            const std::string text = pango_layout_get_text(layout);
            for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
                auto* line = static_cast<PangoLayoutLine*>(l->data);
                shown.lines.push_back(text.substr(static_cast<std::size_t>(line->start_index),
                                                  static_cast<std::size_t>(line->length)));
                PangoRectangle logical;
                pango_layout_line_get_pixel_extents(line, nullptr, &logical);
                shown.line_widths.push_back(logical.width);
                shown.line_glyphs.push_back(glyphs_of(line));
            }
        });
    };
    gui.message_box(message);
    return shown;
}

TEST(LayoutGtk, MessageBreaksOnlyAtSpaces) {
    ShownMainWindow shown;
    const std::string path = "/home/uzivatel/Dokumenty/exporty-dochazky/tarvell/export.tvq";
    const std::string message = "Hotovo. 1234 záznamů uloženo do souboru " + path;
    const std::vector<std::string> lines = show_message(shown.gui, message).lines;
    ASSERT_GE(lines.size(), 2u) << "the message should need more than one line";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].back(), ' ') << "line " << i << ": " << lines[i];
    }
    EXPECT_NE(lines.back().find(path), std::string::npos) << "the path is not whole";
}

std::string repeated(const std::string& part, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += part;
    return out;
}

// A path of 186 characters without blanks gave a box 1,672 pixels wide on a
// screen of 1,280, its OK button off screen. A word wider than the box's
// largest width (half the screen, as wide as a wrapped line gets) now breaks
// between letters, and only there: never inside a letter of several bytes.
// Pango drew a hyphen at the end of each such line, so the path shown was not
// the real one: each line shows a glyph per letter and nothing more.
TEST(LayoutGtk, AWordWiderThanTheBoxBreaksBetweenLetters) {
    ShownMainWindow shown;
    const int screen = gdk_screen_get_width(gdk_screen_get_default());
    const struct {
        const char* name;
        std::string word;
    } cases[] = {
        {"a path", "/media/usb/" + repeated("dochazka_", 18) + "export.tvq"},
        {"letters of two bytes, no break in them", repeated("žluťoučký", 20)},
        {"letters of three bytes", repeated("€", 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = "Export do souboru " + c.word + " skončil.";
        const ShownMessage box = show_message(shown.gui, message);
        ASSERT_GE(box.lines.size(), 3u);
        EXPECT_LE(box.box_width, screen);
        std::string joined;
        for (std::size_t i = 0; i < box.lines.size(); ++i) {
            EXPECT_TRUE(g_utf8_validate(box.lines[i].data(),
                                        static_cast<gssize>(box.lines[i].size()), nullptr))
                << "line " << i << " cuts a letter";
            EXPECT_LE(box.line_widths[i], (screen + 1) / 2) << "line " << i;
            EXPECT_EQ(box.line_glyphs[i],
                      g_utf8_strlen(box.lines[i].data(), static_cast<gssize>(box.lines[i].size())))
                << "line " << i << " shows more than its letters: " << box.lines[i];
            joined += box.lines[i];
        }
        EXPECT_EQ(joined, message);
        // The short words around it stay whole.
        EXPECT_EQ(box.lines.front().rfind("Export do souboru ", 0), 0u) << box.lines.front();
        EXPECT_NE(box.lines.back().find("skončil."), std::string::npos) << box.lines.back();
    }
}

TEST(LayoutGtk, ImportBarIsOneContinuousBar) {
    ShownMainWindow shown;
    auto& bar = widget<Gtk::ProgressBar>(shown.f1(), "ProgressBarimport");
    EXPECT_EQ(bar.property_bar_style().get_value(), Gtk::PROGRESS_CONTINUOUS);
}

// A theme may show a pick list's items in a list of its own: its rows are
// then drawn through a tree view column, which is no widget.
TEST(LayoutGtk, PickListOpensAsAListWithoutWarnings) {
    ShownMainWindow shown;
    ui::Window& f1 = shown.f1();
    widget<Gtk::Notebook>(f1, "PageControl1").set_current_page(1);
    pump();
    auto& combo = widget<Gtk::ComboBox>(f1, "prohlboxzam");
    gtk_rc_parse_string(
        "style \"as-list\" { GtkComboBox::appears-as-list = 1 }\n"
        "widget \"*.kalvino-combo-as-list\" style : highest \"as-list\"\n");
    combo.set_name("kalvino-combo-as-list");
    pump();
    gboolean as_list = FALSE;
    gtk_widget_style_get(GTK_WIDGET(combo.gobj()), "appears-as-list", &as_list, nullptr);
    ASSERT_TRUE(as_list);
    combo.popup();
    pump();
    combo.popdown();
    pump();
}

}  // namespace
