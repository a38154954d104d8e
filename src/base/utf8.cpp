/*
 * UTF-8 helpers built on one decoder, sequence_length. It reads the length a lead byte announces
 * and checks the continuation bytes; under the strict rule it also rejects overlong forms,
 * surrogates and values past U+10FFFF. step wraps it so that a byte starting no character advances
 * by one and stands for itself, which lets decode, length, copy and fit walk any input. Folding
 * works on decoded code points, and with_replacements rewrites bad bytes and NULs as U+FFFD.
 */
#include "base/utf8.h"

namespace base::utf8 {

namespace {

// The length a lead byte announces and its bits of the code point; 0 for a
// byte that leads no sequence.
std::size_t announced_length(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC0 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF7) {
        bits = lead & 0x07;
        return 4;
    }
    // Continuation bytes 0x80..0xBF and leads 0xF8..0xFF start no sequence.
    return 0;
}

// Overlong forms, surrogates and values past U+10FFFF (leads 0xF5..0xF7) are
// not characters.
bool is_character(char32_t cp, std::size_t len) {
    // C0 80 decodes to 0 with length 2; that is below 0x80, so it is overlong and rejected.
    if (len == 2) return cp >= 0x80;
    if (len == 3) return cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
    if (len == 4) return cp >= 0x10000 && cp <= 0x10FFFF;
    return true;
}

// Byte length of the character at text[i]: a malformed byte is one character.
std::size_t step(std::string_view text, std::size_t i, char32_t& out, Rule rule) {
    const std::size_t len = sequence_length(text, i, out, rule);
    if (len != 0) return len;
    out = static_cast<unsigned char>(text[i]);
    return 1;
}

}  // namespace

std::size_t sequence_length(std::string_view text, std::size_t i, char32_t& cp, Rule rule) {
    char32_t value = 0;
    // Callers must pass i < text.size(), since text[i] is read before any check.
    const std::size_t len = announced_length(static_cast<unsigned char>(text[i]), value);
    // A sequence cut short by the end of the text is no character, so the loop below never reads
    // past the end.
    if (len == 0 || i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (b & 0x3F);
    }
    if (rule == Rule::strict && !is_character(value, len)) return 0;
    cp = value;
    return len;
}

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    // The byte count is an upper bound on the number of code points.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        // step returns at least 1, so the loop always advances.
        i += step(text, i, cp, Rule::strict);
        out.push_back(cp);
    }
    return out;
}

std::string prefix(const std::string& text, std::size_t n) {
    return copy(text, 0, n, Rule::strict);
}

char32_t fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // Latin-1: À..Þ except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Latin Extended-A: pairs of upper and lower case, with a few irregular spots.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
    // Here the pairs are shifted by one, so upper case is odd: 0x17D folds to 0x17E.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178) return 0xFF;  // Ÿ
    return c;
}

std::vector<char32_t> folded(const std::string& text) {
    std::vector<char32_t> out = decode(text);
    for (char32_t& c : out) c = fold(c);
    return out;
}

std::string with_replacements(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = sequence_length(text, i, cp, Rule::strict);
        // A NUL decodes as a one-byte character with code point 0 and is replaced too. Only one
        // byte is skipped, so each malformed byte becomes its own U+FFFD.
        if (len == 0 || cp == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

std::string cut_with_ellipsis(const std::string& text, std::size_t max_bytes) {
    // The size test is in bytes. A text of exactly max_bytes keeps no ellipsis, and a cut text
    // plus the three-byte "…" can exceed max_bytes.
    if (text.size() <= max_bytes) return text;
    return cut(text, max_bytes, Rule::strict) + "…";
}

std::size_t length(std::string_view s, Rule rule) {
    std::size_t count = 0;
    char32_t cp;
    for (std::size_t i = 0; i < s.size(); i += step(s, i, cp, rule)) ++count;
    return count;
}

std::string copy(std::string_view s, std::size_t start, std::size_t count, Rule rule) {
    char32_t cp;
    std::size_t i = 0;
    // If start lies past the last character, from ends at s.size() and the copy is empty.
    for (std::size_t index = 0; i < s.size() && index < start; ++index) i += step(s, i, cp, rule);
    const std::size_t from = i;
    for (std::size_t taken = 0; i < s.size() && taken < count; ++taken) i += step(s, i, cp, rule);
    return std::string(s.substr(from, i - from));
}

std::size_t fit(std::string_view s, std::size_t max_bytes, Rule rule) {
    char32_t cp;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = step(s, i, cp, rule);
        // A character that would cross max_bytes ends the fit. For "aé" with max_bytes 2, "a"
        // fits, and "é" would end at byte 3, so fit returns 1.
        if (i + n > max_bytes) break;
        i += n;
    }
    return i;
}

std::string cut(std::string_view s, std::size_t max_bytes, Rule rule) {
    return std::string(s.substr(0, fit(s, max_bytes, rule)));
}

}  // namespace base::utf8
