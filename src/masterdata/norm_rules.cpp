/*
 * Turns stored norm times into grid texts and pick-list items, and reads a weekday from a caption.
 * It also builds a weekday's norm record from the six pick lists' item indexes, collecting one
 * refusal message for each part that is out of range.
 */
#include "masterdata/norm_rules.h"

#include "base/numbers.h"
#include "base/texts.h"

namespace masterdata {

std::string norm_time_text(uint16_t hours, uint16_t minutes) {
    return base::two_digits(hours) + ":" + base::two_digits(minutes);
}

int minute_item(uint16_t minutes) {
    // Adding 2 before dividing by 5 rounds to the nearest 5-minute step: 7 gives 9/5 = 1 ("05"),
    // and 8 gives 10/5 = 2 ("10").
    return (minutes + 2) / 5;
}

int weekday_of(const std::string& caption) {
    int64_t d = 0;
    if (!base::text_to_int(caption, d) || d < 1 || d > 7) return 0;
    return static_cast<int>(d);
}

namespace {

bool valid_time(int hours, int minutes, int last_hour) {
    return hours >= 0 && hours <= last_hour && minutes >= 0 && minutes <= 59;
}

}  // namespace

NormCheck check_norm(const store::TNORMA& previous, const NormItems& items) {
    // Minute items become minutes by multiplying by 5, so an unselected list (-1) gives -5 and
    // fails its check.
    const int start_h = items.start_hour, start_m = items.start_minute * 5;
    const int end_h = items.end_hour;
    int end_m = items.end_minute * 5;
    const int fund_h = items.fund_hour, fund_m = items.fund_minute * 5;

    NormCheck out;
    if (!valid_time(start_h, start_m, 23)) out.refusals.push_back(MSG_NORM_START);
    if (end_h == 24 && end_m > 0) end_m = 0;
    if (!valid_time(end_h, end_m, 24)) out.refusals.push_back(MSG_NORM_END);
    if (!valid_time(fund_h, fund_m, 23)) out.refusals.push_back(MSG_NORM_FUND);

    // The record starts as a copy of `previous` and stays that copy whenever any check failed.
    out.record = previous;
    if (out.refusals.empty()) {
        out.record.ZACHOD = static_cast<uint16_t>(start_h);
        out.record.ZACMIN = static_cast<uint16_t>(start_m);
        out.record.KONHOD = static_cast<uint16_t>(end_h);
        out.record.KONMIN = static_cast<uint16_t>(end_m);
        out.record.FONDHOD = static_cast<uint16_t>(fund_h);
        out.record.FONDMIN = static_cast<uint16_t>(fund_m);
    }
    return out;
}

}  // namespace masterdata
