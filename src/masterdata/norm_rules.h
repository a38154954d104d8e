#pragma once
// The norm tab's rules as plain functions: the grid's time texts, the minute
// snapping of the pick lists, and the save checks.
#include <cstdint>
#include <string>
#include <vector>

#include "store/records.h"

namespace masterdata {

inline const std::string MSG_NORM_START = "Chybný časový údaj začátku!";
inline const std::string MSG_NORM_END = "Chybný časový údaj konce!";
inline const std::string MSG_NORM_FUND = "Chybný časový údaj fondu!";

// Hours and minutes, each with a "0" in front when below 10: 08:05, 24:00.
std::string norm_time_text(uint16_t hours, uint16_t minutes);

// The item of a 5-minute pick list nearest to the minutes: a remainder of 1 or
// 2 rounds down, 3 or 4 up (52 -> 10 "50", 53 -> 11 "55", 58 -> 12, no item).
int minute_item(uint16_t minutes);

// The weekday a label caption holds, 1..7; 0 when it holds none ("...").
int weekday_of(const std::string& caption);

// The item indexes of the six pick lists; -1 where none is selected.
struct NormItems {
    int start_hour = -1, start_minute = -1;
    int end_hour = -1, end_minute = -1;
    int fund_hour = -1, fund_minute = -1;
};

// The weekday's record from the pick lists, `previous` giving what the lists
// do not hold (DEN). All checks run; `refusals` holds the message of each
// failing one in order (start, end, fund), empty when the norm may be stored.
// An end of 24 hours keeps no minutes.
struct NormCheck {
    std::vector<std::string> refusals;
    store::TNORMA record;
};
NormCheck check_norm(const store::TNORMA& previous, const NormItems& items);

}  // namespace masterdata
