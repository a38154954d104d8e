#include "masterdata/employee_delete.h"

#include <functional>

#include "store/files.h"
#include "store/patterns.h"

namespace masterdata {

DeleteCounts delete_employee(const store::State& state, int slot) {
    // Taken before anything is rewritten or reloaded.
    const uint16_t oscis = state.employee(slot).OSCIS;
    store::rewrite_stored_employees(state, slot);
    DeleteCounts counts;
    counts.POCET = delete_session_files(oscis);
    counts.POCETPR = remark_passes(oscis);
    counts.POCETAB = clear_absences(oscis);
    return counts;
}

bool another_stored_employee(const store::State& state, int slot) {
    for (int s = 1; s <= state.POCZAM(); ++s)
        if (s != slot && !state.is_placeholder(s)) return true;
    return false;
}

int32_t delete_session_files(uint16_t oscis) {
    int32_t found = 0;
    for (const std::string& name : store::search_session_files_of(oscis)) {
        // A file that cannot be deleted stays, and still counts.
        store::delete_file(name);
        ++found;
    }
    return found;
}

int32_t remark_passes(uint16_t oscis) {
    int32_t remarked = 0;
    const std::function<bool(store::TPRUCHODY&)> remark = [oscis](store::TPRUCHODY& p) {
        // A pass that already carries the marker keeps the former number it
        // holds; only a number of 65535 could match it here.
        if (p.OSCIS != oscis || p.OSCIS == DELETED_OSCIS) return false;
        p.OSCIS = DELETED_OSCIS;
        p.KODKL = oscis;
        return true;
    };
    for (const std::string& name : store::search_pass_files())
        remarked += store::update_in_place(name, remark, false);
    return remarked;
}

int32_t clear_absences(uint16_t oscis) {
    const std::function<bool(store::TABSENCE&)> clear = [oscis](store::TABSENCE& a) {
        if (a.OSCIS != oscis) return false;
        a = store::TABSENCE{};  // a free slot: day, month, year, number and code 0
        return true;
    };
    return store::update_in_place(store::FABSENCE, clear, false);
}

std::string delete_message(const DeleteCounts& counts) {
    return "Smazáno " + std::to_string(counts.POCET) + " datových souborů pracovníka" + ", " +
           std::to_string(counts.POCETPR) + " průchodů" + " a " + std::to_string(counts.POCETAB) +
           " absencí" + ".";
}

}  // namespace masterdata
