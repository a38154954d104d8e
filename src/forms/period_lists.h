#pragma once
// The month and year lists of the statement tab and of the tabs that share its
// remembered selection (the report, the day editing). Every one is built the
// same way, so an item index picked on one tab means the same month and year
// on the others. The statement and day editing tabs pick an employee too, with
// one period selection.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/state.h"
#include "ui/clock.h"
#include "ui/controls.h"

namespace forms {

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

// The employee, month and year lists a tab picks its period with: the
// statement tab and the day editing tab fill, restore and remember them alike.
struct PeriodSelection {
    // A user's choice in any of the three lists runs `view`.
    void on_change(const std::function<void()>& view) const;
    // Every employee's list item (the first selected) and both period lists
    // around today; then the remembered year, month and employee, when
    // anything is remembered.
    void fill_and_restore(const store::State& st, const ui::DateTime& today) const;
    // The lists' item indexes become the remembered selection.
    void remember(store::State& st) const;
    // What the lists pick, as one text: a grid filled for another one starts
    // at its first row.
    std::string subject() const;

    ui::ComboBox& employees;
    ui::ComboBox& months;
    ui::ComboBox& years;
};

}  // namespace forms
