/*
 * Sorts, numbers and checks employee records for the employees tab: name_after orders the table,
 * proposed_number suggests a number for a new entry, and check_save turns the editor's three texts
 * into a record or the message of the first check that fails.
 */
#include "masterdata/employee_rules.h"

#include "base/numbers.h"
#include "base/texts.h"
#include "base/utf8.h"
#include "masterdata/employee_delete.h"

namespace masterdata {

bool name_after(const store::TZAM& a, const store::TZAM& b) {
    // std::string compares bytes as unsigned char, and a prefix is smaller.
    return a.JMENO > b.JMENO;
}

// Scans every record in the table, placeholders included, for the highest number.
uint16_t proposed_number(const std::vector<store::TZAM>& zam) {
    uint16_t highest = 0;
    for (const store::TZAM& z : zam)
        if (z.OSCIS > highest) highest = z.OSCIS;
    // The sum is cut to 16 bits, so a highest number of 65535 proposes 0.
    return static_cast<uint16_t>(highest + 1);
}

namespace {

// Placeholder slots are skipped, so the placeholder that "Nový" added with the proposed number
// never blocks its own save.
bool number_taken(const store::State& state, uint64_t number) {
    for (int slot = 1; slot <= state.POCZAM(); ++slot)
        if (!state.is_placeholder(slot) && state.employee(slot).OSCIS == number) return true;
    return false;
}

std::string without_brackets(std::string name) {
    for (char& c : name)
        if (c == '(' || c == ')') c = 'I';
    return name;
}

}  // namespace

SaveCheck check_save(const store::State& state, const EmployeeInput& in) {
    SaveCheck out;
    uint64_t number = 0;
    // Text that does not parse, 0 and anything above 65530 all get the same range message.
    if (!base::text_to_uint(in.number, number) || number < 1 || number > MAX_OSCIS) {
        out.refusal = MSG_NUMBER_RANGE;
        return out;
    }
    // An existing employee keeps his number, so only a new one is checked.
    if (in.new_employee && number_taken(state, number)) {
        out.refusal = MSG_NUMBER_EXISTS;
        return out;
    }
    const std::string name = base::trim(in.name);
    if (name.empty()) {
        out.refusal = MSG_NAME_EMPTY;
        return out;
    }
    // The name is trimmed before the cut and the note is not; both keep at most 30 bytes.
    out.record.JMENO = base::utf8::cut(without_brackets(name), 30, base::utf8::Rule::lenient);
    out.record.OSCIS = static_cast<uint16_t>(number);
    out.record.ODD = base::utf8::cut(in.note, 30, base::utf8::Rule::lenient);
    return out;
}

}  // namespace masterdata
