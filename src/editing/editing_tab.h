#pragma once
// The day editing tab: an employee, a month and a year picked in three lists,
// every day of that month with what is stored for it in the grid below, and
// the two editors that change one session or one whole-day absence.
#include "editing/absence_editor.h"
#include "editing/edit_controls.h"
#include "editing/session_editor.h"
#include "forms/context.h"
#include "ui/controls.h"

namespace editing {

class EditingTab {
  public:
    explicit EditingTab(forms::Context& ctx);

    // Fills the lists around today's date, restores the remembered selection,
    // builds the grid once and puts the editors at rest.
    void TabSheet3Show();
    // Builds the grid for the three lists' selected items. It discards its own
    // failures and keeps the rows filled until then.
    void zobrazedit();
    // Back to the first employee, the current month and year.
    void Image6Click();
    // A click on a day row, or the focus entering the grid: loads that row.
    void deditgrid1Click();

  private:
    void build();

    forms::Context& ctx_;
    EditControls c_;
    SessionEditor sessions_;
    AbsenceEditor absences_;
};

}  // namespace editing
