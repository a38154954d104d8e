/*
 * Copies what the statement and report tabs show into plain data for a printout. It also supplies
 * the callbacks the printout runs at its start, before each row and at its end. ReportProgress
 * moves the report's progress bar, pauses and lets pending events run between rows, while the
 * statement's steps only switch the cursor and process events. The data is copied before any step
 * runs, so events handled during those pauses do not change what is printed.
 */
#include "output/print_sources.h"

#include "output/grid_file.h"
#include "output/progress.h"
#include "ui/window.h"

namespace output {

namespace {

constexpr int ROW_PAUSE_MS = 50;

}  // namespace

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
    // The position is re-derived from the current employee count at every row. For example, row 48
    // of 97 gives 48 × (100 / 97) ≈ 49.48, shown as 49.
    c_.sestavaProgressBar.set_position(progress_position(r, ctx_.state.POCZAM()));
    ctx_.app.sleep_ms(ROW_PAUSE_MS);
    ctx_.app.process_messages();
}

void ReportProgress::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    c_.sestavaProgressBar.set_visible(false);
}

PrintSteps ReportProgress::steps() {
    // The lambdas capture `this`, so the steps are valid only while this ReportProgress lives.
    // print_report keeps it alive for the whole print call.
    return {[this] { started(); }, [this](int r) { before_row(r); }, [this] { finished(); }};
}

PrintSteps statement_print_steps(forms::Context& ctx, ReportControls& report) {
    return {[&ctx] { ctx.app.set_cursor(ui::Cursor::Busy); },
            [&ctx](int) { ctx.app.process_messages(); },
            [&ctx, &report] {
                ctx.app.set_cursor(ui::Cursor::Normal);
                // Hides the report tab's progress bar at the end of the statement printout as
                // well.
                report.sestavaProgressBar.set_visible(false);
            }};
}

}  // namespace output
