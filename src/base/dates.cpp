/*
 * Calendar arithmetic: weekday names indexed from Sunday, Gregorian leap years, month lengths, and
 * the ISO weekday of a date. The weekday comes from counting days since 1970-01-01 and reducing
 * that count modulo 7.
 */
#include "base/dates.h"

#include <array>
#include <cstdint>

namespace base {

const std::string& weekday_name_from_sunday(int index) {
    static const std::array<std::string, 7> names = {"Neděle",  "Pondělí", "Úterý", "Středa",
                                                     "Čtvrtek", "Pátek",   "Sobota"};
    // The double modulo maps any int into 0..6, negative ones included: an index of -1 gives ((-1
    // % 7) + 7) % 7 = 6, which is "Sobota".
    return names[static_cast<std::size_t>(((index % 7) + 7) % 7)];
}

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 yields 0 instead of reading past the table.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && is_leap_year(year)) return 29;
    return days[static_cast<std::size_t>(month - 1)];
}

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March, so February and its leap day fall at the year's end. January
    // and February therefore belong to the previous year.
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
    // The shift of 3 is there because day 0 is a Thursday: days = 0 gives (0 + 3) % 7 = 3, and 3 +
    // 1 = 4. The outer + 7 keeps dates before 1970 non-negative.
    const int64_t from_monday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(from_monday) + 1;
}

}  // namespace base
