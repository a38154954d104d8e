#pragma once
// The printouts' input, copied from the main window's controls when a
// printout starts, and the window's work between the rows: progress, the
// pause and pending events. What runs at those points changes the screen,
// never the copy being printed.
#include "forms/context.h"
#include "output/print_layout.h"
#include "output/report_controls.h"
#include "statement/statement_controls.h"
#include "ui/controls.h"

namespace output {

// The report as the tab shows it now: the lists' period, the grid in its
// current row order, the summary.
ReportData copy_of_report(const ReportControls& report);

// The statement as its tab shows it now.
StatementData copy_of_statement(const statement::StatementControls& statement);

// The report tab's work during its long outputs (the printout and the CSV
// file): the progress bar and the busy cursor, and before each row a pause
// and the pending events.
class ReportProgress {
  public:
    ReportProgress(forms::Context& ctx, ReportControls& report);
    void started();
    void before_row(int r);
    void finished();
    // The three above as a printout's steps.
    PrintSteps steps();

  private:
    forms::Context& ctx_;
    ReportControls& c_;
};

// The statement printout's steps: the busy cursor and, before each row, the
// pending events; at its end the report's progress bar is hidden too.
PrintSteps statement_print_steps(forms::Context& ctx, ReportControls& report);

}  // namespace output
