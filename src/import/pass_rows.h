#pragma once
// The cell texts of the pass browser's rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/records.h"

namespace import {

// Marks a pass whose employee was deleted; KODKL then holds his former number.
inline constexpr uint16_t DELETED_EMPLOYEE = 65535;

// dd.mm.yyyy hh:mm:ss of a pass on day `den` of the period.
std::string pass_time_text(uint16_t den, uint64_t month, uint64_t year, int32_t cas);
// The employee's name, or the texts for a deleted and an unknown employee.
std::string pass_name_text(const store::TPRUCHODY& p,
                           const std::unordered_map<uint16_t, std::string>& names);
// The absence code, or the former personal number of a deleted employee.
std::string pass_code_text(const store::TPRUCHODY& p);

// The period item of a pass file's name: year + "/" + month.
std::string period_item(std::string_view pass_file_name);
// The pass file name of a period item; empty when the item is no period.
std::string pass_file_of_period(std::string_view item, uint64_t& month, uint64_t& year);
// The personal number of an employee item; 0 (all employees) when there is none.
int64_t employee_of_item(std::string_view item);

}  // namespace import
