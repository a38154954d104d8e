#include "output/print_sources.h"

#include "output/grid_file.h"
#include "output/progress.h"
#include "ui/window.h"

namespace output {

namespace {

constexpr int ROW_PAUSE_MS = 50;

StatementData copy_of_statement(const statement::StatementControls& c) {
    StatementData d;
    d.employee_text = c.prohlboxzam.text();
    d.month_text = c.prohlboxmes.text();
    d.year_text = c.prohlboxrok.text();
    d.summary_text = c.prohlsumar.caption();
    d.summary2_text = c.prohlsumar2.caption();
    d.rows = grid_rows(c.prohlGrid);
    return d;
}

}  // namespace

ReportData copy_of_report(const ReportControls& c) {
    ReportData d;
    d.month_text = c.sestboxmes.text();
    d.year_text = c.sestboxrok.text();
    d.summary_text = c.sestavasumar.caption();
    d.rows = grid_rows(c.sestGrid);
    return d;
}

ReportProgress::ReportProgress(forms::Context& ctx, ReportControls& report)
    : ctx_(ctx), c_(report) {}

void ReportProgress::started() {
    c_.sestavaProgressBar.set_position(0);
    c_.sestavaProgressBar.set_visible(true);
    ctx_.app.set_cursor(ui::Cursor::Busy);
}

void ReportProgress::before_row(int r) {
    c_.sestavaProgressBar.set_position(progress_position(r, ctx_.state.POCZAM()));
    ctx_.app.sleep_ms(ROW_PAUSE_MS);
    ctx_.app.process_messages();
}

void ReportProgress::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    c_.sestavaProgressBar.set_visible(false);
}

ReportGridSource::ReportGridSource(forms::Context& ctx, ReportControls& report)
    : ReportData(copy_of_report(report)), progress_(ctx, report) {}

StatementGridSource::StatementGridSource(forms::Context& ctx,
                                         statement::StatementControls& statement,
                                         ReportControls& report)
    : StatementData(copy_of_statement(statement)), ctx_(ctx), report_(report) {}

void StatementGridSource::started() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
}

void StatementGridSource::before_row(int) {
    ctx_.app.process_messages();
}

void StatementGridSource::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    report_.sestavaProgressBar.set_visible(false);
}

}  // namespace output
