#pragma once
// The statement tab: an employee, a month and a year picked in three lists,
// and the monthly statement of that choice in the grid below.
#include <cstdint>
#include <string>

#include "forms/context.h"
#include "statement/statement_controls.h"
#include "store/employee_item.h"
#include "ui/controls.h"

namespace statement {

class StatementTab {
  public:
    explicit StatementTab(forms::Context& ctx);

    // Fills the three lists around today's date, restores the remembered
    // selection and runs the statement once.
    void TabSheet2Show();
    // The statement run for the three lists' selected items. It discards its
    // own failures and keeps what it filled until then.
    void zobrazvypis();

    // The tab's controls, for the classes that read the tab.
    StatementControls& controls() { return c_; }

  private:
    void run();

    forms::Context& ctx_;
    StatementControls c_;
};

// The tab reads its employee items with the ")" anywhere after the "(".
inline constexpr store::ItemCut STATEMENT_ITEM_CUT{};

}  // namespace statement
