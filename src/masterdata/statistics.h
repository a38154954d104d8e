#pragma once
// The data statistics of the norm tab: how many employees, passes, sessions,
// whole-day absences and import runs are stored.
#include <functional>
#include <string>

namespace masterdata {

// Emits the six lines one by one, counting the files as it goes, so a file
// that fails (a missing "nepritomnosti" or "import") ends it after the lines
// already emitted. `employees` is the count of the table in memory. Only whole
// records count, free slots included.
void statistics_lines(int employees, const std::function<void(const std::string&)>& emit);

}  // namespace masterdata
