#pragma once
// The session editor's times: the hh:mm texts of the day grid read back, the
// hour and minute items they load as, the minutes the items store, and the
// old times kept in the hidden label.
#include <cstdint>
#include <string>
#include <string_view>

namespace editing {

// The last item of the arrival and of the departure hour list ("23", "24").
constexpr int LAST_ARRIVAL_HOUR = 23;
constexpr int LAST_DEPARTURE_HOUR = 24;

// Item indexes of an hour and a minute list.
struct TimeItems {
    int hour = 0;
    int minute = 0;
};

struct GridTime {
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t total() const { return hours * 60 + minutes; }
};

// An hh:mm cell: the hours before the first ":", the minutes from the two
// characters after it; an empty or unreadable part counts 0.
GridTime grid_time(std::string_view cell);

// The items a time loads as: its hour and the minute item nearest to its
// minutes (at most 55). A time beyond the last hour loads as the latest one
// the lists show (the last hour and "55"), one before 00:00 as 00:00, so every
// time that can be saved is one the user saw selected.
TimeItems time_items(const GridTime& t, int last_hour);

// A code cell's list item: codes 1 and 2 are their own items, anything else
// (an empty cell too) is "Žádná".
int code_item(std::string_view cell);

// The minutes an arrival's items store; with night work on, 00:00 is stored
// as 00:01.
int32_t arrival_minutes(const TimeItems& items, bool night_work);
// The minutes a departure's items store; the hour "24" stores 23:59 whatever
// the minutes. 00:00 stays 0, an open session.
int32_t departure_minutes(const TimeItems& items);

struct OldTimes {
    int32_t arrival = 0;
    int32_t departure = 0;
};

// The hidden label's text: "360,840".
std::string old_times_text(int64_t arrival, int64_t departure);
// Read back; a text without a "," (a new session) gives 0 and 0, and an
// unreadable part 0.
OldTimes old_times(std::string_view text);

}  // namespace editing
