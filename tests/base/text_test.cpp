/*
 * Checks the base text helpers: parsing decimal integers, trimming, formatting durations and
 * dates, and calendar arithmetic. Most of it runs through case tables, where each row pairs an
 * input with the exact expected result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"

namespace {

TEST(TextToNumber, SignedTable) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    // INT64_MIN parses although its magnitude is one above INT64_MAX, while one beyond either end
    // fails. Leading blanks and TABs are skipped; anything trailing fails.
    const Case cases[] = {
        {"42", true, 42},
        {"  \t 42", true, 42},
        {"+7", true, 7},
        {"-7", true, -7},
        {"-0", true, 0},
        {"007", true, 7},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"42 ", false, 0},  // a trailing blank is a failure
        {"4 2", false, 0},
        {"- 5", false, 0},
        {"--5", false, 0},
        {"+-5", false, 0},
        {"\n5", false, 0},  // only blanks and TABs are skipped
        {"12a", false, 0},
        {"0x10", false, 0},  // no hexadecimal, octal or binary prefixes
        {"$10", false, 0},
        {"&10", false, 0},
        {"%10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Seeded with 123 to show that a failure stores 0 rather than leaving the old value.
        int64_t v = 123;
        EXPECT_EQ(base::text_to_int(c.text, v), c.ok);
        EXPECT_EQ(v, c.value);
    }
}

TEST(TextToNumber, UnsignedTable) {
    struct Case {
        const char* text;
        bool ok;
        uint64_t value;
    };
    // Any minus sign fails, even on -0, which the signed parser accepts.
    const Case cases[] = {
        {" 65535", true, 65535},
        {"+1", true, 1},
        {"18446744073709551615", true, UINT64_MAX},
        {"18446744073709551616", false, 0},
        {"-1", false, 0},
        {"-0", false, 0},
        {"", false, 0},
        {"1 ", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        uint64_t v = 123;
        EXPECT_EQ(base::text_to_uint(c.text, v), c.ok);
        EXPECT_EQ(v, c.value);
    }
}

TEST(Trim, RemovesEveryCodeUpTo32FromBothEndsOnly) {
    // Every byte from 0 to 32 is trimmed at either end, NUL included; bytes from 128 up stay even
    // when they form no complete letter, like a lone 0xC4.
    const std::pair<std::string, std::string> cases[] = {
        {"  a b  ", "a b"}, {"\t\r\n\x01x\x1f ", "x"}, {std::string("\0y\0", 3), "y"}, {"   ", ""},
        {"", ""},           {"Čeněk ", "Čeněk"},  // bytes of letters above 127 stay
        {"\xC4", "\xC4"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(base::trim(in), out) << in;
}

TEST(DurationText, HoursMayExceedTwoDigitsAndNegativeGetsAMinus) {
    // INT64_MIN prints without overflow: 153722867280912930 hours times 60 plus 8 gives
    // 9223372036854775808 minutes.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"},    {5, "00:05"},       {60, "01:00"},
        {480, "08:00"},  {9630, "160:30"},   {-30, "-00:30"},
        {-61, "-01:01"}, {-9630, "-160:30"}, {INT64_MIN, "-153722867280912930:08"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(base::duration_text(minutes), text);
}

TEST(DateText, DayAndMonthPaddedYearFourDigits) {
    EXPECT_EQ(base::date_text(1, 3, 2015), "01.03.2015");
    EXPECT_EQ(base::date_text(31, 12, 2030), "31.12.2030");
    // A year below 1000 is padded to four digits, and two_digits only pads, never cutting 123.
    EXPECT_EQ(base::date_text(5, 6, 15), "05.06.0015");
    EXPECT_EQ(base::two_digits(7), "07");
    EXPECT_EQ(base::two_digits(12), "12");
    EXPECT_EQ(base::two_digits(123), "123");
}

TEST(Calendar, WeekdaysLeapYearsAndMonthLengths) {
    const std::vector<std::string> names = {"Neděle",  "Pondělí", "Úterý", "Středa",
                                            "Čtvrtek", "Pátek",   "Sobota"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(base::weekday_name_from_sunday(i), names[i]);
    EXPECT_EQ(base::weekday_name_from_sunday(7), "Neděle");  // out of range wraps, never overruns
    EXPECT_EQ(base::weekday_name_from_sunday(-1), "Sobota");

    struct Day {
        int y, m, d, iso;
    };
    // ISO numbering, Monday 1 to Sunday 7: Sunday 1 March 2015 gives 7 and Monday 2 March gives 1.
    for (const Day& c : {Day{2015, 3, 1, 7}, Day{2015, 3, 2, 1}, Day{2016, 2, 29, 1},
                         Day{2000, 1, 1, 6}, Day{1970, 1, 1, 4}, Day{2030, 12, 31, 2}}) {
        EXPECT_EQ(base::iso_weekday(c.y, c.m, c.d), c.iso) << c.y << "-" << c.m << "-" << c.d;
    }

    EXPECT_TRUE(base::is_leap_year(2016));
    EXPECT_TRUE(base::is_leap_year(2000));
    EXPECT_FALSE(base::is_leap_year(1900));
    EXPECT_FALSE(base::is_leap_year(2015));
    EXPECT_EQ(base::days_in_month(2016, 2), 29);
    EXPECT_EQ(base::days_in_month(2015, 2), 28);
    EXPECT_EQ(base::days_in_month(2015, 4), 30);
    EXPECT_EQ(base::days_in_month(2015, 12), 31);
    // Month 13 gives 0 rather than a length.
    EXPECT_EQ(base::days_in_month(2015, 13), 0);
}

}  // namespace
