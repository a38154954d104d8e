// Importing terminal logs through the import tab, headless: a 100,000-line log
// (one full terminal dump of 500 employees) into an empty store, the same file
// again (every line a duplicate), and a 1,000,000-line log.
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/context.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "gen_terminal_log.h"
#include "import/import_tab.h"
#include "import/run_texts.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/temp_dir.h"
#include "ui/headless_application.h"

namespace {

class Program {
  public:
    Program() {
        app.set_clock(&clock);
        forms::build_unit1(form1);
        forms::build_unit2(form2);
        store::create_with<store::TIMPORT>(store::FIMPORT, {});
        store::create_with<store::TABSENCE>(store::FABSENCE, {});
        state.ZAM = bench_gen::employees(500);
        tab = std::make_unique<import::ImportTab>(ctx);
        form1.find<ui::PageControl>("PageControl1").choose_page(5);
    }
    void choose(const char* button) { form1.find<ui::RadioButton>(button).choose(); }
    void import(const std::string& name) {
        app.open_answers.push_back({true, name});
        form1.find<ui::Button>("btnimportprochazet").click();
        form1.find<ui::Button>("btnimportstart").click();
        if (!app.errors.empty()) throw std::runtime_error(app.errors.back());
    }
    std::string summary() const { return app.messages.empty() ? "" : app.messages.back(); }

    testing_support::TempDir dir;
    ui::HeadlessApplication app;
    ui::FixedClock clock{ui::DateTime{2024, 3, 5, 7, 4, 9}};
    ui::Window form1{app, "Form1"};
    ui::Window form2{app, "Form2"};
    store::State state;
    forms::Context ctx{app, form1, form2, state};
    std::unique_ptr<import::ImportTab> tab;
};

// A run is measured only when its summary says it did the whole job: every
// line stored, or with `duplicates`, that many skipped as stored already.
void report(benchmark::State& st, const Program& p, int lines, int duplicates = 0) {
    if (p.summary() != import::summary_text({lines, 0, duplicates, 0})) {
        st.SkipWithError(("unexpected summary: " + p.summary()).c_str());
        return;
    }
    st.counters["lines"] = lines;
    st.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    st.SetLabel(p.summary());
}

void BM_ImportIntoEmptyStore(benchmark::State& st) {
    const int lines = static_cast<int>(st.range(0));
    const std::string log = bench_gen::terminal_log(lines);
    for (auto _ : st) {
        st.PauseTiming();
        {
            Program p;
            testing_support::write_text("1_attlog.dat", log);
            st.ResumeTiming();
            p.import("1_attlog.dat");
            st.PauseTiming();
            report(st, p, lines);
        }
        st.ResumeTiming();
    }
}

void BM_ReimportAllDuplicates(benchmark::State& st) {
    const int lines = static_cast<int>(st.range(0));
    const std::string log = bench_gen::terminal_log(lines);
    for (auto _ : st) {
        st.PauseTiming();
        {
            Program p;
            testing_support::write_text("1_attlog.dat", log);
            p.import("1_attlog.dat");
            st.ResumeTiming();
            p.import("1_attlog.dat");
            st.PauseTiming();
            report(st, p, lines, lines);
        }
        st.ResumeTiming();
    }
}

// An exchange file as the export writes it, into a store without employees:
// every "zam" line rewrites the employee file.
void BM_ExchangeImport(benchmark::State& st) {
    const int sessions = static_cast<int>(st.range(0));
    const std::string file = bench_gen::exchange_file(500, sessions);
    const int lines = 2 + 500 * (2 + sessions);
    for (auto _ : st) {
        st.PauseTiming();
        {
            Program p;
            p.state.ZAM.clear();
            store::create_with<store::TZAM>(store::FPRACOVNICI, {});
            testing_support::write_text("export.tvq", file);
            p.choose("TVQ");
            st.ResumeTiming();
            p.import("export.tvq");
            st.PauseTiming();
            report(st, p, lines);
        }
        st.ResumeTiming();
    }
}

BENCHMARK(BM_ImportIntoEmptyStore)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_ReimportAllDuplicates)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK(BM_ExchangeImport)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
