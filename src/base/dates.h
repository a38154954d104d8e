#pragma once
// The calendar: weekday names, weekdays of dates, month lengths.
#include <string>

namespace base {

// Weekday names from Sunday: "Neděle", "Pondělí", ... "Sobota".
const std::string& weekday_name_from_sunday(int index);  // 0 = Sunday
// Day of week of a date, 1 = Monday .. 7 = Sunday.
int iso_weekday(int year, int month, int day);
int days_in_month(int year, int month);
bool is_leap_year(int year);

}  // namespace base
