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

#include "store/employee_item.h"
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

// What the three lists pick: the employee's personal number, the month and the year.
struct Period {
    int32_t oscis = 0;
    uint16_t mes = 0;
    uint16_t rok = 0;
};

// The personal number of an employee list item, read within `cut` (each tab
// keeps its own) as a signed 32-bit number. Throws std::invalid_argument when
// there is none.
int32_t employee_number(const std::string& item, const store::ItemCut& cut);

// The employee, month and year lists a tab picks its period with: the
// statement tab and the day editing tab fill, restore, remember and read them alike.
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
    // The selected items read as a period, the employee item within `cut`.
    // Throws std::invalid_argument when a list has no selected item or its
    // item holds no number.
    Period period(const store::ItemCut& cut) const;

    ui::ComboBox& employees;
    ui::ComboBox& months;
    ui::ComboBox& years;
};

}  // namespace forms
