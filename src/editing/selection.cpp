#include "editing/selection.h"

#include <limits>
#include <stdexcept>

#include "base/numbers.h"
#include "store/text.h"

namespace editing {

namespace {

int32_t employee_number(const std::string& item) {
    int64_t oscis = 0;
    if (!store::employee_item_number(item, oscis) || oscis < std::numeric_limits<int32_t>::min() ||
        oscis > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument("no personal number in '" + item + "'");
    }
    return static_cast<int32_t>(oscis);
}

}  // namespace

SelectionLists::SelectionLists(ui::Window& f)
    : deditzam(f.find<ui::ComboBox>("deditzam")),
      deditmes(f.find<ui::ComboBox>("deditmes")),
      deditrok(f.find<ui::ComboBox>("deditrok")) {}

Period SelectionLists::period() const {
    Period p;
    p.mes = static_cast<uint16_t>(base::checked_number(deditmes.text(), 0, UINT16_MAX));
    p.rok = static_cast<uint16_t>(base::checked_number(deditrok.text(), 0, UINT16_MAX));
    p.oscis = employee_number(deditzam.text());
    return p;
}

int day_of_label(const ui::Label& label) {
    int64_t day = 0;
    base::text_to_int(label.caption(), day);
    return static_cast<int>(day);
}

}  // namespace editing
