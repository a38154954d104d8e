#pragma once
// Numbers read from text, as every tab and reader takes them.
#include <cstdint>
#include <string_view>

namespace base {

// Text to number: leading blanks and TABs skipped, an optional sign, then
// decimal digits to the end. Empty text, any other character (a trailing blank
// too) or a value beyond 64 bits fails; a failure yields 0 and returns false.
bool text_to_int(std::string_view text, int64_t& value);
// Unsigned: a "-" is a failure as well.
bool text_to_uint(std::string_view text, uint64_t& value);
// The number a text holds, when it is one within min..max; else throws
// std::invalid_argument ("'x' is not a valid integer value"). For the handlers
// whose input must be a number, such as a list's selected item.
int64_t checked_number(std::string_view text, int64_t min, int64_t max);

}  // namespace base
