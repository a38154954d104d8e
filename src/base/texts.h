#pragma once
// Small texts every tab writes: trimmed input, two-digit numbers, durations
// and dates.
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Removes every character of code 32 or below from both ends.
std::string trim(std::string_view text);
// The same, as a view into `text` (for the line readers, which trim every field).
std::string_view trim_view(std::string_view text);

// hh:mm, both parts at least two digits, a leading "-" for negative values.
std::string duration_text(int64_t minutes);
// dd.mm.yyyy
std::string date_text(int day, int month, int year);
// Two digits with a leading zero.
std::string two_digits(int value);

}  // namespace base
