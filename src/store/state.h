#pragma once
// The main window's shared memory: the three master tables, the remembered
// selection and the statement totals.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/records.h"

namespace store {

constexpr int MAXPRAC = 500;
constexpr int MAXSVATKY = 100;

// "Nový" on the employees tab adds a slot that exists in memory only, under
// this name; every rewrite of the employee file leaves such slots out. The slot
// is known by its mark, so an employee of the same name is stored like any other.
inline const std::string PLACEHOLDER_NAME = "Nově zakládaný...";
inline bool is_placeholder(const TZAM& z) {
    return z.placeholder;
}

struct StatementTotals {
    int32_t SESTUZNANO = 0;     // recognised minutes (assigned by every run)
    int32_t SESTFOND = 0;       // fund minutes (assigned)
    int32_t SESTBALANC = 0;     // balance minutes (assigned)
    int32_t SESTVIKEND = 0;     // weekend minutes (assigned)
    int32_t SESTNOCNI = 0;      // night minutes (assigned)
    int32_t SESTPRESTAVEK = 0;  // breaks (only added to)
    int32_t SESTPRACDNI = 0;    // working days (only added to)
    int32_t SESTABSENCI = 0;    // absence days (only added to)
    bool operator==(const StatementTotals&) const = default;
};

struct State {
    // Slot k (1-based) is ZAM[k - 1]; POCZAM is ZAM.size().
    std::vector<TZAM> ZAM;
    std::vector<TSVATEK> SVATEK;
    std::array<TNORMA, 7> NORMA{};  // NORMA[0] = Monday
    int32_t VYBRANYZAM = 0, VYBRANYMES = 0, VYBRANYROK = 0;
    StatementTotals totals;

    int POCZAM() const { return static_cast<int>(ZAM.size()); }
    int POCSVATKU() const { return static_cast<int>(SVATEK.size()); }
};

// Loaders (read all; every whole record of the file is taken, beyond the
// table limits too).
void load_employees(State& s);
void load_holidays(State& s);
// Reads exactly 7 records; fewer fail with "Read past end of file".
void load_norm(State& s);

// Rewriters (temporary file + rename). The employee rewrite skips the given
// slots (1-based) and the placeholders its caller names by predicate.
void rewrite_employees(const State& s, const std::vector<int>& skip_slots = {});
void rewrite_employees_if(const State& s, const std::function<bool(int slot)>& skip,
                          bool sync = true);
void rewrite_holidays(const State& s);
void rewrite_norm(const State& s);

}  // namespace store
