#pragma once
// The lines the export writes into the exchange file, each laid out as
// store/exchange_layout.h says: fields joined by ";", numbers in plain decimal,
// names and notes as stored, no quoting. Each line is appended with its LF.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/records.h"

namespace output {

void append_employee_line(std::string& out, const store::TZAM& z);
// A session of the employee `oscis` from his session file of `year`.
void append_session_line(std::string& out, uint16_t oscis, uint16_t year, const store::TSEANCE& s);
void append_absence_line(std::string& out, const store::TABSENCE& a);

// The year of a session file: its name's last four characters as an unsigned
// 16-bit number, 0 when they are not one.
uint16_t session_file_year(std::string_view name);

}  // namespace output
