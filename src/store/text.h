#pragma once
// The employee list item: built from a record and read back.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/records.h"

namespace store {

// JMENO + " (" + OSCIS + ")".
std::string employee_item(const TZAM& z);
// The personal number of an employee list item: the text after its first "("
// (at most 30 bytes), trimmed, up to the first ")", trimmed, as a signed number;
// false (and 0) when there is no "(", no ")" after it, or no number.
bool employee_item_number(std::string_view item, int64_t& oscis);

}  // namespace store
