#pragma once
// Shows a running evaluation in the statement grid, the status line and the
// two summary labels, row by row as the days arrive.
#include <cstdint>

#include "evaluation/evaluation.h"
#include "forms/shell_controls.h"
#include "statement/statement_controls.h"
#include "ui/controls.h"

namespace statement {

class StatementDisplay : public evaluation::Sink {
  public:
    // The grid is expected to hold just its title row. The shell's Label20 is
    // the status line.
    StatementDisplay(const StatementControls& controls, const forms::ShellControls& shell,
                     uint16_t mes, uint16_t rok);
    void day_begins(int den, int cislodne) override;
    void day_done(const evaluation::DayResult& day) override;
    void month_done(const evaluation::MonthResult& month) override;

  private:
    int append_row();
    void show_session(int row, const store::TSEANCE& s);
    std::string shown_time(int32_t minutes);

    const StatementControls& c_;
    const forms::ShellControls& shell_;
    uint16_t mes_, rok_;
    int pocet_ = 0;     // the last data row used
    int radeksum_ = 0;  // the row on which the current day begins
};

}  // namespace statement
