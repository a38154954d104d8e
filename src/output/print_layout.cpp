#include "output/print_layout.h"

#include <cstdint>

#include "output/print_lines.h"
#include "output/print_page.h"

namespace output {

namespace {

std::vector<std::string> row_of(const std::vector<std::vector<std::string>>& rows, int r) {
    if (r < 0 || r >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(r)];
}

const char* const REPORT_JOB = "Kalvino - sestava";
const char* const STATEMENT_JOB = "Kalvino - dochazka";

void report_table_head(PageWriter& w, ReportSource& source) {
    w.line(report_line(source.row(0)));
    w.line(rule(REPORT_WIDTH));
}

std::string now_text(const ui::Clock& clock) {
    return default_date_time_text(clock.now());
}

}  // namespace

std::vector<std::string> ReportData::row(int r) {
    return row_of(rows, r);
}
std::vector<std::string> StatementData::row(int r) {
    return row_of(rows, r);
}

int print_report(ui::print::Printer& printer, ReportSource& source, const ui::Clock& clock) {
    uint16_t STRANA = 1;
    PageWriter w(printer);
    printer.set_orientation(ui::print::Orientation::Landscape);
    printer.begin_doc(REPORT_JOB);
    w.set_up();
    source.started();

    w.set_bold(true);
    w.line(report_title(source.month(), source.year()));
    w.set_bold(false);
    w.line("");
    w.line(rule(REPORT_WIDTH));
    report_table_head(w, source);

    const int last = source.row_count() - 1;
    for (int r = 1; r <= last; ++r) {
        source.before_row(r);
        w.line(report_line(source.row(r)));
        // The test follows every row, so the page's last row always gets the
        // notice, the last one of the report too.
        if (w.ypos() > 35 * w.line_height()) {
            w.line(" ");
            w.line(report_break_notice(STRANA));
            printer.end_doc();
            ++STRANA;
            printer.begin_doc(REPORT_JOB);
            w.set_up();
            report_table_head(w, source);
        }
    }

    w.line(rule(REPORT_WIDTH));
    w.line("");
    w.set_bold(true);
    w.line(report_summary(source.summary()));
    w.set_bold(false);
    w.line("");
    source.finished();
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
        const int bottom = printer_.page_size().height - w_.vertical_margin();
        return w_.ypos() + w_.line_height() <= bottom;
    }

    void continue_on_new_page() {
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

void print_statement(ui::print::Printer& printer, StatementSource& source, const ui::Clock& clock) {
    PageWriter w(printer);
    printer.set_orientation(ui::print::Orientation::Portrait);
    printer.begin_doc(STATEMENT_JOB);
    w.set_up();
    source.started();

    w.set_bold(true);
    w.line(statement_title(source.employee(), source.month(), source.year()));
    w.set_bold(false);
    w.line("");
    w.line(rule(STATEMENT_WIDTH));
    w.line(STATEMENT_HEADER);
    w.line(rule(STATEMENT_WIDTH));

    StatementBody body(printer, w);
    const int last = source.row_count() - 1;
    for (int r = 1; r <= last; ++r) {
        source.before_row(r);
        body.line(statement_line(source.row(r)));
    }

    body.line(rule(STATEMENT_WIDTH));
    body.line("");
    body.line(statement_summary_caption(source.month(), source.year()));
    w.set_bold(true);
    body.line(statement_summary(source.summary(), source.summary2()));
    w.set_bold(false);
    body.line("");
    source.finished();
    w.set_italic(true);
    body.line(statement_footer(now_text(clock)));
    w.set_italic(false);
    printer.end_doc();
}

}  // namespace output
