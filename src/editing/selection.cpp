#include "editing/selection.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "base/numbers.h"
#include "store/employee_item.h"

namespace editing {

namespace {

constexpr store::ItemCut EDITING_ITEM_CUT{.limit = 30};

}  // namespace

int32_t editing_employee_number(const std::string& item) {
    const std::optional<std::string> text =
        store::employee_item_number_text(item, EDITING_ITEM_CUT);
    int64_t oscis = 0;
    if (!text || !base::text_to_int(*text, oscis) || oscis < std::numeric_limits<int32_t>::min() ||
        oscis > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument("no personal number in '" + item + "'");
    }
    return static_cast<int32_t>(oscis);
}

Period selected_period(const EditControls& c) {
    Period p;
    p.mes = static_cast<uint16_t>(base::checked_number(c.deditmes.text(), 0, UINT16_MAX));
    p.rok = static_cast<uint16_t>(base::checked_number(c.deditrok.text(), 0, UINT16_MAX));
    p.oscis = editing_employee_number(c.deditzam.text());
    return p;
}

int day_of_label(const ui::Label& label) {
    int64_t day = 0;
    base::text_to_int(label.caption(), day);
    return static_cast<int>(day);
}

}  // namespace editing
