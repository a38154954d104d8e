#pragma once
// Reading one line of a terminal log: the two line formats, the date and time,
// the code mapping and the validity checks. Pure logic: it writes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/terminal_type.h"
#include "store/records.h"

namespace import {

struct TerminalLine {
    // The personal number above 0 that no employee has; memo_line then holds
    // the text the memo shows for it.
    bool unknown = false;
    std::string memo_line;
    // The date-time text of the line, for the first and last pass of the run.
    std::string date_time;
    bool erroneous = true;
    // For a line that is not erroneous: the pass (OSCIS 0 when unknown), its
    // month and year (the pass file) and hour and minute (the pairing).
    store::TPRUCHODY pass;
    int month = 0, year = 0, hour = 0, minute = 0;
};

// Reads one trimmed line of a log written by a terminal of `type`, testing the
// personal number against the employee table.
TerminalLine read_terminal_line(std::string_view line, TerminalType type,
                                const std::vector<store::TZAM>& employees);

// The memo text for a personal number that no employee has.
std::string unknown_employee_text(int64_t oscis);

}  // namespace import
