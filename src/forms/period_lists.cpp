/*
 * Shared period selection for the tabs that pick an employee, a month and a year. The free
 * functions build the month and year lists and parse an employee item's number. PeriodSelection
 * holds references to a tab's three combos. One tab handler is wired to all three, and they are
 * filled and restored from the state. Their indexes are written back as the remembered selection.
 * The picked texts are parsed into a Period.
 */
#include "forms/period_lists.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "base/numbers.h"
#include "forms/layout.h"

namespace forms {

namespace {

constexpr int YEARS_AHEAD = 1;
constexpr int YEARS_BACK = 6;

}  // namespace

std::vector<std::string> month_items() {
    return forms::two_digit_items(1, 12);
}

std::vector<std::string> year_items(int this_year) {
    std::vector<std::string> years;
    for (int y = this_year + YEARS_AHEAD; y >= this_year - YEARS_BACK; --y) {
        years.push_back(std::to_string(y));
    }
    return years;
}

// Throws std::invalid_argument when the item yields no number text, the text does not parse, or
// the value is outside the int32 range.
int32_t employee_number(const std::string& item, const store::ItemCut& cut) {
    const std::optional<std::string> text = store::employee_item_number_text(item, cut);
    // Parsing into 64 bits lets values just outside the int32 range be caught instead of wrapping.
    int64_t oscis = 0;
    if (!text || !base::text_to_int(*text, oscis) || oscis < std::numeric_limits<int32_t>::min() ||
        oscis > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument("no personal number in '" + item + "'");
    }
    return static_cast<int32_t>(oscis);
}

void select_remembered(ui::ComboBox& list, int32_t index) {
    if (index >= -1 && index < static_cast<int64_t>(list.items().size())) list.select(index);
}

void fill_period_lists(ui::ComboBox& months, ui::ComboBox& years, const ui::DateTime& today) {
    months.set_items(month_items());
    months.select(today.month - 1);
    years.set_items(year_items(today.year));
    years.select(CURRENT_YEAR_ITEM);
}

void PeriodSelection::on_change(const std::function<void()>& view) const {
    // The same callback is copied into all three lists.
    employees.on_change = view;
    months.on_change = view;
    years.on_change = view;
}

void PeriodSelection::fill_and_restore(const store::State& st, const ui::DateTime& today) const {
    // The employee list is emptied before refilling, so repeated shows do not pile up items.
    employees.clear();
    fill_period_lists(months, years, today);
    std::vector<std::string> items;
    for (const store::TZAM& z : st.employees()) items.push_back(store::employee_item(z));
    employees.set_items(std::move(items));
    employees.select(0);
    // With nothing remembered, the first employee, today's month and the current year stay
    // selected.
    if (st.VYBRANYZAM == -1) return;
    // The order is year, month, employee; each index is kept only if it fits the new list.
    select_remembered(years, st.VYBRANYROK);
    select_remembered(months, st.VYBRANYMES);
    select_remembered(employees, st.VYBRANYZAM);
}

void PeriodSelection::remember(store::State& st) const {
    st.VYBRANYZAM = employees.item_index();
    st.VYBRANYMES = months.item_index();
    st.VYBRANYROK = years.item_index();
}

std::string PeriodSelection::subject() const {
    // Three lines, one per list: employee, month, year.
    return employees.text() + '\n' + months.text() + '\n' + years.text();
}

Period PeriodSelection::period(const store::ItemCut& cut) const {
    Period p;
    // Month and year come from the item texts, not their indexes; the employee number is parsed
    // last and may throw.
    p.mes = static_cast<uint16_t>(base::checked_number(months.text(), 0, UINT16_MAX));
    p.rok = static_cast<uint16_t>(base::checked_number(years.text(), 0, UINT16_MAX));
    p.oscis = employee_number(employees.text(), cut);
    return p;
}

}  // namespace forms
