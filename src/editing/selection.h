#pragma once
// The day editing tab's lists and day label read as the values the grid and
// the editors work on.
#include "editing/edit_controls.h"
#include "forms/period_lists.h"
#include "store/employee_item.h"
#include "ui/controls.h"

namespace editing {

// The tab reads its employee items with the ")" within the first 30 bytes
// after the "(".
inline constexpr store::ItemCut EDITING_ITEM_CUT{.limit = 30};

// The period the tab's lists pick (forms::PeriodSelection::period).
forms::Period selected_period(const EditControls& c);

// The day a label holds ("05"), 0 when it holds no number.
int day_of_label(const ui::Label& label);

}  // namespace editing
