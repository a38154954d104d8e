#pragma once
// The day editing tab's lists and day label read as the values the grid and
// the editors work on.
#include <cstdint>
#include <string>

#include "editing/day_grid.h"
#include "editing/edit_controls.h"
#include "ui/controls.h"

namespace editing {

// The personal number of the selected employee item and the month and year of
// the selected items. Throws std::invalid_argument when a list has no selected
// item or its item holds no number.
Period selected_period(const EditControls& c);

// The personal number of an employee list item: the first 30 bytes after its
// "(" hold the ")"; the number between them, trimmed, is a signed 32-bit one.
// Throws std::invalid_argument when there is none.
int32_t editing_employee_number(const std::string& item);

// The day a label holds ("05"), 0 when it holds no number.
int day_of_label(const ui::Label& label);

}  // namespace editing
