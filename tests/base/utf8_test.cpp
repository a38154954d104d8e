#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace utf8 = base::utf8;
using utf8::Rule;
constexpr Rule lenient = Rule::lenient;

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
        EXPECT_EQ(utf8::with_replacements(c.in), c.out) << c.in;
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
        EXPECT_EQ(utf8::cut_with_ellipsis(c.in, c.max), c.out) << c.in << " " << c.max;
    }
}

TEST(Utf8, CountsAndCopiesByCharacters) {
    EXPECT_EQ(utf8::length("", lenient), 0u);
    EXPECT_EQ(utf8::length("abc", lenient), 3u);
    EXPECT_EQ(utf8::length("Čeněk", lenient), 5u);
    EXPECT_EQ(utf8::length("€", lenient), 1u);
    // A name cut inside a letter ends in a lone lead byte: it counts as one character.
    EXPECT_EQ(utf8::length("ab\xC4", lenient), 3u);
    EXPECT_EQ(utf8::length("\x8D\x8D", lenient), 2u);

    EXPECT_EQ(utf8::copy("Čeněk", 0, 2, lenient), "Če");
    EXPECT_EQ(utf8::copy("Čeněk", 2, 2, lenient), "ně");
    EXPECT_EQ(utf8::copy("Čeněk", 3, 100, lenient), "ěk");
    EXPECT_EQ(utf8::copy("Čeněk", 9, 1, lenient), "");
    EXPECT_EQ(utf8::copy("ab\xC4", 1, 5, lenient), "b\xC4");
}

TEST(Utf8, CutToAFieldEndsAfterAWholeLetter) {
    struct Case {
        std::string text, cut;
    };
    const std::vector<Case> cases = {
        {"Dvořáčková-Šťastná Růžena", "Dvořáčková-Šťastná Rů"},
        {"Účtárna a mzdové oddělení Žďár", "Účtárna a mzdové oddělen"},
        {"Státní svátek – Den vítězství", "Státní svátek – Den vít"},
        {"ŽžŠšČčŘřĎďŤťŇňÉ", "ŽžŠšČčŘřĎďŤťŇňÉ"},  // exactly 30 bytes: whole
        {std::string(31, 'a'), std::string(30, 'a')},
        {"", ""},
        // A malformed byte counts as one character and is kept as it is.
        {std::string(28, 'a') + "\xC5\xC5x", std::string(28, 'a') + "\xC5\xC5"},
        {std::string(29, 'a') + "\xE2\x82", std::string(29, 'a') + "\xE2"},
        {std::string(27, 'a') + "€b", std::string(27, 'a') + "€"},
        {std::string(28, 'a') + "€", std::string(28, 'a')},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::cut(c.text, 30, lenient), c.cut) << c.text;
}

// The two rules differ only on sequences of the right shape that are no
// characters: the stored texts keep them whole, the screen breaks them up.
TEST(Utf8, LenientRuleKeepsWhatTheStrictRuleBreaksUp) {
    const struct {
        std::string text;
        std::size_t strict, lenient;
    } cases[] = {
        {"Jiří Novák", 10, 10},
        {"\xC0\xAF", 2, 1},              // an overlong "/"
        {"\xC1\xBF", 2, 1},              // an overlong DEL
        {"\xE0\x80\xAF", 3, 1},          // an overlong three-byte form
        {"\xED\xA0\x80", 3, 1},          // a surrogate
        {"\xF4\x90\x80\x80", 4, 1},      // past U+10FFFF
        {"\xF7\xBF\xBF\xBF", 4, 1},      // the last lead the lenient rule takes
        {"\xF8\x88\x80\x80\x80", 5, 5},  // a five-byte form: no rule takes it
        {"\x80\xBF", 2, 2},              // stray continuation bytes
        {"\xC5", 1, 1},                  // a lead byte alone
        {"\xE2\x82"
         "a",
         3, 3},  // a three-byte letter cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(utf8::length(c.text, Rule::strict), c.strict);
        EXPECT_EQ(utf8::length(c.text, lenient), c.lenient);
        EXPECT_EQ(utf8::decode(c.text).size(), c.strict);
    }
    // A field cut keeps the lenient character whole or leaves it out whole.
    const std::string name = std::string(29, 'a') + "\xC0\xAF";
    EXPECT_EQ(utf8::cut(name, 30, lenient), std::string(29, 'a'));
    EXPECT_EQ(utf8::cut(name, 30, Rule::strict), std::string(29, 'a') + "\xC0");
    EXPECT_EQ(utf8::prefix("\xED\xA0\x80x", 2), "\xED\xA0");
    EXPECT_EQ(utf8::copy("\xED\xA0\x80x", 0, 2, lenient), "\xED\xA0\x80x");
}

}  // namespace
