#pragma once
// The employee and holiday loads as the start-up and the tabs make them: a
// file holding more records than its table keeps is told to the user once a
// run, so a reload on every show brings no flood of messages.
#include <cstdint>
#include <string>

#include "forms/context.h"

namespace masterdata {

// What the user is told of a file cut to its first `kept` records.
std::string cut_file_message(const std::string& file, int64_t kept);

void load_employees_telling(forms::Context& ctx);
void load_holidays_telling(forms::Context& ctx);

}  // namespace masterdata
