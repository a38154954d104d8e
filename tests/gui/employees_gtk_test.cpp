// The employees tab in the real main window on GTK: a new employee and an
// edited one saved through real widget signals.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/treeselection.h>
#include <gtkmm/treeview.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "gtk_test_support.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/records.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"

namespace {

using gtk_testing::column_texts;
using gtk_testing::pump;
using gtk_testing::ShownMainWindow;
using gtk_testing::widget;

using Strings = std::vector<std::string>;

TEST(EmployeesGtk, SavesANewAndAnEditedEmployeeThroughTheWidgets) {
    // Two employees are written to the employees file before the window is shown, Zeman Petr first
    // with number 2, then Adam Eva with number 1.
    ShownMainWindow shown([] {
        testing_support::create_with<store::TZAM>(
            store::FPRACOVNICI, {{"Zeman Petr", 2, "Sklad"}, {"Adam Eva", 1, ""}});
    });
    ui::Window& f1 = shown.f1();

    auto& list = widget<Gtk::TreeView>(f1, "ListZam1");
    // The list shows the names sorted, not in the order they were written to the file.
    EXPECT_EQ(column_texts(list), (Strings{"Adam Eva", "Zeman Petr"}));
    auto& name = widget<Gtk::Entry>(f1, "Editzamjmeno");
    auto& number = widget<Gtk::Entry>(f1, "Editzamoscis");
    auto& note = widget<Gtk::Entry>(f1, "Editzamodd");
    auto& save = widget<Gtk::Button>(f1, "Btnzamuloz");
    // With nobody chosen, the name field and the save button start disabled.
    EXPECT_FALSE(name.is_sensitive());
    EXPECT_FALSE(save.is_sensitive());

    widget<Gtk::Button>(f1, "btnzamnovy").clicked();
    pump();
    // With two employees stored, "Nový" proposes number 3, and the label shows 3/3.
    EXPECT_EQ(number.get_text().raw(), "3");
    EXPECT_EQ(widget<Gtk::Label>(f1, "Labeloscis").get_text().raw(), "3/3");
    // The name is typed with spaces around it and with parentheses; the save trims the spaces and
    // stores each parenthesis as I, as the next check expects.
    name.set_text("  Beneš (st.) Jiří ");
    note.set_text("Dílna");
    pump();
    save.clicked();
    pump();

    // The new employee is stored after the two others, while the list puts him in sorted place.
    EXPECT_EQ(
        store::read_all<store::TZAM>(store::FPRACOVNICI),
        (std::vector<store::TZAM>{
            {"Adam Eva", 1, ""}, {"Zeman Petr", 2, "Sklad"}, {"Beneš Ist.I Jiří", 3, "Dílna"}}));
    EXPECT_EQ(column_texts(list), (Strings{"Adam Eva", "Beneš Ist.I Jiří", "Zeman Petr"}));
    // After the save the editor is cleared and disabled again, and the number label goes back to
    // "...".
    EXPECT_EQ(name.get_text().raw(), "");
    EXPECT_FALSE(name.is_sensitive());
    EXPECT_EQ(widget<Gtk::Label>(f1, "Labeloscis").get_text().raw(), "...");

    // A row chosen in the list loads that employee; his note is changed.
    Gtk::TreeModel::Path row;
    row.push_back(2);
    list.get_selection()->select(row);
    pump();
    EXPECT_EQ(name.get_text().raw(), "Zeman Petr");
    EXPECT_FALSE(number.is_sensitive());
    note.set_text("Expedice");
    pump();
    save.clicked();
    pump();
    // After the edit Zeman Petr is the third record read back, with his number 2 kept and only the
    // note changed.
    EXPECT_EQ(store::read_all<store::TZAM>(store::FPRACOVNICI)[2],
              (store::TZAM{"Zeman Petr", 2, "Expedice"}));
}

}  // namespace
