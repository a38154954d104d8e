#include "base/utf8.h"

#include <algorithm>

namespace base::utf8 {

namespace {

// Length of the well-formed sequence starting at text[i], or 0 when none.
std::size_t sequence_length(const std::string& text, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len;
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    out = cp;
    return len;
}

// Byte length of the character at text[i]: a malformed byte is one character.
std::size_t step(const std::string& text, std::size_t i, char32_t& out) {
    std::size_t len = sequence_length(text, i, out);
    if (len == 0) {
        out = static_cast<unsigned char>(text[i]);
        len = 1;
    }
    return len;
}

}  // namespace

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        i += step(text, i, cp);
        out.push_back(cp);
    }
    return out;
}

std::string prefix(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; count < n && i < text.size(); ++count) {
        char32_t cp;
        i += step(text, i, cp);
    }
    return text.substr(0, i);
}

char32_t fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // Latin-1: À..Þ except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Latin Extended-A: pairs of upper and lower case, with a few irregular spots.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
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
        const std::size_t len = sequence_length(text, i, cp);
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
    if (text.size() <= max_bytes) return text;
    std::size_t end = 0;
    for (std::size_t i = 0; i < max_bytes;) {
        char32_t cp = 0;
        const std::size_t len = std::max<std::size_t>(1, sequence_length(text, i, cp));
        if (i + len > max_bytes) break;
        i += len;
        end = i;
    }
    return text.substr(0, end) + "…";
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

std::size_t length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += char_bytes(s, i)) ++count;
    return count;
}

std::string copy(std::string_view s, std::size_t start, std::size_t count) {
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

std::size_t fit(std::string_view s, std::size_t max_bytes) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = char_bytes(s, i);
        if (i + n > max_bytes) break;
        i += n;
    }
    return i;
}

std::string cut(std::string_view s, std::size_t max_bytes) {
    return std::string(s.substr(0, fit(s, max_bytes)));
}

}  // namespace base::utf8
