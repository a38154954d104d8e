// Importing terminal logs through the import tab, headless: 10,000, 100,000 and
// 1,000,000 lines (a terminal dump of 500 employees, four passes a day) into an
// empty store, the same 100,000 lines again (every line a duplicate), and an
// exchange file in the export's shape. Every import run is set beside its
// reference, measured in the same benchmark right before it: reading and
// parsing the same file with the run's own line reader and line parser and
// nothing else. `x_parse` is the run's time over the reference's. A log of any
// length creates the session files of all its employees (`new_files`): at
// 10,000 lines their creation is a fair part of the run.
//
// Built with the GTK backend (KALVINO_BENCH_GTK) and run under Xvfb, the
// 100,000-line import also runs in the real window (memo echo, progress bar,
// history grid), set beside the same import headless; the fixed pause after
// the counting read-through is counted, not slept, in both.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "base/texts.h"
#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "gen_terminal_log.h"
#include "import/import_controls.h"
#include "import/import_tab.h"
#include "import/run_texts.h"
#include "import/terminal_line.h"
#include "import/text_file.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/record_files.h"
#include "support/temp_dir.h"
#include "ui/headless_application.h"

#ifdef KALVINO_BENCH_GTK
#include <glibmm/main.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/window.h>

#include "ui/gtk/gtk_application.h"
#include "ui/gtk/realize.h"
#endif

namespace {

using import::TerminalType;

constexpr int EMPLOYEES = 500;
const char* const LOG_NAME = "1_attlog.dat";

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time this process used so far: beside the wall time, it tells
// the work of the window apart from waiting for the display server.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The two windows with the import tab, on the given application, in a fresh
// working directory with the employee table, an empty history and no
// absences.
class Program {
  public:
    explicit Program(ui::Application& app) : app(app) {
        app.set_clock(&clock);
        testing_support::create_with<store::TIMPORT>(store::FIMPORT, {});
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, {});
        state.replace_employees(bench_gen::employees(EMPLOYEES));
        testing_support::create_with(store::FPRACOVNICI, state.employees());
        tab = std::make_unique<import::ImportTab>(ctx);
        form1.find<ui::PageControl>("PageControl1").choose_page(5);
    }
    void choose(const char* button) { form1.find<ui::RadioButton>(button).choose(); }
    // The run as the user starts it once a file was chosen.
    void start_import(const std::string& name) {
        form1.find<ui::Edit>("editimportsoubor").set_text(name);
        form1.find<ui::Button>("btnimportstart").set_enabled(true);
        form1.find<ui::Button>("btnimportstart").click();
    }
    // The type the run reads the log as.
    TerminalType terminal_type() {
        auto controls = import::ImportControls(form1);
        TerminalType type{};
        if (!controls.checked_terminal(type)) throw std::logic_error("no terminal type is checked");
        return type;
    }
    // Reading and parsing every line of the file as the run does, nothing more.
    double parse_only(const std::string& name) {
        const TerminalType type = terminal_type();
        const auto start = std::chrono::steady_clock::now();
        import::LineReader lines(name);
        std::string_view line;
        int64_t checksum = 0;
        while (lines.next(line)) {
            const import::TerminalLine t =
                import::read_terminal_line(base::trim_view(line), type, state.employees());
            checksum += t.pass.CAS + (t.erroneous ? 1 : 0);
        }
        lines.close();
        benchmark::DoNotOptimize(checksum);
        return seconds_since(start);
    }

    testing_support::TempDir dir;
    ui::Application& app;
    ui::FixedClock clock{ui::DateTime{2024, 3, 5, 7, 4, 9}};
    forms::Form1 form1{app};
    forms::Form2 form2{app};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
    std::unique_ptr<import::ImportTab> tab;
};

// A run is measured only when its summary says it did the whole job: every
// line stored, or with `duplicates`, that many skipped as stored already.
std::string all_new(int lines) {
    return import::summary_text({lines, 0, 0, 0});
}

std::string all_duplicates(int lines) {
    return import::summary_text({lines, 0, lines, 0});
}

// The run must have read every line with the expected outcome, or it skipped work.
bool check_summary(benchmark::State& st, const ui::HeadlessApplication& app,
                   const std::string& expected) {
    if (!app.errors.empty()) {
        st.SkipWithError(("the run failed: " + app.errors.back()).c_str());
        return false;
    }
    if (app.messages.empty() || app.messages.back() != expected) {
        st.SkipWithError(("unexpected summary: " +
                          (app.messages.empty() ? std::string("none") : app.messages.back()))
                             .c_str());
        return false;
    }
    return true;
}

void report(benchmark::State& st, int lines, double run_s, double parse_s, double target) {
    st.counters["lines"] = lines;
    st.counters["ns/line"] = run_s * 1e9 / lines;
    st.counters["parse_ms"] = parse_s * 1e3;
    st.counters["x_parse"] = run_s / parse_s;
    st.counters["target_x"] = target;
}

// The peak resident memory from now on (Linux: the high-water mark is reset).
void reset_peak_memory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peak_memory_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// One import of the log, its time set as the iteration's, with the peak
// memory counted from its start.
double timed_import(benchmark::State& st, Program& p) {
    reset_peak_memory();
    const auto start = std::chrono::steady_clock::now();
    p.start_import(LOG_NAME);
    const double run_s = seconds_since(start);
    st.SetIterationTime(run_s);
    return run_s;
}

std::size_t files_in(const char* folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// The log imported into an empty store, timed with the parse-only reference
// before it.
void BM_ImportIntoEmptyStore(benchmark::State& st) {
    const int lines = static_cast<int>(st.range(0));
    for (auto _ : st) {
        ui::HeadlessApplication app;
        Program p(app);
        bench_gen::write_terminal_log(LOG_NAME, lines);
        const double parse_s = p.parse_only(LOG_NAME);
        const std::size_t files_before = files_in(".");
        const double run_s = timed_import(st, p);
        if (!check_summary(st, app, all_new(lines))) return;
        report(st, lines, run_s, parse_s, 4.0);
        st.counters["peak_MB"] = peak_memory_mb();
        // Every employee's session file of the year is created, however short the log.
        st.counters["new_files"] = static_cast<double>(files_in(".") - files_before);
    }
}

void BM_ReimportAllDuplicates(benchmark::State& st) {
    const int lines = static_cast<int>(st.range(0));
    for (auto _ : st) {
        ui::HeadlessApplication app;
        Program p(app);
        bench_gen::write_terminal_log(LOG_NAME, lines);
        p.start_import(LOG_NAME);
        const double parse_s = p.parse_only(LOG_NAME);
        const double run_s = timed_import(st, p);
        if (!check_summary(st, app, all_duplicates(lines))) return;
        report(st, lines, run_s, parse_s, 1.5);
        // Counted from what the first import left resident.
        st.counters["peak_MB"] = peak_memory_mb();
    }
}

// An exchange file as the export writes it, into a store without employees:
// every "zam" line adds one to the employee file. Target: under 0.5 s.
void BM_ExchangeImport(benchmark::State& st) {
    const int sessions = static_cast<int>(st.range(0));
    const int lines = 2 + EMPLOYEES * (2 + sessions);
    for (auto _ : st) {
        ui::HeadlessApplication app;
        Program p(app);
        p.state.replace_employees({});
        testing_support::create_with<store::TZAM>(store::FPRACOVNICI, {});
        testing_support::write_text("export.tvq", bench_gen::exchange_file(EMPLOYEES, sessions));
        p.choose("TVQ");
        const auto start = std::chrono::steady_clock::now();
        p.start_import("export.tvq");
        const double run_s = seconds_since(start);
        st.SetIterationTime(run_s);
        if (!check_summary(st, app, all_new(lines))) return;
        if (p.state.POCZAM() != EMPLOYEES) st.SkipWithError("not every employee was added");
        st.counters["lines"] = lines;
        st.counters["target_s"] = 0.5;
    }
}

// A run takes tens of milliseconds, so a busy machine sways one pair of run
// and reference: the medians of several pairs are the figures.
BENCHMARK(BM_ImportIntoEmptyStore)
    ->Arg(10'000)
    ->Arg(44'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
BENCHMARK(BM_ImportIntoEmptyStore)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
BENCHMARK(BM_ReimportAllDuplicates)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
// A long log read in again changes nothing, yet the files' images stay in budget.
BENCHMARK(BM_ReimportAllDuplicates)
    ->Arg(3'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ExchangeImport)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

#ifdef KALVINO_BENCH_GTK
void pump() {
    while (Gtk::Main::events_pending()) Gtk::Main::iteration(false);
}

// The real window, except that the fixed pause is counted as headless does.
class GtkWithoutPause : public ui::gtk::GtkApplication {
  public:
    void sleep_ms(int ms) override { slept_ms += ms; }
    long slept_ms = 0;
};

// Closes the summary box as soon as it is up, keeping its text.
struct SummaryAnswer {
    std::string text;
    sigc::connection timer;
    SummaryAnswer() {
        timer = Glib::signal_timeout().connect(
            [this] {
                for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
                    auto* box = dynamic_cast<Gtk::MessageDialog*>(w);
                    if (!box || !box->get_visible()) continue;
                    text = box->property_text().get_value().raw();
                    box->response(Gtk::RESPONSE_OK);
                    return false;
                }
                return true;
            },
            1);
    }
    ~SummaryAnswer() { timer.disconnect(); }
};

void BM_ImportGtk(benchmark::State& st) {
    const int lines = static_cast<int>(st.range(0));
    std::unique_ptr<GtkWithoutPause> gui;
    try {
        gui = std::make_unique<GtkWithoutPause>();
    } catch (const std::runtime_error& e) {
        st.SkipWithError(e.what());  // no display: run it under xvfb-run
        for (auto _ : st) {
        }
        return;
    }
    for (auto _ : st) {
        double headless_s = 0, headless_cpu_s = 0;
        {
            ui::HeadlessApplication app;
            Program p(app);
            bench_gen::write_terminal_log(LOG_NAME, lines);
            const auto start = std::chrono::steady_clock::now();
            const double cpu_start = cpu_seconds();
            p.start_import(LOG_NAME);
            headless_s = seconds_since(start);
            headless_cpu_s = cpu_seconds() - cpu_start;
            if (!check_summary(st, app, all_new(lines))) return;
        }
        Program p(*gui);
        ui::gtk::realize(p.form1);
        ui::gtk::realize(p.form2);
        p.form1.show();
        pump();
        bench_gen::write_terminal_log(LOG_NAME, lines);
        SummaryAnswer answer;
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = cpu_seconds();
        p.start_import(LOG_NAME);
        pump();  // the last refresh and redraw belong to the run
        const double run_s = seconds_since(start);
        const double run_cpu_s = cpu_seconds() - cpu_start;
        st.SetIterationTime(run_s);
        if (answer.text != all_new(lines)) {
            st.SkipWithError(("unexpected summary on screen: " + answer.text).c_str());
            return;
        }
        st.counters["lines"] = lines;
        st.counters["headless_ms"] = headless_s * 1e3;
        st.counters["x_headless"] = run_s / headless_s;
        st.counters["cpu_x_headless"] = run_cpu_s / headless_cpu_s;
        st.counters["target_x"] = 1.5;
    }
}
// Both runs take a few tens of milliseconds, so a busy machine sways one
// pair: the medians of several pairs are the figures.
BENCHMARK(BM_ImportGtk)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
#endif

}  // namespace

BENCHMARK_MAIN();
