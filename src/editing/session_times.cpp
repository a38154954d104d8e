/*
 * Converts between the day grid's hh:mm texts, combo-box item indexes and stored minute counts,
 * and also writes and reads the "arrival,departure" text of the hidden old-times label. Parsing
 * never fails: value_or_zero turns any unreadable number into 0. Minute items are 5-minute steps
 * numbered 0 to 11, so a stored minute value loads rounded to the nearest step and saves back as
 * that step.
 */
#include "editing/session_times.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/texts.h"

namespace editing {

namespace {

constexpr int64_t MINUTE_STEP = 5;
constexpr int64_t LAST_MINUTE_ITEM = 11;  // "55"
constexpr int64_t LAST_MINUTE = LAST_MINUTE_ITEM * MINUTE_STEP;
constexpr int32_t NIGHT_SECOND_HALF_START = 1;  // 00:01
constexpr int32_t NIGHT_FIRST_HALF_END = 1439;  // 23:59
constexpr int FIRST_CODE = 1, LAST_CODE = 2;

// The number a text holds; a failure counts 0.
int64_t value_or_zero(std::string_view text) {
    int64_t v = 0;
    base::text_to_int(text, v);
    return v;
}

}  // namespace

GridTime grid_time(std::string_view cell) {
    const auto colon = cell.find(':');
    GridTime t;
    // With no colon, substr(0, npos) takes the whole cell as hours and the minutes stay 0.
    t.hours = value_or_zero(cell.substr(0, colon));
    if (colon != std::string_view::npos) t.minutes = value_or_zero(cell.substr(colon + 1, 2));
    return t;
}

TimeItems time_items(const GridTime& t, int last_hour) {
    // Example: 25:10 with last_hour 24 loads as {24, 11}.
    if (t.hours > last_hour) return {last_hour, static_cast<int>(LAST_MINUTE_ITEM)};
    if (t.hours < 0) return {0, 0};
    // Ties cannot occur: a whole minute is never half-way between two items.
    const int64_t minutes = std::clamp<int64_t>(t.minutes, 0, LAST_MINUTE);
    // Example: 37 minutes gives (37 + 2) / 5 = 7, i.e. "35"; 38 minutes gives 8, i.e. "40".
    return {static_cast<int>(t.hours), static_cast<int>((minutes + MINUTE_STEP / 2) / MINUTE_STEP)};
}

int code_item(std::string_view cell) {
    const int64_t code = value_or_zero(cell);
    return code >= FIRST_CODE && code <= LAST_CODE ? static_cast<int>(code) : 0;
}

int32_t arrival_minutes(const TimeItems& items, bool night_work) {
    const int32_t minutes = items.hour * 60 + items.minute * static_cast<int32_t>(MINUTE_STEP);
    // Only an exact 00:00 is changed; 00:05 stays 5.
    return night_work && minutes == 0 ? NIGHT_SECOND_HALF_START : minutes;
}

int32_t departure_minutes(const TimeItems& items) {
    // Example: hour 24 with minute item 3 gives 1439, not 1455.
    if (items.hour == LAST_DEPARTURE_HOUR) return NIGHT_FIRST_HALF_END;
    return items.hour * 60 + items.minute * static_cast<int32_t>(MINUTE_STEP);
}

std::string old_times_text(int64_t arrival, int64_t departure) {
    return std::to_string(arrival) + "," + std::to_string(departure);
}

OldTimes old_times(std::string_view text) {
    const auto comma = text.find(',');
    // Only the first comma splits the text, and surrounding spaces are trimmed.
    if (comma == std::string_view::npos) return {};
    return {static_cast<int32_t>(value_or_zero(base::trim(text.substr(0, comma)))),
            static_cast<int32_t>(value_or_zero(base::trim(text.substr(comma + 1))))};
}

}  // namespace editing
