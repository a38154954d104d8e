// The keyboard focus on GTK after a click that disables its button: real keys
// sent through the X server press "Nový" and "Uložit" on the employees tab
// and type into the field the focus went to, and press the buttons of the
// norm and the day editing tabs; the export, which disables itself while its
// dialog runs, has the focus back when it is done.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <string>
#include <vector>

#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/controls.h"

// Last: Xlib's macros.
#include <gdk/gdkx.h>

#include "x_keys.h"

namespace {

using gtk_testing::pump;
using gtk_testing::ShownMainWindow;
using gtk_testing::widget;

struct KeyedEmployees : ShownMainWindow {
    KeyedEmployees()
        : ShownMainWindow([] {
              testing_support::create_with<store::TZAM>(
                  store::FPRACOVNICI, {{"Adam Eva", 1, ""}, {"Beneš Jan", 2, ""}});
          }) {
        gtk_testing::focus_x_window(xid());
        pump();
    }
    Gtk::Window& top() { return *ui::gtk::gtk_window_of(f1()); }
    unsigned long xid() { return GDK_WINDOW_XID(top().get_window()->gobj()); }
    void key(KeySym sym) {
        gtk_testing::send_key(xid(), sym);
        pump(50);
    }
    // The control whose widget has GTK's focus (a combo box hands it to a
    // widget inside it), and the model's focus; "" for none.
    std::string gtk_focus() {
        Gtk::Widget* focus = top().get_focus();
        for (Gtk::Widget* w = focus; w; w = w->get_parent()) {
            for (const auto& c : f1().controls()) {
                if (ui::gtk::widget_of(*c) == w) return c->name();
            }
        }
        return focus ? "?" : "";
    }
    std::string model_focus() { return f1().focused() ? f1().focused()->name() : ""; }
};

TEST(FocusGtk, KeysGoOnInTheNameAfterNovyAndInTheListAfterUlozit) {
    KeyedEmployees k;
    widget<Gtk::Button>(k.f1(), "btnzamnovy").grab_focus();
    pump(50);
    k.key(XK_Return);
    EXPECT_EQ(k.gtk_focus(), "Editzamjmeno");
    EXPECT_EQ(k.model_focus(), "Editzamjmeno");

    gtk_testing::send_text(k.xid(), "novak jan");
    pump(100);
    EXPECT_EQ(k.f1().find<ui::Edit>("Editzamjmeno").text(), "novak jan");

    // Through the number (its proposal kept) and the note to "Uložit", past
    // the disabled "Nový".
    for (const char* next : {"Editzamoscis", "Editzamodd", "Btnzamuloz"}) {
        k.key(XK_Tab);
        EXPECT_EQ(k.gtk_focus(), next);
    }
    k.key(XK_Return);
    EXPECT_EQ(store::read_all<store::TZAM>(store::FPRACOVNICI).back(),
              (store::TZAM{"novak jan", 3, ""}));
    EXPECT_EQ(k.gtk_focus(), "ListZam1");
    EXPECT_EQ(k.model_focus(), "ListZam1");
    // The list took the focus without choosing anyone: the editor rests.
    EXPECT_EQ(k.f1().find<ui::ListBox>("ListZam1").item_index(), -1);
    EXPECT_FALSE(k.f1().find<ui::Edit>("Editzamjmeno").enabled());
}

// The grid takes the focus from code: that is no enter of the user's, which
// would load the weekday again and leave the editor open.
TEST(FocusGtk, AfterTheNormSaveTheGridHasTheFocusAndTheEditorRests) {
    KeyedEmployees k;
    widget<Gtk::Notebook>(k.f1(), "PageControl1").set_current_page(3);
    pump();
    gtk_testing::click_row(widget<Gtk::TreeView>(k.f1(), "normaGrid1"), 0);
    auto& save = widget<Gtk::Button>(k.f1(), "btnnormauloz");
    ASSERT_TRUE(save.is_sensitive());
    save.grab_focus();
    pump(50);
    k.key(XK_Return);
    EXPECT_EQ(k.gtk_focus(), "normaGrid1");
    EXPECT_EQ(k.model_focus(), "normaGrid1");
    EXPECT_FALSE(save.is_sensitive());
    EXPECT_FALSE(widget<Gtk::Widget>(k.f1(), "editnorzachod").is_sensitive());
    EXPECT_EQ(k.f1().find<ui::Label>("labelnormajmdne").caption(), "Den");
}

TEST(FocusGtk, OnTheEditingTabNovyGoesOnInTheArrivalAndUlozInTheGrid) {
    KeyedEmployees k;
    widget<Gtk::Notebook>(k.f1(), "PageControl1").set_current_page(2);
    pump();
    // Wednesday 4 March, a day without sessions.
    gtk_testing::click_row(widget<Gtk::TreeView>(k.f1(), "deditgrid1"), 3);
    ASSERT_EQ(k.f1().find<ui::Label>("deditLabelDen").caption(), "04");
    widget<Gtk::Button>(k.f1(), "deditbtnnovy").grab_focus();
    pump(50);
    k.key(XK_Return);
    EXPECT_EQ(k.gtk_focus(), "deditprhod");
    EXPECT_EQ(k.model_focus(), "deditprhod");

    widget<Gtk::Button>(k.f1(), "deditbtnuloz").grab_focus();
    pump(50);
    k.key(XK_Return);
    EXPECT_EQ(k.gtk_focus(), "deditgrid1");
    EXPECT_EQ(k.model_focus(), "deditgrid1");
    EXPECT_EQ(k.f1().find<ui::Label>("deditLabelDen").caption(), "");
}

TEST(FocusGtk, TheExportHasTheFocusBackOnceItsDialogIsDone) {
    KeyedEmployees k;
    widget<Gtk::Button>(k.f1(), "exporttvq").grab_focus();
    pump(50);
    // An existing file, which the chooser shows selected at once.
    testing_support::write_text("vystup.tvq", "");
    gtk_testing::ChooserAnswer chooser((k.dir.path() / "vystup.tvq").string());
    gtk_testing::DialogAnswer done;
    k.key(XK_Return);
    pump();
    EXPECT_EQ(done.text.rfind("Hotovo.", 0), 0u) << done.text;
    EXPECT_EQ(k.gtk_focus(), "exporttvq");
}

}  // namespace
