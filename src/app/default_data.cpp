/*
 * Builds the records written at first start into files that are still missing: a sample employee,
 * a holiday list, a seven-day norm and one sample absence. The sample absence carries personal
 * number 1, the number the sample employee gets, so the two agree in a fresh folder. Each function
 * only returns a value and touches no file.
 */
#include "app/default_data.h"

namespace app {

store::TZAM sample_employee() {
    return {"Pokusný Uživatel", 1, "Testovací odd."};
}

std::vector<store::TSVATEK> default_holidays() {
    // Each movable feast name is held once and used for every year's entry.
    const std::string easter_monday = "Velikonoční pondělí";
    const std::string good_friday = "Velký pátek";
    // Entries read day, month, year and name; the fixed-date ones carry 0 as year, the Easter days
    // their own year from 2016 to 2030.
    return {
        {1, 1, 0, "Nový rok"},
        {1, 5, 0, "Svátek práce"},
        {8, 5, 0, "Den osvobození"},
        {5, 7, 0, "Den slovanských věrozvěstů"},
        {6, 7, 0, "Den upálení mistra Jana Husa"},
        {28, 9, 0, "Den České státnosti"},
        {28, 10, 0, "Den vzniku sam. státu"},
        {17, 11, 0, "Den boje za svobodu a dem."},
        {24, 12, 0, "Štědrý den"},
        {25, 12, 0, "1. svátek vánoční"},
        {26, 12, 0, "2. svátek vánoční"},
        {28, 3, 2016, easter_monday},
        {17, 4, 2017, easter_monday},
        {2, 4, 2018, easter_monday},
        {22, 4, 2019, easter_monday},
        {13, 4, 2020, easter_monday},
        {25, 3, 2016, good_friday},
        {14, 4, 2017, good_friday},
        {30, 3, 2018, good_friday},
        {19, 4, 2019, good_friday},
        {10, 4, 2020, good_friday},
        {2, 4, 2021, good_friday},
        {5, 4, 2021, easter_monday},
        {15, 4, 2022, good_friday},
        {18, 4, 2022, easter_monday},
        {7, 4, 2023, good_friday},
        {10, 4, 2023, easter_monday},
        {29, 3, 2024, good_friday},
        {1, 4, 2024, easter_monday},
        {18, 4, 2025, good_friday},
        {21, 4, 2025, easter_monday},
        {3, 4, 2026, good_friday},
        {6, 4, 2026, easter_monday},
        {26, 3, 2027, good_friday},
        {29, 3, 2027, easter_monday},
        {14, 4, 2028, good_friday},
        {17, 4, 2028, easter_monday},
        {30, 3, 2029, good_friday},
        {2, 4, 2029, easter_monday},
        {19, 4, 2030, good_friday},
        {22, 4, 2030, easter_monday},
    };
}

std::array<store::TNORMA, 7> default_norm() {
    std::array<store::TNORMA, 7> norm{};
    for (uint16_t d = 1; d <= 7; ++d) {
        // Days 1 to 5 get 6, 18 and 8 in the second, fourth and sixth fields; days 6 and 7 are
        // zero apart from their number, e.g. d = 6 gives {6, 0, 0, 0, 0, 0, 0} in norm[5].
        bool workday = d <= 5;
        norm[d - 1] = {
            d, static_cast<uint16_t>(workday ? 6 : 0), 0, static_cast<uint16_t>(workday ? 18 : 0),
            0, static_cast<uint16_t>(workday ? 8 : 0), 0};
    }
    return norm;
}

store::TABSENCE sample_absence(int month, int year) {
    store::TABSENCE a;
    a.DEN = 1;
    a.MES = static_cast<uint16_t>(month);
    a.ROK = static_cast<uint16_t>(year);
    a.OSCIS = 1;
    a.KOD = 1;
    return a;
}

}  // namespace app
