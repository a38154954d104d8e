// The file outputs at full size: the exchange export of 50 to 500 employees
// with a year of four sessions every working day (about 1,000 "se" lines
// each, 500,000 at 500 employees), and the statement's text and CSV files of
// a month with four sessions a day.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "base/dates.h"
#include "output/exchange_export.h"
#include "output/report_fixture.h"
#include "support/record_files.h"

namespace {

// Builds four sessions for each day of `year`, skipping Saturdays and Sundays unless `weekends` is
// set; 2015 has 261 weekdays, so the working-day year holds 261 × 4 = 1,044 sessions.
std::vector<store::TSEANCE> year_of_sessions(int year, bool weekends) {
    std::vector<store::TSEANCE> out;
    // Start and end of each session in minutes after midnight: 360 to 540 is 06:00 to 09:00.
    const int32_t times[4][2] = {{360, 540}, {555, 720}, {750, 900}, {910, 1065}};
    for (uint16_t m = 1; m <= 12; ++m) {
        for (uint16_t d = 1; d <= base::days_in_month(year, m); ++d) {
            // ISO weekdays 6 and 7 are Saturday and Sunday.
            if (!weekends && base::iso_weekday(year, m, d) > 5) continue;
            for (const auto& t : times) out.push_back({d, m, t[0], 0, t[1], 0});
        }
    }
    return out;
}

struct ExportSetup {
    // `f` is declared before `export_`, so the fixture's context exists when the export is built
    // from it.
    explicit ExportSetup(int employees) : export_(f.ctx) {
        const auto sessions = year_of_sessions(2015, false);
        std::vector<store::TABSENCE> absences;
        for (int i = 1; i <= employees; ++i) {
            const auto oscis = static_cast<uint16_t>(i);
            f.state.append_employee({"Zaměstnanec " + std::to_string(i), oscis, "Výroba"});
            testing_support::create_with<store::TSEANCE>(store::session_file_name(oscis, 2015),
                                                         sessions);
            // One absence per employee, so each employee also gets one absence line in the export.
            absences.push_back({2, 3, 2015, oscis, 1});
        }
        testing_support::create_with<store::TABSENCE>(store::FABSENCE, absences);
        // The expected line count is one employee line, one line per session and one absence line
        // per employee: at 500 employees, 500 × (1 + 1,044 + 1) = 523,000.
        lines = static_cast<int64_t>(employees) * (1 + static_cast<int64_t>(sessions.size()) + 1);
    }
    output_test::ReportFixture f;
    output::ExchangeExport export_;
    int64_t lines = 0;
};

void BM_ExchangeExport(benchmark::State& state) {
    ExportSetup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Cleared on every run, so after the loop only the last run's message is left for the
        // check below.
        s.f.app.messages.clear();
        // Each click uses one queued save answer, which names the file the export writes.
        s.f.app.save_answers.push_back({true, "export.tvq"});
        s.f.form1.find<ui::Button>("exporttvq").click();
    }
    const std::string done = output::export_done_text(s.lines, "export.tvq");
    if (s.f.app.messages != std::vector<std::string>{done})
        state.SkipWithError("unexpected export");
    state.counters["lines"] = static_cast<double>(s.lines);
    // This is the size of the file the last iteration wrote.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("export.tvq"));
    state.SetItemsProcessed(state.iterations() * s.lines);
}
BENCHMARK(BM_ExchangeExport)->Arg(50)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

// March 2015 of one employee, four sessions every day: 125 grid rows.
struct StatementSetup {
    StatementSetup() : f(1) {
        // The year includes weekends, so March has 31 × 4 = 124 sessions, which with the header
        // row gives the 125 rows checked below.
        testing_support::create_with<store::TSEANCE>(store::session_file_name(1, 2015),
                                                     year_of_sessions(2015, true));
        f.form1.show();
        f.get<ui::PageControl>("PageControl1").choose_page(1);
        f.get<ui::ComboBox>("prohlboxmes").choose(2);
    }
    output_test::ReportFixture f;
};

void BM_StatementTextAndCsv(benchmark::State& state) {
    StatementSetup s;
    for (auto _ : state) {
        // Each save needs its own answer queued before the click that asks for it.
        s.f.app.save_answers.push_back({true, "tisk.txt"});
        s.f.get<ui::Image>("ikonatisk").click();
        s.f.app.save_answers.push_back({true, "tisk.csv"});
        s.f.get<ui::Image>("exportcsv").click();
    }
    if (!s.f.app.errors.empty() || s.f.get<ui::StringGrid>("prohlGrid").row_count() != 125) {
        state.SkipWithError("unexpected statement");
    }
}
BENCHMARK(BM_StatementTextAndCsv)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
