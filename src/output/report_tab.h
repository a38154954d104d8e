#pragma once
// The monthly report tab: one row per employee with the totals of his monthly
// statement, computed by driving the statement tab's lists and run.
#include <cstdint>

#include "forms/context.h"
#include "output/report_controls.h"
#include "statement/statement_controls.h"
#include "ui/controls.h"

namespace statement {
class StatementTab;
}

namespace output {

class ReportTab {
  public:
    ReportTab(forms::Context& ctx, statement::StatementTab& statement);

    // Fills the period lists (the remembered period or today's), clears the
    // grid and fills the statement tab's lists. Starts no run.
    void TabSheet8Show();
    // Start/stop toggle: the button's click and the change of either list.
    // Its tag is the running flag.
    void sestavastartClick();
    // The run over every employee; stops between employees when the flag drops.
    void zobrazsestavu();

    // The tab's controls, for the classes that read the tab.
    ReportControls& controls() { return c_; }

  private:
    struct GrandTotals {
        int32_t SUMODPRAC = 0, SUMFOND = 0, SUMBALANC = 0, SUMVIKEND = 0, SUMNOCNI = 0;
    };

    void set_icons_visible(bool on);
    void evaluate_employee(int i, int count, GrandTotals& sums);
    void fill_row(int i);
    void show_summary(const GrandTotals& sums);

    forms::Context& ctx_;
    statement::StatementTab& statement_;
    ReportControls c_;
    statement::StatementControls& prohl_;  // the statement tab's, which the run drives
};

// "-" and the duration text of the absolute value for a negative balance,
// the duration text alone otherwise.
std::string balance_text(int64_t minutes);
// The first summary line of the report.
std::string report_summary_text(int32_t worked, int32_t fund, int32_t balance);
// The second summary line: the weekend and night parts present, joined by ", ".
std::string report_summary2_text(int32_t weekend, int32_t night);

}  // namespace output
