/*
 * Writes the employee list item "name (number)" and reads the number text back out, within the
 * caller's cut.
 */
#include "store/employee_item.h"

#include "base/texts.h"

namespace store {

std::string employee_item(const TZAM& z) {
    return z.JMENO + " (" + std::to_string(z.OSCIS) + ")";
}

std::optional<std::string> employee_item_number_text(std::string_view item, const ItemCut& cut) {
    const auto open = item.find('(');
    // Example: "Jan (12)" has its "(" at 4, leaving "12)", so the result is "12". With a limit of
    // 1, the window is just "1", which has no ")", so nothing is returned.
    if (open == std::string_view::npos && !cut.from_start_without_open) return std::nullopt;
    const std::string_view after = open == std::string_view::npos ? item : item.substr(open + 1);
    const std::string_view window = after.substr(0, cut.limit);
    const auto close = window.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    return base::trim(window.substr(0, close));
}

}  // namespace store
