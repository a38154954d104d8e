#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string FFFD = "\xEF\xBF\xBD";

// Each byte that starts no character, and each NUL, becomes one U+FFFD; every
// character around it stays.
TEST(Utf8, WithReplacementsMendsEachMalformedByte) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"Jiří Novák", "Jiří Novák"},
        {"\xF0\x9F\x98\x80 U+10000 and up", "\xF0\x9F\x98\x80 U+10000 and up"},
        // A name cut at 30 bytes inside "ř": the lead byte alone.
        {"Nov\xC3\xA1k \xC5", "Novák " + FFFD},
        // A log in a single-byte code page: "Jiří" in CP1250.
        {"Ji\xF8\xED", "Ji" + FFFD + FFFD},
        // Stray continuation bytes, an overlong "/", a surrogate, beyond U+10FFFF.
        {"a\x80\xBF"
         "b",
         "a" + FFFD + FFFD + "b"},
        {"\xC0\xAF", FFFD + FFFD},
        {"\xED\xA0\x80", FFFD + FFFD + FFFD},
        {"\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},
        // A three-byte letter cut short, then a whole one.
        {"\xE2\x82\xE2\x82\xAC", FFFD + FFFD + "€"},
        // A NUL would end the text for the toolkit.
        {std::string("nul\0byte", 8), "nul" + FFFD + "byte"},
        {"tab\tand\x01", "tab\tand\x01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::utf8::with_replacements(c.in), c.out) << c.in;
    }
}

// The cut never splits a well-formed character, so it adds no U+FFFD of its own.
TEST(Utf8, CutWithEllipsisKeepsWholeCharactersWithinTheLimit) {
    const struct {
        std::string in;
        std::size_t max;
        std::string out;
    } cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc…"},
        {"ab\xC5\x99", 3, "ab…"},  // "ř" would be split
        {"ab\xC5\x99", 4, "ab\xC5\x99"},
        {"a\xE2\x82\xAC"
         "b",
         3, "a…"},                             // "€" would be split
        {"\xC5\xC5\xC5\xC5", 2, "\xC5\xC5…"},  // malformed bytes count one each
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::utf8::cut_with_ellipsis(c.in, c.max), c.out) << c.in << " " << c.max;
    }
}

}  // namespace
