#pragma once
// The holidays tab's rules as plain functions: the save checks and the slot
// held by the editor's hidden label.
#include <string>

#include "store/records.h"

namespace masterdata {

inline const std::string MSG_HOLIDAY_DAY = "Den musí být číslo 1..31!!";
inline const std::string MSG_HOLIDAY_MONTH = "Měsíc musí být číslo 1..12!!";
inline const std::string MSG_HOLIDAY_YEAR = "Rok musí být číslo 2000..3000 nebo nula!!";
inline const std::string MSG_HOLIDAY_LIMIT = "Již nelze přidávat další svátky.";

// What the editor holds when "Uložit" is pressed.
struct HolidayInput {
    std::string day;
    std::string month;
    std::string year;
    std::string name;
};

// The checks in their order: day, month, year. `refusal` is the first failing
// check's message, empty when the save may go on; `record` is then what the
// slot gets (the name untrimmed, cut to its capacity in bytes).
struct HolidayCheck {
    std::string refusal;
    store::TSVATEK record;
};
HolidayCheck check_holiday(const HolidayInput& in);

// The slot a label caption holds ("7" -> 7); 0 when it holds none ("...").
int holiday_slot(const std::string& caption);

}  // namespace masterdata
