#pragma once
// The day editing tab's writes: one session in an employee's session file of a
// year, one whole-day absence in "nepritomnosti". Each changes at most one
// record: the first match in file order, else the first free slot, else a
// record appended at the end. Failures raise store::IoError.
#include <cstdint>
#include <string>

#include "editing/session_times.h"
#include "store/records.h"

namespace editing {

// Saves `fresh` (its day, month, times and codes) over the first session of
// that day and month whose times are `old`; the day and month stay. Without
// such a session, a session with a time above 0 goes to the first free slot or
// the end; one with both times 0 is not written. A missing file is created
// empty first.
void save_session(const std::string& file, const OldTimes& old, const store::TSEANCE& fresh);
// Turns the first session of the day and month with times `old` into a free
// slot. A missing file, or no such session, changes nothing.
void delete_session(const std::string& file, uint16_t den, uint16_t mes, const OldTimes& old);

// Gives the first absence of that employee and date the code of `fresh`; else
// `fresh` goes to the first free slot or the end. The file must exist.
void save_absence(const store::TABSENCE& fresh);
// Turns the first absence of that employee and date into a free slot.
void delete_absence(int32_t oscis, uint16_t den, uint16_t mes, uint16_t rok);

}  // namespace editing
