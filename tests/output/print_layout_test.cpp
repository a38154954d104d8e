/*
 * Tests that print_report and print_statement lay their lines out as the recording printer records
 * them. Each test builds a ReportData or StatementData, prints it with a fixed clock so the footer
 * text is constant, and then inspects the printer's jobs, their pages and each line's text,
 * position and font. The report is checked as one landscape job per page, holding 27 rows and then
 * 30. The statement is checked as one portrait job that goes on over further pages when it is
 * long. The PrintSteps callbacks are checked by counting the lines already printed each time a
 * step runs.
 */
#include "output/print_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/print_lines.h"
#include "ui/print/recording_printer.h"

namespace {

using namespace output;
using ui::print::Orientation;
using ui::print::RecordedJob;
using ui::print::RecordedLine;
using ui::print::RecordingPrinter;

const ui::DateTime PRINTED_AT{2015, 4, 2, 9, 5, 30, 0};
const std::string FOOTER = "Datum a čas tisku: 2-4-15 09:05:30";
// The product 56.4 is rounded to 56. Every y checked below is a whole number of these lines, and
// the top margin is four of them.
constexpr int LH = 56;  // the recording printer's text height 47, times 1.2

// Row 0 holds the grid titles; employee i is named with its own number, so report_line turns every
// data row into a line starting "|Zaměstnanec".
ReportData report_of(int employees) {
    ReportData d;
    d.month_text = "03";
    d.year_text = "2015";
    d.summary_text = "Celkem odpracovali: 10:00, Fond: 08:00, Balanc: 02:00";
    d.rows.push_back({"Pracovník", "Uznáno", "Balanc", "Fond", "Přestávek", "Prac.dni", "Absencí",
                      "Víkend", "Noční"});
    for (int i = 1; i <= employees; ++i) {
        d.rows.push_back({"Zaměstnanec " + std::to_string(i) + " (" + std::to_string(i) + ")",
                          "10:00", "02:00", "08:00", "1", "1", "0", "00:00", "00:00"});
    }
    return d;
}

// rfind with position 0 is a starts-with test. Titles, rules, the summary and the footer never
// start that way, so the count is the data rows of that job alone.
std::vector<std::string> data_rows_of(const RecordedJob& job) {
    std::vector<std::string> out;
    for (const std::string& t : job.texts()) {
        if (t.rfind("|Zaměstnanec", 0) == 0) out.push_back(t);
    }
    return out;
}

// SetUp selects the default printer before each test, so jobs go to it without a chosen printer.
class PrintedReport : public ::testing::Test {
  protected:
    RecordingPrinter printer{{"PDF"}};
    ui::FixedClock clock{PRINTED_AT};
    void SetUp() override { printer.select_default(); }
};

// Page 1 holds 27 rows, every later page 30; the break test follows every row,
// so a last row that fills its page still gets the notice and a page of its own
// for the closing lines.
TEST_F(PrintedReport, PagesAreJobsOf27Then30Rows) {
    // With 56 employees the second job takes 29 rows. With 57 it takes 30 and fills its page, so a
    // third job with no rows carries the closing lines.
    struct Case {
        int employees;
        std::vector<std::size_t> rows_per_job;
    } cases[] = {
        {0, {0}}, {26, {26}}, {27, {27, 0}}, {56, {27, 29}}, {57, {27, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employees);
        printer.jobs.clear();
        const ReportData d = report_of(c.employees);
        const int pages = print_report(printer, d, clock);

        ASSERT_EQ(printer.jobs.size(), c.rows_per_job.size());
        EXPECT_EQ(pages, static_cast<int>(c.rows_per_job.size()));
        const int last = pages;
        for (int j = 0; j < pages; ++j) {
            const RecordedJob& job = printer.jobs[j];
            EXPECT_TRUE(job.sent);
            EXPECT_EQ(job.orientation, Orientation::Landscape);
            EXPECT_EQ(job.pages.size(), 1u);
            EXPECT_EQ(data_rows_of(job).size(), c.rows_per_job[j]);
            const std::vector<std::string> texts = job.texts();
            // Every job but the last ends with a blank line and the break notice for its page
            // number; only the last carries the summary and the footer.
            if (j + 1 < last) {
                EXPECT_EQ(texts.back(), report_break_notice(j + 1));
                EXPECT_EQ(texts[texts.size() - 2], " ");
            } else {
                // The page count "Strana n / n" is added only when there is more than one job, and
                // n is that count.
                const std::string expected_footer = last > 1 ? FOOTER + ",  Strana " +
                                                                   std::to_string(last) + " / " +
                                                                   std::to_string(last)
                                                             : FOOTER;
                EXPECT_EQ(texts.back(), expected_footer);
                EXPECT_EQ(texts[texts.size() - 3], "Sumář měsíce: " + d.summary_text);
            }
        }
    }
}

// Twenty-seven rows fill the first page exactly, so the summary moves to a second job.
TEST_F(PrintedReport, LinesFontsAndPositionsOfEachPage) {
    const ReportData d = report_of(27);
    print_report(printer, d, clock);
    ASSERT_EQ(printer.jobs.size(), 2u);
    const std::string header = report_line(d.rows[0]);
    const std::string dashes = rule(118);

    const auto& first = printer.jobs[0].pages[0].lines;
    // The first page has five head lines, then the rows, then a blank line and the break notice.
    ASSERT_EQ(first.size(), 5u + 27u + 2u);
    EXPECT_EQ(first[0].text, "Sestava docházky za období: 03 / 2015");
    EXPECT_TRUE(first[0].font.bold);
    EXPECT_EQ(first[0].y, 4 * LH);
    EXPECT_EQ(first[1].text, "");
    EXPECT_EQ(first[2].text, dashes);
    EXPECT_EQ(first[3].text, header);
    EXPECT_EQ(first[4].text, dashes);
    EXPECT_EQ(first[5].text, report_line(d.rows[1]));
    // Row 1 sits five lines below the title: title, blank, rule, header, rule.
    EXPECT_EQ(first[5].y, 9 * LH);
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_EQ(first[i].y, first[i - 1].y + LH);
        EXPECT_FALSE(first[i].font.bold || first[i].font.italic) << i;
    }

    const auto& second = printer.jobs[1].pages[0].lines;
    std::vector<std::string> texts;
    for (const RecordedLine& l : second) texts.push_back(l.text);
    // A following page repeats the header and a rule but not the title, and closes the table with
    // one more rule.
    EXPECT_EQ(texts, (std::vector<std::string>{header, dashes, dashes, "",
                                               "Sumář měsíce: " + d.summary_text, "",
                                               FOOTER + ",  Strana 2 / 2"}));
    EXPECT_EQ(second[0].y, 4 * LH);
    EXPECT_TRUE(second[4].font.bold);
    EXPECT_TRUE(second[6].font.italic);
    EXPECT_FALSE(second[6].font.bold);
    for (const auto& job : printer.jobs) {
        for (const auto& line : job.pages[0].lines) {
            EXPECT_EQ(line.x, 100);
            EXPECT_EQ(line.font.name, "Courier New");
            EXPECT_EQ(line.font.size, 10);
            EXPECT_EQ(line.font.colour, 0x000000u);
        }
    }
}

// The line height comes from the printer: a finer one changes the positions,
// never the rows per page.
TEST_F(PrintedReport, RowsPerPageDoNotDependOnTheTextHeight) {
    printer.height_of_text = -83;  // negative heights count by their size
    const ReportData d = report_of(57);
    print_report(printer, d, clock);
    ASSERT_EQ(printer.jobs.size(), 3u);
    EXPECT_EQ(data_rows_of(printer.jobs[0]).size(), 27u);
    EXPECT_EQ(data_rows_of(printer.jobs[1]).size(), 30u);
    // 83 times 1.2 is 99.6, which rounds to 100, so the first row drops from 9*56 to 9*100 while
    // each page keeps its rows.
    EXPECT_EQ(printer.jobs[0].pages[0].lines[5].y, 9 * 100);
}

// Where each step runs, as the lines printed so far: after the page set-up,
// before each data row, and after the summary but before the footer.
std::vector<std::string> steps_seen(RecordingPrinter& printer,
                                    const std::function<void(const PrintSteps&)>& print) {
    std::vector<std::string> seen;
    const auto note = [&](const std::string& step) {
        // Each note records the job count and how many lines the newest job holds. For example,
        // "row 1 1/5" means the first job has its five head lines before row 1 prints.
        const std::size_t lines = printer.jobs.empty() ? 0 : printer.jobs.back().texts().size();
        seen.push_back(step + " " + std::to_string(printer.jobs.size()) + "/" +
                       std::to_string(lines));
    };
    print({[&] { note("started"); }, [&](int r) { note("row " + std::to_string(r)); },
           [&] { note("finished"); }});
    return seen;
}

TEST_F(PrintedReport, StepsRunAtTheirPoints) {
    const ReportData d = report_of(3);
    EXPECT_EQ(steps_seen(printer, [&](const PrintSteps& s) { print_report(printer, d, clock, s); }),
              (std::vector<std::string>{"started 1/0", "row 1 1/5", "row 2 1/6", "row 3 1/7",
                                        "finished 1/12"}));
    EXPECT_EQ(printer.jobs.back().texts().size(), 13u);
}

// Every data row is the same day, so each one prints as EXAMPLE_ROW and can be counted by its
// text.
StatementData statement_of(int rows) {
    StatementData d;
    d.employee_text = "Novák Jan (12)";
    d.month_text = "03";
    d.year_text = "2015";
    d.summary_text = "Odpracoval: 07:30, Fond: 176:00, Balanc: -168:30";
    d.summary2_text = "";
    d.rows.push_back({"Den", "Datum", "Čas příchodu", "Kód příchodu", "Čas odchodu", "Kód odchodu",
                      "Uznáno", "Balanc", "Přestávky"});
    for (int i = 1; i <= rows; ++i) {
        d.rows.push_back(
            {"Pondělí", "02.03.2015", "06:00", "1", "14:00", "", "07:30", "-00:30", "30 min"});
    }
    return d;
}

const std::string EXAMPLE_ROW =
    "| Po 02.03.2015 | 06:00 1 | 14:00   | 07:30  | -00:30 | 30 min    |";

TEST(PrintedStatement, OnePortraitPageWithItsSummaryAndFooter) {
    RecordingPrinter printer({"PDF"});
    printer.select_default();
    ui::FixedClock clock(PRINTED_AT);
    StatementData d = statement_of(2);
    print_statement(printer, d, clock);

    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = printer.jobs[0];
    EXPECT_EQ(job.orientation, Orientation::Portrait);
    ASSERT_EQ(job.pages.size(), 1u);
    const std::string dashes = rule(67);
    EXPECT_EQ(job.texts(),
              (std::vector<std::string>{
                  "Docházka pro Novák Jan (12) v období: 03 / 2015", "", dashes, STATEMENT_HEADER,
                  dashes, EXAMPLE_ROW, EXAMPLE_ROW, dashes, "", "Sumář měsíce 03 / 2015 : ",
                  // The ", " stays when the second label is empty.
                  "Odpracoval: 07:30, Fond: 176:00, Balanc: -168:30, ", "", FOOTER}));
    const auto& lines = job.pages[0].lines;
    EXPECT_TRUE(lines[0].font.bold);
    EXPECT_FALSE(lines[9].font.bold);
    // The summary is split in two: a plain line with the period (index 9) and a bold line with the
    // values (index 10).
    EXPECT_TRUE(lines[10].font.bold);
    EXPECT_TRUE(lines[12].font.italic);
    EXPECT_FALSE(lines[12].font.bold);
    EXPECT_EQ(lines[0].y, 4 * LH);
    // The footer is the thirteenth line, so it sits at 4 + 12 lines.
    EXPECT_EQ(lines[12].y, 16 * LH);
}

TEST(PrintedStatement, StepsRunAtTheirPoints) {
    RecordingPrinter printer({"PDF"});
    printer.select_default();
    ui::FixedClock clock(PRINTED_AT);
    const StatementData d = statement_of(2);
    EXPECT_EQ(
        steps_seen(printer, [&](const PrintSteps& s) { print_statement(printer, d, clock, s); }),
        (std::vector<std::string>{"started 1/0", "row 1 1/5", "row 2 1/6", "finished 1/12"}));
}

// A statement that fits stays on one page; a longer one goes on in the same
// job on a page that repeats the table head, and no line runs into the bottom
// margin (as deep as the top one).
TEST(PrintedStatement, OverlongStatementContinuesOnAFurtherPage) {
    ui::FixedClock clock(PRINTED_AT);
    // A line passes when its lower edge, y + LH, stays above this bottom limit.
    const int bottom = 3508 - 4 * LH;
    struct Case {
        int rows;
        std::size_t pages;
        std::size_t rows_on_last_page;
    } cases[] = {{43, 1, 43}, {44, 2, 0}, {60, 2, 11}, {140, 3, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        RecordingPrinter printer({"PDF"});
        printer.select_default();
        StatementData d = statement_of(c.rows);
        print_statement(printer, d, clock);
        ASSERT_EQ(printer.jobs.size(), 1u);
        const RecordedJob& job = printer.jobs[0];
        ASSERT_EQ(job.pages.size(), c.pages);
        std::size_t rows = 0;
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            const auto& lines = job.pages[p].lines;
            for (const RecordedLine& l : lines) {
                EXPECT_LE(l.y + LH, bottom);
                if (l.text == EXAMPLE_ROW) ++rows;
            }
            // Each continued page begins with the table header and its rule, at the same top
            // margin as page 1.
            if (p > 0) {
                EXPECT_EQ(lines[0].text, STATEMENT_HEADER);
                EXPECT_EQ(lines[0].y, 4 * LH);
                EXPECT_FALSE(lines[0].font.bold || lines[0].font.italic);
                EXPECT_EQ(lines[1].text, rule(67));
            }
        }
        EXPECT_EQ(rows, static_cast<std::size_t>(c.rows));
        std::size_t last_rows = 0;
        // Adding the bool counts only the lines that equal EXAMPLE_ROW.
        for (const RecordedLine& l : job.pages.back().lines) last_rows += l.text == EXAMPLE_ROW;
        EXPECT_EQ(last_rows, c.rows_on_last_page);
        EXPECT_EQ(job.texts().back(), FOOTER);
        EXPECT_TRUE(job.pages.back().lines.back().font.italic);
    }
}

}  // namespace
