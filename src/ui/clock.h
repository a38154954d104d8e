#pragma once
// Today and now, injectable so tests fix the date.
#include <cstdint>

namespace ui {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    DateTime today() const {
        DateTime t = now();
        t.hour = t.minute = t.second = t.millisecond = 0;
        return t;
    }
};

// Local time of the system.
Clock& system_clock();

// A clock that shows a fixed time until told otherwise.
class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime t) : t_(t) {}
    DateTime now() const override { return t_; }
    void set(DateTime t) { t_ = t; }

  private:
    DateTime t_;
};

}  // namespace ui
