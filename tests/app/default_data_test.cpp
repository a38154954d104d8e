// The movable holidays of the default table, checked against Easter as this
// test computes it, so a wrong date in the table cannot pass.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "app/default_data.h"
#include "support/record_printers.h"

namespace {

struct DayMonth {
    int day, month;
    bool operator==(const DayMonth&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DayMonth& d) {
    return out << d.day << "." << d.month << ".";
}

// Easter Sunday of a Gregorian year, by the anonymous Gregorian algorithm.
DayMonth easter_sunday(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31};
}

// The day `days` away from a day of March or April, where Easter's
// neighbours always fall.
DayMonth shifted(DayMonth d, int days) {
    const int n = (d.month == 3 ? d.day : 31 + d.day) + days;
    return n > 31 ? DayMonth{n - 31, 4} : DayMonth{n, 3};
}

TEST(DefaultHolidays, GoodFridayAndEasterMondayFollowEasterEveryYear) {
    // The computation itself, at the earliest and the latest Easter.
    EXPECT_EQ(easter_sunday(1818), (DayMonth{22, 3}));
    EXPECT_EQ(easter_sunday(1943), (DayMonth{25, 4}));

    const std::string good_friday = "Velký pátek", easter_monday = "Velikonoční pondělí";
    std::map<std::pair<std::string, int>, DayMonth> movable;
    for (const store::TSVATEK& h : app::default_holidays()) {
        if (h.ROK == 0) continue;
        EXPECT_TRUE(movable.insert({{h.NAZEV, h.ROK}, {h.DEN, h.MES}}).second)
            << h.NAZEV << " " << h.ROK << " twice";
    }
    for (int year = 2016; year <= 2030; ++year) {
        SCOPED_TRACE(year);
        const DayMonth easter = easter_sunday(year);
        EXPECT_EQ(movable[std::make_pair(good_friday, year)], shifted(easter, -2));
        EXPECT_EQ(movable[std::make_pair(easter_monday, year)], shifted(easter, 1));
    }
    EXPECT_EQ(movable.size(), 30u);  // nothing else of a single year
}

}  // namespace
