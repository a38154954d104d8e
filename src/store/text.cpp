/*
 * Turns an employee record into its list item and reads the personal number back out of such an
 * item, so the two formats must stay in step.
 */
#include "store/text.h"

#include "base/numbers.h"
#include "base/texts.h"

namespace store {

using base::text_to_int;
using base::trim;

std::string employee_item(const TZAM& z) {
    return z.JMENO + " (" + std::to_string(z.OSCIS) + ")";
}

bool employee_item_number(std::string_view item, int64_t& oscis) {
    oscis = 0;
    const auto open = item.find('(');
    if (open == std::string_view::npos) return false;
    // At most 30 bytes after the "(", trimmed, up to the first ")", trimmed.
    const std::string rest = trim(item.substr(open + 1, 30));
    const auto close = rest.find(')');
    if (close == std::string::npos) return false;
    // For "Novák ( 12 )" the rest is "12 )", cut at ")" and trimmed to "12".
    return text_to_int(trim(std::string_view(rest).substr(0, close)), oscis);
}

}  // namespace store
