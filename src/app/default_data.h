#pragma once
// The data written at first start into files that do not exist yet.
#include <array>
#include <vector>

#include "store/records.h"

namespace app {

store::TZAM sample_employee();
std::vector<store::TSVATEK> default_holidays();
std::array<store::TNORMA, 7> default_norm();
// A recognised whole-day absence of personal number 1 on the 1st of the month.
store::TABSENCE sample_absence(int month, int year);

}  // namespace app
