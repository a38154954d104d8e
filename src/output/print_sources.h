#pragma once
// The printouts' input read live from the main window's controls, and the
// window's work between the rows: progress, the pause and pending events.
#include "statement/statement_controls.h"
#include "forms/context.h"
#include "output/print_layout.h"
#include "output/report_controls.h"
#include "ui/controls.h"

namespace output {

class ReportGridSource : public ReportSource {
  public:
    ReportGridSource(forms::Context& ctx, ReportControls& report);
    std::string month() override { return c_.sestboxmes.text(); }
    std::string year() override { return c_.sestboxrok.text(); }
    int row_count() override { return c_.sestGrid.row_count(); }
    std::vector<std::string> row(int r) override;
    std::string summary() override { return c_.sestavasumar.caption(); }
    void started() override;
    void before_row(int r) override;
    void finished() override;

  private:
    forms::Context& ctx_;
    ReportControls& c_;
};

class StatementGridSource : public StatementSource {
  public:
    // The report's progress bar is hidden when the statement's printout ends.
    StatementGridSource(forms::Context& ctx, statement::StatementControls& statement,
                        ReportControls& report);
    std::string employee() override { return c_.prohlboxzam.text(); }
    std::string month() override { return c_.prohlboxmes.text(); }
    std::string year() override { return c_.prohlboxrok.text(); }
    int row_count() override { return c_.prohlGrid.row_count(); }
    std::vector<std::string> row(int r) override;
    std::string summary() override { return c_.prohlsumar.caption(); }
    std::string summary2() override { return c_.prohlsumar2.caption(); }
    void started() override;
    void before_row(int r) override;
    void finished() override;

  private:
    forms::Context& ctx_;
    statement::StatementControls& c_;
    ReportControls& report_;
};

}  // namespace output
