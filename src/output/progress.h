#pragma once
// The progress position of step i of a run over `count` employees.

namespace output {

// The integer part of i * (100 / count), the quotient taken first in double
// precision (so 97 employees end at 99). Clamped to 0..100: after employees
// were deleted the count may be smaller than the rows, or 0.
inline int progress_position(int i, int count) {
    const double q = 100.0 / count;  // count 0 gives infinity, clamped below
    const double pos = i * q;
    if (!(pos >= 0.0)) return 0;
    if (pos >= 100.0) return 100;
    return static_cast<int>(pos);
}

}  // namespace output
