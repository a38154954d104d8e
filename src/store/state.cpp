/*
 * Holds the employee table with a set of 1-based slot numbers marking placeholders, records kept
 * in memory but left out when the employee file is written; every mutator keeps that set in step
 * with the table. The load functions read a file into the State, and the rewrite functions write a
 * whole file from it. save_employee copies the State first and restores the copy if the change or
 * the rewrite throws.
 */
#include "store/state.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "store/exchange_sort.h"
#include "store/files.h"
#include "store/patterns.h"

namespace store {

// Counts the marks at or below slot: with placeholders 2, 5 and 9, slot 5 gives 2.
int State::placeholders_up_to(int slot) const {
    return static_cast<int>(std::distance(placeholders_.begin(), placeholders_.upper_bound(slot)));
}

void State::replace_employees(std::vector<TZAM> table) {
    ZAM = std::move(table);
    placeholders_.clear();
}

int State::append_employee(TZAM z) {
    // No mark lies beyond the table, so the new slot has none.
    ZAM.push_back(std::move(z));
    return POCZAM();
}

int State::add_placeholder(TZAM z) {
    ZAM.push_back(std::move(z));
    placeholders_.insert(POCZAM());
    return POCZAM();
}

void State::set_employee(int slot, TZAM z) {
    ZAM[static_cast<std::size_t>(slot - 1)] = std::move(z);
    // Storing a real record clears the slot's placeholder mark.
    placeholders_.erase(slot);
}

void State::cut_employees(int count) {
    const int kept = std::clamp(count, 0, POCZAM());
    ZAM.resize(static_cast<std::size_t>(kept));
    // Marks past the kept count go: keeping 4 slots with marks 2 and 6 leaves mark 2.
    placeholders_.erase(placeholders_.upper_bound(kept), placeholders_.end());
}

void State::sort_employees(const std::function<bool(const TZAM&, const TZAM&)>& greater) {
    std::vector<std::pair<TZAM, bool>> slots;
    slots.reserve(ZAM.size());
    // Each record travels paired with its mark, so the mark follows the record to its sorted slot.
    for (int slot = 1; slot <= POCZAM(); ++slot)
        slots.emplace_back(std::move(ZAM[static_cast<std::size_t>(slot - 1)]),
                           is_placeholder(slot));
    exchange_sort(slots,
                  [&greater](const auto& a, const auto& b) { return greater(a.first, b.first); });
    placeholders_.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ZAM[i] = std::move(slots[i].first);
        if (slots[i].second) placeholders_.insert(static_cast<int>(i) + 1);
    }
}

Loaded load_employees(State& s) {
    FirstRecords<TZAM> first = read_first<TZAM>(FPRACOVNICI, MAXPRAC);
    const Loaded loaded{first.held, static_cast<int64_t>(first.records.size())};
    s.replace_employees(std::move(first.records));
    return loaded;
}

Loaded load_holidays(State& s) {
    FirstRecords<TSVATEK> first = read_first<TSVATEK>(FSVATKY, MAXSVATKY);
    const Loaded loaded{first.held, static_cast<int64_t>(first.records.size())};
    s.SVATEK = std::move(first.records);
    return loaded;
}

void load_norm(State& s) {
    RecordFile<TNORMA> f;
    f.open(FNORMA);
    // All seven first, so a short file leaves the table as it was.
    std::array<TNORMA, 7> norm{};
    for (TNORMA& day : norm) day = f.read();
    f.close();
    s.NORMA = norm;
}

// Placeholders and also_skip are left out: slots 1 to 4 with 3 a placeholder and also_skip 2 write
// slots 1 and 4.
void rewrite_stored_employees(const State& s, int also_skip, bool sync) {
    std::vector<TZAM> kept;
    kept.reserve(s.employees().size());
    for (int slot = 1; slot <= s.POCZAM(); ++slot) {
        if (slot != also_skip && !s.is_placeholder(slot)) kept.push_back(s.employee(slot));
    }
    rewrite_whole(FPRACOVNICI, kept, sync);
}

void save_employee(State& s, int slot, TZAM z) {
    // A full copy, so the table and its marks both return if set_employee or the rewrite throws.
    State before = s;
    try {
        s.set_employee(slot, std::move(z));
        rewrite_stored_employees(s);
    } catch (...) {
        s = std::move(before);
        throw;
    }
}

void rewrite_holidays(const State& s) {
    rewrite_whole(FSVATKY, s.SVATEK);
}

void rewrite_norm(const State& s) {
    rewrite_whole(FNORMA, std::vector<TNORMA>(s.NORMA.begin(), s.NORMA.end()));
}

}  // namespace store
