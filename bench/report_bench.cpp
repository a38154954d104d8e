// The monthly report over 500 employees, each with a month of four sessions a
// working day: headless, and (when built with the GTK backend,
// KALVINO_BENCH_GTK) in the real window, with the report grid and progress
// bar on screen and the statement tab on a hidden page.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/dates.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "output/print_window.h"
#include "output/report_tab.h"
#include "statement/statement_tab.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/state.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/headless_application.h"
#include "ui/print/recording_printer.h"

#ifdef KALVINO_BENCH_GTK
#include <gtkmm/main.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/treeview.h>

#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#endif

namespace {

constexpr int EMPLOYEES = 500;
constexpr int YEAR = 2015;
constexpr int MARCH_ITEM = 2;
constexpr int THIS_YEAR_ITEM = 1;

store::TSEANCE session(int day, int from, int to) {
    store::TSEANCE s;
    s.DEN = static_cast<uint16_t>(day);
    s.MES = 3;
    s.CASPR = from;
    s.CASOD = to;
    return s;
}

// Four sessions on every working day of March 2015.
std::vector<store::TSEANCE> march_of_sessions() {
    std::vector<store::TSEANCE> out;
    for (int d = 1; d <= 31; ++d) {
        if (base::iso_weekday(YEAR, 3, d) > 5) continue;
        out.push_back(session(d, 6 * 60, 9 * 60));
        out.push_back(session(d, 9 * 60 + 15, 12 * 60));
        out.push_back(session(d, 12 * 60 + 30, 15 * 60));
        out.push_back(session(d, 15 * 60 + 10, 17 * 60 + 45));
    }
    return out;
}

std::array<store::TNORMA, 7> office_week() {
    std::array<store::TNORMA, 7> week{};
    for (uint16_t d = 1; d <= 7; ++d) {
        week[d - 1] =
            d <= 5 ? store::TNORMA{d, 6, 0, 18, 0, 8, 0} : store::TNORMA{d, 0, 0, 0, 0, 0, 0};
    }
    return week;
}

// The two windows with the statement tab, the report tab and the print window
// on the given application, in a working directory holding the data.
struct ReportWorld {
    explicit ReportWorld(ui::Application& app) : app(app) {
        app.set_clock(&clock);
        state.NORMA = office_week();
        const std::vector<store::TSEANCE> month = march_of_sessions();
        for (int i = 1; i <= EMPLOYEES; ++i) {
            state.append_employee(
                {"Zaměstnanec " + std::to_string(i), static_cast<uint16_t>(i), ""});
            testing_support::create_with(store::session_file_name(i, YEAR), month);
        }
        state.VYBRANYZAM = state.VYBRANYMES = state.VYBRANYROK = -1;
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        statement = std::make_unique<statement::StatementTab>(ctx);
        report = std::make_unique<output::ReportTab>(ctx, *statement);
        print = std::make_unique<output::PrintWindow>(
            ctx, output::PrintedTabs{statement->controls(), report->controls()}, printer);
    }

    void open_report_tab() {
        form1.show();
        form1.find<ui::PageControl>("PageControl1").choose_page(7);
        form1.find<ui::ComboBox>("sestboxrok").select(THIS_YEAR_ITEM);
        form1.find<ui::ComboBox>("sestboxmes").select(MARCH_ITEM);
    }
    void run_report() { form1.find<ui::Button>("sestavastart").click(); }
    bool complete() const {
        return form1.find<ui::StringGrid>("sestGrid").row_count() == EMPLOYEES + 1 &&
               state.totals.SESTPRACDNI == 22;
    }

    testing_support::TempDir dir;
    ui::Application& app;
    ui::FixedClock clock{{YEAR, 4, 10, 9, 30, 0, 0}};
    forms::Form1 form1{app};
    forms::Form2 form2{app};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
    ui::print::RecordingPrinter printer;
    std::unique_ptr<statement::StatementTab> statement;
    std::unique_ptr<output::ReportTab> report;
    std::unique_ptr<output::PrintWindow> print;
};

void BM_ReportHeadless(benchmark::State& state) {
    ui::HeadlessApplication app;
    ReportWorld w(app);
    w.open_report_tab();
    for (auto _ : state) w.run_report();
    if (!w.complete()) state.SkipWithError("the report did not cover every employee");
}
BENCHMARK(BM_ReportHeadless)->Unit(benchmark::kMillisecond);

#ifdef KALVINO_BENCH_GTK
void pump() {
    while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

void BM_ReportGtk(benchmark::State& state) {
    std::unique_ptr<ui::gtk::GtkApplication> gui;
    try {
        gui = std::make_unique<ui::gtk::GtkApplication>();
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());  // no display: run it under xvfb-run
        for (auto _ : state) {
        }
        return;
    }
    ui::gtk::GtkApplication& app = *gui;
    ReportWorld w(app);
    ui::gtk::realize(w.form1);
    ui::gtk::realize(w.form2);
    w.open_report_tab();
    pump();
    // Taken before the runs: looking a widget up brings it up to the model.
    auto* tree =
        dynamic_cast<Gtk::TreeView*>(ui::gtk::widget_of(w.form1.find<ui::StringGrid>("sestGrid")));
    if (!tree) throw std::logic_error("the report grid has no tree view");
    for (auto _ : state) {
        w.run_report();
        pump();  // the last refresh and redraw belong to the run
    }
    if (!w.complete()) state.SkipWithError("the report did not cover every employee");
    // The window must end up showing the whole report, or the run skipped work.
    if (tree->get_model()->children().size() != EMPLOYEES) {
        state.SkipWithError("the report grid on screen does not show every employee");
    }
}
BENCHMARK(BM_ReportGtk)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
