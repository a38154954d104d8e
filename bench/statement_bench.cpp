// One statement run of an employee with a full month (four sessions a working
// day) and a whole year of sessions in his file, and the same run 500 times in
// a row, as one monthly report over 500 employees would do it.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/default_data.h"
#include "base/dates.h"
#include "statement/statement_fixture.h"
#include "support/record_files.h"

namespace {

using eval_test::session;

constexpr int32_t EMPLOYEE = 12;  // the fixture's first employee
constexpr int MARCH_ITEM = 2;

// Four sessions on every day of 2015: 06:00-09:00, 09:15-12:00 (departure
// code 1), 12:30-15:00 and 15:10-17:45.
std::vector<store::TSEANCE> year_of_sessions() {
    std::vector<store::TSEANCE> out;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= base::days_in_month(2015, m); ++d) {
            out.push_back(session(d, m, {"12:30", 0, "15:00", 0}));
            out.push_back(session(d, m, {"06:00", 0, "09:00", 0}));
            out.push_back(session(d, m, {"15:10", 0, "17:45", 0}));
            out.push_back(session(d, m, {"09:15", 0, "12:00", 1}));
        }
    }
    return out;
}

// A report's worth of other employees' absences in the shared file.
std::vector<store::TABSENCE> absences() {
    std::vector<store::TABSENCE> out;
    for (int32_t oscis = 1; oscis <= 500; ++oscis) {
        if (oscis == EMPLOYEE) continue;
        out.push_back(eval_test::absence(oscis % 28 + 1, 3, 2015, oscis, oscis % 2 + 1));
    }
    return out;
}

struct Setup {
    Setup() {
        f.state.SVATEK = app::default_holidays();
        statement_test::StatementFixture::store_sessions(EMPLOYEE, 2015, year_of_sessions());
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, absences());
        f.tab->TabSheet2Show();
        f.months().select(MARCH_ITEM);
    }
    statement_test::StatementFixture f;
};

void BM_StatementRun(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        s.f.tab->zobrazvypis();
        benchmark::DoNotOptimize(s.f.state.totals);
    }
    if (s.f.grid().row_count() != 1 + 31 * 4) state.SkipWithError("unexpected statement");
}
BENCHMARK(BM_StatementRun)->Unit(benchmark::kMicrosecond);

void BM_FiveHundredRuns(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            s.f.state.totals = {};
            s.f.tab->zobrazvypis();
        }
        benchmark::DoNotOptimize(s.f.state.totals);
    }
    if (s.f.state.totals.SESTPRACDNI != 31) state.SkipWithError("unexpected totals");
}
BENCHMARK(BM_FiveHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
