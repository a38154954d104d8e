#pragma once
// The employees tab's rules on the employee table: the name order, the number
// proposed for a new employee and the checks before a save. Plain logic over
// the table; the tab shows the outcome.
#include <cstdint>
#include <string>
#include <vector>

#include "store/records.h"
#include "store/state.h"

namespace masterdata {

// Messages of the save checks, exactly as the user sees them.
inline const std::string MSG_NUMBER_RANGE = "Osobní číslo musí být číslo v intervalu 1..65530!!";
inline const std::string MSG_NUMBER_EXISTS =
    "Nelze! Pracovník s tímto osobním číslem již existuje.";
inline const std::string MSG_NAME_EMPTY = "Nelze! Pracovník memá vyplněné příjmení a jméno.";

constexpr uint64_t MAX_OSCIS = 65530;

// The table's name order on the names' bytes, where a name that begins
// another is the smaller: whether `a` comes after `b`. The table is sorted by
// store::exchange_sort with it (where equal names end up is part of the order).
bool name_after(const store::TZAM& a, const store::TZAM& b);

// 1 + the highest personal number, wrapping in 16 bits; 1 for an empty table.
uint16_t proposed_number(const std::vector<store::TZAM>& zam);

// What the editor holds when "Uložit" is pressed.
struct EmployeeInput {
    std::string name;
    std::string number;
    std::string note;
    bool new_employee = false;  // the number edit is enabled
};

// The save checks in their order. `refusal` is the first failing check's
// message, empty when the save may go on; `record` is then what the slot gets.
struct SaveCheck {
    std::string refusal;
    store::TZAM record;
};
SaveCheck check_save(const store::State& state, const EmployeeInput& in);

}  // namespace masterdata
