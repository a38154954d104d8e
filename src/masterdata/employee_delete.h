#pragma once
// Deleting an employee: the employee file first, then his session files, his
// passes in every pass file and his whole-day absences, in this fixed order.
// Plain logic over the store; the employees tab shows the outcome.
#include <cstdint>
#include <string>

#include "store/records.h"
#include "store/state.h"

namespace masterdata {

using store::PLACEHOLDER_NAME;

// What a deletion did: files deleted, passes re-marked, absences cleared.
struct DeleteCounts {
    int32_t POCET = 0;
    int32_t POCETPR = 0;
    int32_t POCETAB = 0;
    bool any() const { return POCET > 0 || POCETPR > 0 || POCETAB > 0; }
    bool operator==(const DeleteCounts&) const = default;
};

// The pass marker of a deleted employee; his former number goes into KODKL.
constexpr uint16_t DELETED_OSCIS = 65535;

// Rewrites "pracovnici" from the table without slot `slot` (1-based, must be a
// valid slot) and without placeholders, then removes the attendance data of
// that employee's personal number. The table itself is left as it was; the
// caller reloads it. A file failure ends the cascade where it happens.
DeleteCounts delete_employee(const store::State& state, int slot);

// Whether deleting slot `slot` leaves at least one stored employee: a
// placeholder counts in POCZAM but is never stored, so it does not count here.
bool another_stored_employee(const store::State& state, int slot);

// The attendance steps alone, for personal number `oscis`.
int32_t delete_session_files(uint16_t oscis);
int32_t remark_passes(uint16_t oscis);
int32_t clear_absences(uint16_t oscis);

// "Smazáno 2 datových souborů pracovníka, 15 průchodů a 0 absencí."
std::string delete_message(const DeleteCounts& counts);

}  // namespace masterdata
