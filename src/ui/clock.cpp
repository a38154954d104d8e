/*
 * Supplies the program's real clock: the local calendar time of the system, split into fields down
 * to the millisecond.
 */
#include "ui/clock.h"

#include <chrono>
#include <ctime>

namespace ui {

namespace {

class SystemClock : public Clock {
  public:
    DateTime now() const override {
        using namespace std::chrono;
        const auto t = system_clock::now();
        const std::time_t secs = system_clock::to_time_t(t);
        std::tm local{};
        localtime_r(&secs, &local);
        // The milliseconds come from the same time point as the seconds; the remainder is negative
        // for a time before the epoch, hence the shift into 0..999 below.
        const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
        DateTime d;
        d.year = local.tm_year + 1900;
        d.month = local.tm_mon + 1;
        d.day = local.tm_mday;
        d.hour = local.tm_hour;
        d.minute = local.tm_min;
        d.second = local.tm_sec;
        d.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
        return d;
    }
};

}  // namespace

Clock& system_clock() {
    static SystemClock clock;
    return clock;
}

}  // namespace ui
