#pragma once
// The employee, month and year lists of the day editing tab, and the day label,
// read as the values the grid and the editors work on.
#include <string>

#include "editing/day_grid.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace editing {

struct SelectionLists {
    explicit SelectionLists(ui::Window& form1);
    // The personal number of the selected employee item and the month and year
    // of the selected items. Throws std::invalid_argument when a list has no
    // selected item or its item holds no number.
    Period period() const;

    ui::ComboBox& deditzam;
    ui::ComboBox& deditmes;
    ui::ComboBox& deditrok;
};

// The day a label holds ("05"), 0 when it holds no number.
int day_of_label(const ui::Label& label);

}  // namespace editing
