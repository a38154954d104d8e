#pragma once
// Text helpers shared by every tab: numbers from text, trimming, duration and
// date texts, weekday names, text lines, UTF-8 copies.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace store {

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

// Removes every character of code 32 or below from both ends.
std::string trim(std::string_view text);

// hh:mm, both parts at least two digits, a leading "-" for negative values.
std::string duration_text(int64_t minutes);
// dd.mm.yyyy
std::string date_text(int day, int month, int year);
// Two digits with a leading zero.
std::string two_digits(int value);

// Weekday names from Sunday: "Neděle", "Pondělí", ... "Sobota".
const std::string& weekday_name_from_sunday(int index);  // 0 = Sunday
// Day of week of a date, 1 = Monday .. 7 = Sunday.
int iso_weekday(int year, int month, int day);
int days_in_month(int year, int month);
bool is_leap_year(int year);

// Splits text into lines ending at LF, CR or CR LF; a last line without an end
// is still a line.
std::vector<std::string> split_lines(std::string_view text);

// UTF-8 characters: count, and copy of `count` characters from character index
// `start` (0-based).
std::size_t utf8_length(std::string_view s);
std::string utf8_copy(std::string_view s, std::size_t start, std::size_t count);
// The bytes of the longest start of `s`, at most `max_bytes` long, that ends
// after a whole character (a malformed byte counts as one).
std::size_t utf8_fit(std::string_view s, std::size_t max_bytes);
// That start itself: how a text is cut to a short string field, so that no
// letter is stored split in half.
std::string utf8_cut(std::string_view s, std::size_t max_bytes);

}  // namespace store
