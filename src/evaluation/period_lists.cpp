/*
 * Builds the month and year pick lists and selects items in them, so that an item index means the
 * same period on every tab that fills its lists here.
 */
#include "evaluation/period_lists.h"

#include "forms/layout.h"

namespace evaluation {

namespace {

constexpr int YEARS_AHEAD = 1;
constexpr int YEARS_BACK = 6;

}  // namespace

std::vector<std::string> month_items() {
    return forms::two_digit_items(1, 12);
}

std::vector<std::string> year_items(int this_year) {
    std::vector<std::string> years;
    // For this_year Y the list runs from Y+1 down to Y-6, eight items, so CURRENT_YEAR_ITEM (1) is
    // Y itself.
    for (int y = this_year + YEARS_AHEAD; y >= this_year - YEARS_BACK; --y) {
        years.push_back(std::to_string(y));
    }
    return years;
}

void select_remembered(ui::ComboBox& list, int32_t index) {
    // Only indexes from -1 to the last item are passed on; anything else leaves the current
    // selection as it is.
    if (index >= -1 && index < static_cast<int64_t>(list.items().size())) list.select(index);
}

void fill_period_lists(ui::ComboBox& months, ui::ComboBox& years, const ui::DateTime& today) {
    months.set_items(month_items());
    // Item 0 is "01", so month m sits at index m-1.
    months.select(today.month - 1);
    years.set_items(year_items(today.year));
    years.select(CURRENT_YEAR_ITEM);
}

}  // namespace evaluation
