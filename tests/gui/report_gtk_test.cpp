// The report and its printout in the real windows on GTK: the run started and
// stopped through the real button, the rows on screen, the printer chosen in
// the real list and the success message answered.
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/main.h>
#include <gtkmm/treeselection.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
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
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#include "ui/print/recording_printer.h"

namespace {

using gtk_testing::arm_watchdog;
using gtk_testing::column_texts;
using gtk_testing::DialogAnswer;
using gtk_testing::pump;
using gtk_testing::pump_until;
using gtk_testing::widget;

struct RealReport {
    RealReport() : clock({2015, 4, 10, 9, 30, 0, 0}) {
        arm_watchdog(120);
        std::vector<store::TZAM> employees;
        for (int i = 1; i <= 20; ++i) {
            employees.push_back({"Zaměstnanec " + std::to_string(i), static_cast<uint16_t>(i), ""});
        }
        testing_support::create_with(store::FPRACOVNICI, employees);
        gui.set_clock(&clock);
        main = std::make_unique<app::MainWindow>(gui, &printer);
        ui::gtk::realize(form1());
        ui::gtk::realize(form2());
        main->show();
        pump();
        form1().find<ui::PageControl>("PageControl1").choose_page(7);
        form1().find<ui::ComboBox>("sestboxmes").select(2);
        pump();
    }
    ~RealReport() { alarm(0); }

    ui::Window& form1() { return main->form1(); }
    ui::Window& form2() { return main->form2(); }

    testing_support::TempDir dir;
    ui::FixedClock clock;
    ui::gtk::GtkApplication gui;
    ui::print::RecordingPrinter printer{{"Kancelář", "PDF"}, "Kancelář"};
    std::unique_ptr<app::MainWindow> main;
};

TEST(RealReport, RunsAndStopsThroughTheRealButton) {
    RealReport r;
    auto& start = widget<Gtk::Button>(r.form1(), "sestavastart");
    auto& grid = widget<Gtk::TreeView>(r.form1(), "sestGrid");

    auto& model = r.form1().find<ui::StringGrid>("sestGrid");
    const auto model_rows = [&model] {
        std::vector<std::string> out;
        for (int row = 1; row < model.row_count(); ++row) out.push_back(model.cell(0, row));
        return out;
    };
    start.clicked();
    pump();
    EXPECT_EQ(column_texts(grid).size(), 20u);
    EXPECT_EQ(column_texts(grid), model_rows());
    EXPECT_EQ(start.get_label().raw(), "Zobraz");
    EXPECT_TRUE(ui::gtk::widget_of(r.form1().find<ui::Control>("PrintBtn"))->get_visible());

    // Stop pressed while the run lets events through, once 3 rows are there.
    std::string caption_while_running;
    sigc::connection stopper = Glib::signal_idle().connect([&] {
        if (model.row_count() < 4) return true;
        caption_while_running = start.get_label().raw();
        start.clicked();
        return false;
    });
    start.clicked();
    stopper.disconnect();
    pump();
    EXPECT_EQ(caption_while_running, "Stop");
    const auto rows = column_texts(grid);
    EXPECT_GE(rows.size(), 4u);
    EXPECT_LT(rows.size(), 20u);
    EXPECT_EQ(rows, model_rows());
    EXPECT_EQ(start.get_label().raw(), "Stopnuto");
}

TEST(RealReport, PrintsOnThePrinterChosenInTheRealList) {
    RealReport r;
    widget<Gtk::Button>(r.form1(), "sestavastart").clicked();
    pump();
    widget<Gtk::Button>(r.form1(), "PrintBtn").clicked();
    Gtk::Window* top = ui::gtk::gtk_window_of(r.form2());
    ASSERT_NE(top, nullptr);
    // Focus on the window refills it (its activation). On a busy machine the
    // focus can come late; it must have come before the print starts, not
    // while it runs.
    pump_until([top] { return top->property_is_active().get_value(); }, 3000);
    EXPECT_TRUE(top->get_visible());
    auto& list = widget<Gtk::TreeView>(r.form2(), "TiskListBox1");
    EXPECT_EQ(column_texts(list), (std::vector<std::string>{"Kancelář", "PDF"}));

    Gtk::TreeModel::Path pdf;
    pdf.push_back(1);
    list.get_selection()->select(pdf);
    // The button is checked while the message is up: once it is closed, a
    // focus change may activate the print window again, which resets it.
    auto& button = widget<Gtk::Button>(r.form2(), "TiskButton1");
    std::string caption_while_told;
    bool enabled_while_told = true;
    DialogAnswer answer;
    answer.while_shown = [&] {
        caption_while_told = button.get_label().raw();
        enabled_while_told = button.is_sensitive();
    };
    button.clicked();
    pump();

    EXPECT_EQ(answer.text, "Tisk odeslán na zvolenou tiskárnu");
    ASSERT_EQ(r.printer.jobs.size(), 1u);
    EXPECT_EQ(r.printer.jobs[0].printer, "PDF");
    EXPECT_EQ(r.printer.jobs[0].texts()[0], "Sestava docházky za období: 03 / 2015");
    EXPECT_FALSE(top->get_visible());
    EXPECT_EQ(caption_while_told, "Tisknu...");
    EXPECT_FALSE(enabled_while_told);
}

}  // namespace
