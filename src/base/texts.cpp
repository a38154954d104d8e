/*
 * Trims texts and formats short numbers. Trimming drops blanks and control characters from both
 * ends. The formatters pad days, months, hours and years with leading zeros to fixed minimum
 * widths.
 */
#include "base/texts.h"

namespace base {

std::string_view trim_view(std::string_view text) {
    // The cast to unsigned char keeps UTF-8 bytes of 0x80 and above from counting as space.
    auto is_space = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t b = 0, e = text.size();
    while (b < e && is_space(text[b])) ++b;
    while (e > b && is_space(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string trim(std::string_view text) {
    return std::string(trim_view(text));
}

std::string two_digits(int value) {
    // Only 0..9 get a leading zero; -5 comes out as "-5".
    std::string out = value >= 0 && value < 10 ? "0" : "";
    out += std::to_string(value);
    return out;
}

std::string duration_text(int64_t minutes) {
    // Unsigned arithmetic keeps the most negative value from overflowing.
    const uint64_t abs_minutes =
        minutes < 0 ? 0 - static_cast<uint64_t>(minutes) : static_cast<uint64_t>(minutes);
    const uint64_t hours = abs_minutes / 60, mins = abs_minutes % 60;
    std::string h = std::to_string(hours);
    if (h.size() < 2) h = "0" + h;
    // 125 minutes gives "02:05" and -61 gives "-01:01". Hours are not capped, so 6000 gives
    // "100:00".
    return (minutes < 0 ? "-" : "") + h + ":" + (mins < 10 ? "0" : "") + std::to_string(mins);
}

std::string date_text(int day, int month, int year) {
    std::string y = std::to_string(year);
    // Year 5 becomes "0005"; negative years are not padded.
    if (year >= 0 && y.size() < 4) y = std::string(4 - y.size(), '0') + y;
    return two_digits(day) + "." + two_digits(month) + "." + y;
}

}  // namespace base
