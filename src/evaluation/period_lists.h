#pragma once
// The month and year lists of the statement tab and of the tabs that share its
// remembered selection (the report, the day editing). Every one is built the
// same way, so an item index picked on one tab means the same month and year
// on the others.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/controls.h"

namespace evaluation {

// The year list's item of the current year (the second: next year is first).
constexpr int CURRENT_YEAR_ITEM = 1;

// "01" .. "12".
std::vector<std::string> month_items();
// From next year down to six years back.
std::vector<std::string> year_items(int this_year);

// Selects a remembered item index (-1: none); an index beyond the list's last
// item leaves its selection alone.
void select_remembered(ui::ComboBox& list, int32_t index);

// Fills both lists and selects today's month and the current year.
void fill_period_lists(ui::ComboBox& months, ui::ComboBox& years, const ui::DateTime& today);

}  // namespace evaluation
