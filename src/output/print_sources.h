#pragma once
// The printouts' input, copied from the main window's controls when a
// printout starts, and the window's work between the rows: progress, the
// pause and pending events. What runs at those points changes the screen,
// never the document being printed.
#include "forms/context.h"
#include "output/print_layout.h"
#include "output/report_controls.h"
#include "statement/statement_controls.h"
#include "ui/controls.h"

namespace output {

// The report as the tab shows it now: the lists' period, the grid in its
// current row order, the summary.
ReportData copy_of_report(const ReportControls& report);

// The report tab's work during its long outputs (the printout and the CSV
// file): the progress bar and the busy cursor, and before each row a pause
// and the pending events.
class ReportProgress {
  public:
    ReportProgress(forms::Context& ctx, ReportControls& report);
    void started();
    void before_row(int r);
    void finished();

  private:
    forms::Context& ctx_;
    ReportControls& c_;
};

// The report as the tab shows it when the printout starts: the lists'
// period, the grid in its current row order, the summary.
class ReportGridSource : public ReportData {
  public:
    ReportGridSource(forms::Context& ctx, ReportControls& report);
    void started() override { progress_.started(); }
    void before_row(int r) override { progress_.before_row(r); }
    void finished() override { progress_.finished(); }

  private:
    ReportProgress progress_;
};

// The statement as its tab shows it when the printout starts.
class StatementGridSource : public StatementData {
  public:
    // The report's progress bar is hidden when the statement's printout ends.
    StatementGridSource(forms::Context& ctx, statement::StatementControls& statement,
                        ReportControls& report);
    void started() override;
    void before_row(int r) override;
    void finished() override;

  private:
    forms::Context& ctx_;
    ReportControls& report_;
};

}  // namespace output
