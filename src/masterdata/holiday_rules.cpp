/*
 * Checks what the holidays editor holds before a save and reads the slot back from the hidden
 * label. check_holiday tests day, month and year in that order and stops at the first failure;
 * holiday_slot turns a caption back into a slot number.
 */
#include "masterdata/holiday_rules.h"

#include <cstdint>
#include <limits>

#include "base/numbers.h"
#include "base/utf8.h"

namespace masterdata {

namespace {

// A whole number within [lo, hi]; text that is no number fails like one out of range.
bool number_in(const std::string& text, int64_t lo, int64_t hi, int32_t& value) {
    int64_t v = 0;
    if (!base::text_to_int(text, v) || v < lo || v > hi) return false;
    // The bounds passed in are all far inside int32_t, so the narrowing keeps the value.
    value = static_cast<int32_t>(v);
    return true;
}

}  // namespace

HolidayCheck check_holiday(const HolidayInput& in) {
    HolidayCheck out;
    store::TSVATEK& r = out.record;
    if (!number_in(in.day, 1, 31, r.DEN)) {
        out.refusal = MSG_HOLIDAY_DAY;
    } else if (!number_in(in.month, 1, 12, r.MES)) {
        out.refusal = MSG_HOLIDAY_MONTH;
    } else if (!number_in(in.year, 0, 0, r.ROK) && !number_in(in.year, 2000, 3000, r.ROK)) {
        out.refusal = MSG_HOLIDAY_YEAR;
    }
    // On a refusal the caller gets only the message and a default record, not the fields already
    // parsed.
    if (!out.refusal.empty()) return {out.refusal, {}};
    r.NAZEV = base::utf8::cut(in.name, 30, base::utf8::Rule::lenient);
    return out;
}

int holiday_slot(const std::string& caption) {
    int64_t k = 0;
    if (!base::text_to_int(caption, k)) return 0;
    // The whole caption must parse; one outside 1..INT_MAX gives 0.
    return k > 0 && k <= std::numeric_limits<int>::max() ? static_cast<int>(k) : 0;
}

}  // namespace masterdata
