#include "store/text.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace store {

namespace {

bool is_blank_or_tab(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Leading blanks/TABs, an optional sign, then one or more digits to the end.
// The magnitude must not exceed `limit`.
bool parse_magnitude(std::string_view text, uint64_t limit, bool& negative, uint64_t& magnitude) {
    std::size_t i = 0;
    while (i < text.size() && is_blank_or_tab(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return false;
        const auto d = static_cast<uint64_t>(text[i] - '0');
        if (v > (limit - d) / 10) return false;
        v = v * 10 + d;
    }
    magnitude = v;
    return true;
}

}  // namespace

bool text_to_int(std::string_view text, int64_t& value) {
    value = 0;
    bool negative = false;
    uint64_t m = 0;
    constexpr uint64_t max_pos = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The negative side reaches one further than the positive side.
    if (!parse_magnitude(text, max_pos + 1, negative, m)) return false;
    if (!negative && m > max_pos) return false;
    value = negative ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
    return true;
}

bool text_to_uint(std::string_view text, uint64_t& value) {
    value = 0;
    bool negative = false;
    uint64_t m = 0;
    if (!parse_magnitude(text, std::numeric_limits<uint64_t>::max(), negative, m)) return false;
    if (negative) return false;
    value = m;
    return true;
}

int64_t checked_number(std::string_view text, int64_t min, int64_t max) {
    int64_t v = 0;
    if (!text_to_int(text, v) || v < min || v > max) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
    }
    return v;
}

std::string trim(std::string_view text) {
    auto is_space = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t b = 0, e = text.size();
    while (b < e && is_space(text[b])) ++b;
    while (e > b && is_space(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string two_digits(int value) {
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
    return (minutes < 0 ? "-" : "") + h + ":" + (mins < 10 ? "0" : "") + std::to_string(mins);
}

std::string date_text(int day, int month, int year) {
    std::string y = std::to_string(year);
    if (year >= 0 && y.size() < 4) y = std::string(4 - y.size(), '0') + y;
    return two_digits(day) + "." + two_digits(month) + "." + y;
}

const std::string& weekday_name_from_sunday(int index) {
    static const std::array<std::string, 7> names = {"Neděle",  "Pondělí", "Úterý", "Středa",
                                                     "Čtvrtek", "Pátek",   "Sobota"};
    return names[static_cast<std::size_t>(((index % 7) + 7) % 7)];
}

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && is_leap_year(year)) return 29;
    return days[static_cast<std::size_t>(month - 1)];
}

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

int iso_weekday(int year, int month, int day) {
    // 1970-01-01 was a Thursday (4).
    const int64_t days = days_from_civil(year, month, day);
    const int64_t from_monday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(from_monday) + 1;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

namespace {

// Bytes of the character starting at i: the length its lead byte announces when
// that many continuation bytes follow, else 1 (a broken byte counts alone).
std::size_t char_bytes(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        len = 3;
    else if (lead >= 0xF0 && lead <= 0xF7)
        len = 4;
    if (i + len > s.size()) return 1;
    for (std::size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return len;
}

}  // namespace

std::size_t utf8_length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += char_bytes(s, i)) ++count;
    return count;
}

std::string utf8_copy(std::string_view s, std::size_t start, std::size_t count) {
    std::size_t i = 0, index = 0;
    while (i < s.size() && index < start) {
        i += char_bytes(s, i);
        ++index;
    }
    const std::size_t from = i;
    std::size_t taken = 0;
    while (i < s.size() && taken < count) {
        i += char_bytes(s, i);
        ++taken;
    }
    return std::string(s.substr(from, i - from));
}

std::size_t utf8_fit(std::string_view s, std::size_t max_bytes) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = char_bytes(s, i);
        if (i + n > max_bytes) break;
        i += n;
    }
    return i;
}

std::string utf8_cut(std::string_view s, std::size_t max_bytes) {
    return std::string(s.substr(0, utf8_fit(s, max_bytes)));
}

}  // namespace store
