/*
 * Reads decimal integer text into signed or unsigned 64-bit values. Both parsers share one
 * magnitude scanner, which skips leading blanks and TABs, takes an optional sign and accepts only
 * digits up to the end. checked_number turns a failed or out-of-range parse into
 * std::invalid_argument.
 */
#include "base/numbers.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace base {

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
    // A lone sign, or nothing after the blanks, is no number.
    if (i == text.size()) return false;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return false;
        const auto d = static_cast<uint64_t>(text[i] - '0');
        // The overflow is checked before multiplying: v * 10 + d stays within limit exactly when v
        // <= (limit - d) / 10. With limit = 2^63 and v = 922337203685477580, d = 8 passes and d =
        // 9 fails.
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
    // A magnitude of 2^63 is accepted only with a minus sign, where it becomes the most negative
    // int64_t.
    if (!negative && m > max_pos) return false;
    // 0 - m wraps in unsigned arithmetic, so no signed overflow can occur even for m = 2^63.
    value = negative ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
    return true;
}

bool text_to_uint(std::string_view text, uint64_t& value) {
    value = 0;
    bool negative = false;
    uint64_t m = 0;
    if (!parse_magnitude(text, std::numeric_limits<uint64_t>::max(), negative, m)) return false;
    // "-0" fails as well, because only the sign is looked at.
    if (negative) return false;
    value = m;
    return true;
}

int64_t checked_number(std::string_view text, int64_t min, int64_t max) {
    int64_t v = 0;
    // An unparsable text and an out-of-range number throw the same message.
    if (!text_to_int(text, v) || v < min || v > max) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
    }
    return v;
}

}  // namespace base
