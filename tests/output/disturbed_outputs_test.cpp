// The report printout, the statement printout and the report CSV write what
// the tab showed when they started: whatever the user does at their event
// points (another tab and back, another month, a new run) changes the screen,
// and the document is that of an undisturbed run, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "base/dates.h"
#include "report_fixture.h"
#include "support/record_files.h"
#include "support/temp_dir.h"

namespace {

using output_test::ReportFixture;

constexpr int EMPLOYEES = 30;  // two report pages
constexpr int REPORT_PAGE = 7;
constexpr int STATEMENT_PAGE = 1;

// Employee i worked i % 4 working days of March 2015, so the rows of two
// employees or of two months differ.
void worked_in_march() {
    for (int oscis = 1; oscis <= EMPLOYEES; ++oscis) {
        std::vector<store::TSEANCE> sessions;
        for (uint16_t d = 2; sessions.size() < static_cast<std::size_t>(oscis % 4); ++d) {
            if (base::iso_weekday(2015, 3, d) > 5) continue;
            store::TSEANCE s;
            s.DEN = d;
            s.MES = 3;
            s.CASPR = 6 * 60 + oscis;
            s.CASOD = 14 * 60 + 30;
            sessions.push_back(s);
        }
        testing_support::create_with<store::TSEANCE>(store::session_file_name(oscis, 2015),
                                                     sessions);
    }
}

enum class Output { ReportPrintout, StatementPrintout, ReportCsv };

const char* name_of(Output o) {
    switch (o) {
        case Output::ReportPrintout:
            return "report printout";
        case Output::StatementPrintout:
            return "statement printout";
        case Output::ReportCsv:
            return "report CSV";
    }
    return "";
}

// What an output produced and what the user was shown meanwhile.
struct Outcome {
    std::string document;  // the recorded jobs, or the file
    std::vector<std::string> messages, errors;
    long slept_ms = 0;
    bool operator==(const Outcome&) const = default;
};

std::string dump(const std::vector<ui::print::RecordedJob>& jobs) {
    std::ostringstream out;
    for (const auto& job : jobs) {
        out << "job " << job.printer << " " << job.title << " "
            << (job.orientation == ui::print::Orientation::Landscape ? "landscape" : "portrait")
            << (job.sent ? " sent" : "") << "\n";
        for (const auto& page : job.pages) {
            out << " page\n";
            for (const auto& l : page.lines) {
                out << "  " << l.x << "," << l.y << (l.font.bold ? " b" : "")
                    << (l.font.italic ? " i" : "") << " " << l.text << "\n";
            }
        }
    }
    return out.str();
}

// What the tab the output reads shows: its grid, summary and lists.
std::string screen_of(ReportFixture& f, Output o) {
    std::string out;
    const bool report = o != Output::StatementPrintout;
    const char* grid = report ? "sestGrid" : "prohlGrid";
    const ui::StringGrid& g = f.get<ui::StringGrid>(grid);
    for (int r = 0; r < g.row_count(); ++r) {
        for (int c = 0; c < g.col_count(); ++c) out += g.cell(c, r) + "|";
        out += "\n";
    }
    if (report) return out + f.summary().caption() + "\n" + f.months().text();
    for (const char* label : {"prohlsumar", "prohlsumar2"})
        out += f.get<ui::Label>(label).caption() + "\n";
    for (const char* list : {"prohlboxzam", "prohlboxmes"})
        out += f.get<ui::ComboBox>(list).text() + "\n";
    return out;
}

using Disturbance = std::function<void(ReportFixture&)>;

void choose_page(ReportFixture& f, int page) {
    f.get<ui::PageControl>("PageControl1").choose_page(page);
}

// Runs the output once; `disturb` (if any) runs at its third event point.
// `screen_changed` tells whether the tab then showed something else.
Outcome run(Output o, const Disturbance& disturb, bool* screen_changed = nullptr) {
    ReportFixture f(EMPLOYEES);
    worked_in_march();
    if (o == Output::StatementPrintout) {
        f.form1.show();
        choose_page(f, STATEMENT_PAGE);
        f.get<ui::ComboBox>("prohlboxmes").choose(2);  // 03 / 2015
        f.get<ui::Image>("vypistisk").click();
    } else {
        f.run_march_2015();
        if (o == Output::ReportPrintout) f.print_button().click();
        if (o == Output::ReportCsv) f.app.save_answers.push_back({true, "sestava.csv"});
    }
    f.app.messages.clear();
    const std::string screen = screen_of(f, o);
    bool disturbed = false;
    if (disturb) {
        f.app.queue_at(3, [&] {
            disturb(f);
            disturbed = true;
        });
    }
    const long slept = f.app.slept_ms;
    if (o == Output::ReportCsv) {
        f.csv_icon().click();
    } else {
        f.print_start().click();
    }
    EXPECT_EQ(disturbed, static_cast<bool>(disturb)) << "the disturbance did not run";
    if (screen_changed) *screen_changed = screen_of(f, o) != screen;
    const std::string document =
        o == Output::ReportCsv ? testing_support::read_text("sestava.csv") : dump(f.printer.jobs);
    return {document, f.app.messages, f.app.errors, f.app.slept_ms - slept};
}

// The report tab shown again clears its grid; the statement tab's show runs
// the statement again.
void other_tab_and_back(ReportFixture& f, int own, int other) {
    choose_page(f, other);
    choose_page(f, own);
}

// A new report run, stopped by the user after its first employee.
void report_run_stopped(ReportFixture& f) {
    f.app.queue([&f] { f.start().click(); });
    f.start().click();
}

struct Row {
    Output output;
    const char* disturbance;
    Disturbance disturb;
    bool screen_changed;
};

TEST(DisturbedOutputs, WriteWhatTheTabShowedWhenTheyStarted) {
    const std::vector<Row> rows = {
        {Output::ReportPrintout, "another tab and back",
         [](ReportFixture& f) { other_tab_and_back(f, REPORT_PAGE, STATEMENT_PAGE); }, true},
        {Output::ReportPrintout, "another month", [](ReportFixture& f) { f.months().choose(3); },
         true},
        {Output::ReportPrintout, "a new run, stopped", report_run_stopped, true},

        {Output::ReportCsv, "another tab and back",
         [](ReportFixture& f) { other_tab_and_back(f, REPORT_PAGE, STATEMENT_PAGE); }, true},
        {Output::ReportCsv, "another month", [](ReportFixture& f) { f.months().choose(3); }, true},
        {Output::ReportCsv, "a new run, stopped", report_run_stopped, true},

        {Output::StatementPrintout, "another tab and back",
         [](ReportFixture& f) { other_tab_and_back(f, STATEMENT_PAGE, REPORT_PAGE); }, false},
        {Output::StatementPrintout, "another month",
         [](ReportFixture& f) { f.get<ui::ComboBox>("prohlboxmes").choose(3); }, true},
        {Output::StatementPrintout, "another employee's statement",
         [](ReportFixture& f) { f.get<ui::ComboBox>("prohlboxzam").choose(1); }, true},
        {Output::StatementPrintout, "a report run",
         [](ReportFixture& f) {
             choose_page(f, REPORT_PAGE);
             f.start().click();
         },
         true},
    };
    for (Output o : {Output::ReportPrintout, Output::ReportCsv, Output::StatementPrintout}) {
        const Outcome undisturbed = run(o, {});
        ASSERT_TRUE(undisturbed.errors.empty()) << undisturbed.errors.front();
        for (const Row& r : rows) {
            if (r.output != o) continue;
            SCOPED_TRACE(std::string(name_of(o)) + ", " + r.disturbance);
            bool screen_changed = false;
            const Outcome disturbed = run(o, r.disturb, &screen_changed);
            EXPECT_EQ(screen_changed, r.screen_changed);
            EXPECT_TRUE(disturbed.errors.empty()) << disturbed.errors.front();
            EXPECT_EQ(disturbed.document, undisturbed.document);
            EXPECT_EQ(disturbed, undisturbed);
        }
    }
}

}  // namespace
