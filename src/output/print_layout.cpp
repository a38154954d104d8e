/*
 * Prints the monthly report and the monthly statement from copied row tables through a PageWriter
 * on the printer. The report opens a new print job for every page and repeats the table head after
 * a page-break notice. The statement stays one job; StatementBody starts a new page there,
 * repeating the header, when a line would not fit. Both call the optional steps at the start,
 * before each data row and before the footer.
 */
#include "output/print_layout.h"

#include <cstdint>

#include "output/print_lines.h"
#include "output/print_page.h"

namespace output {

namespace {

const std::vector<std::string> NO_CELLS;

const std::vector<std::string>& row_of(const std::vector<std::vector<std::string>>& rows, int r) {
    // An out-of-range row yields the shared empty row, so the table head of a report with no rows
    // still prints, from an empty cell list.
    if (r < 0 || r >= static_cast<int>(rows.size())) return NO_CELLS;
    return rows[static_cast<std::size_t>(r)];
}

template <typename... Args>
void run_step(const std::function<void(Args...)>& step, Args... args) {
    if (step) step(args...);
}

const char* const REPORT_JOB = "Kalvino - sestava";
const char* const STATEMENT_JOB = "Kalvino - dochazka";

void report_table_head(PageWriter& w, const ReportData& report) {
    w.line(report_line(row_of(report.rows, 0)));
    w.line(rule(REPORT_WIDTH));
}

std::string now_text(const ui::Clock& clock) {
    return default_date_time_text(clock.now());
}

}  // namespace

int print_report(ui::print::Printer& printer, const ReportData& report, const ui::Clock& clock,
                 const PrintSteps& steps) {
    // Starts at 1 and rises with each page break; the footer and the return value both use the
    // final count.
    uint16_t STRANA = 1;
    PageWriter w(printer);
    printer.set_orientation(ui::print::Orientation::Landscape);
    printer.begin_doc(REPORT_JOB);
    w.set_up();
    run_step(steps.started);

    w.set_bold(true);
    w.line(report_title(report.month_text, report.year_text));
    w.set_bold(false);
    w.line("");
    w.line(rule(REPORT_WIDTH));
    report_table_head(w, report);

    // With only the title row, last is 0 and no data row prints; with no rows at all, last is -1.
    const int last = static_cast<int>(report.rows.size()) - 1;
    for (int r = 1; r <= last; ++r) {
        run_step(steps.before_row, r);
        w.line(report_line(row_of(report.rows, r)));
        // The test follows every row, so the page's last row always gets the
        // notice, the last one of the report too.
        if (w.ypos() > 35 * w.line_height()) {
            w.line(" ");
            w.line(report_break_notice(STRANA));
            printer.end_doc();
            ++STRANA;
            printer.begin_doc(REPORT_JOB);
            w.set_up();
            report_table_head(w, report);
        }
    }

    w.line(rule(REPORT_WIDTH));
    w.line("");
    w.set_bold(true);
    w.line(report_summary(report.summary_text));
    w.set_bold(false);
    w.line("");
    run_step(steps.finished);
    w.set_italic(true);
    w.line(report_footer(now_text(clock), STRANA));
    w.set_italic(false);
    printer.end_doc();
    return STRANA;
}

namespace {

// The statement's lines below its table head: each starts a further page
// when it would run into the bottom margin.
class StatementBody {
  public:
    StatementBody(ui::print::Printer& printer, PageWriter& w) : printer_(printer), w_(w) {}

    void line(const std::string& text) {
        if (!fits()) continue_on_new_page();
        w_.line(text);
    }

  private:
    bool fits() {
        // The bottom limit is the page height less the margin: with a height of 3000 and a margin
        // of 150, a line whose bottom would pass 2850 goes to the next page.
        const int bottom = printer_.page_size().height - w_.vertical_margin();
        return w_.ypos() + w_.line_height() <= bottom;
    }

    void continue_on_new_page() {
        // The caller's font, such as bold, is saved here and set back after the header is drawn in
        // the print font.
        const ui::print::Font font = printer_.font();
        printer_.new_page();
        w_.top();
        printer_.set_font(print_font());
        w_.line(STATEMENT_HEADER);
        w_.line(rule(STATEMENT_WIDTH));
        printer_.set_font(font);
    }

    ui::print::Printer& printer_;
    PageWriter& w_;
};

}  // namespace

void print_statement(ui::print::Printer& printer, const StatementData& statement,
                     const ui::Clock& clock, const PrintSteps& steps) {
    PageWriter w(printer);
    printer.set_orientation(ui::print::Orientation::Portrait);
    printer.begin_doc(STATEMENT_JOB);
    w.set_up();
    run_step(steps.started);

    w.set_bold(true);
    w.line(statement_title(statement.employee_text, statement.month_text, statement.year_text));
    w.set_bold(false);
    w.line("");
    w.line(rule(STATEMENT_WIDTH));
    w.line(STATEMENT_HEADER);
    w.line(rule(STATEMENT_WIDTH));

    StatementBody body(printer, w);
    const int last = static_cast<int>(statement.rows.size()) - 1;
    for (int r = 1; r <= last; ++r) {
        run_step(steps.before_row, r);
        body.line(statement_line(row_of(statement.rows, r)));
    }

    body.line(rule(STATEMENT_WIDTH));
    body.line("");
    body.line(statement_summary_caption(statement.month_text, statement.year_text));
    // Bold is set before body.line, so a page break inside that line draws the repeated header in
    // the print font and then restores bold for the summary.
    w.set_bold(true);
    body.line(statement_summary(statement.summary_text, statement.summary2_text));
    w.set_bold(false);
    body.line("");
    run_step(steps.finished);
    w.set_italic(true);
    body.line(statement_footer(now_text(clock)));
    w.set_italic(false);
    printer.end_doc();
}

}  // namespace output
