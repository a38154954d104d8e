#pragma once
// The main window's shared memory: the three master tables, the remembered
// selection and the statement totals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "store/records.h"

namespace store {

constexpr int MAXPRAC = 500;
constexpr int MAXSVATKY = 100;

// "Nový" on the employees tab adds a slot that exists in memory only, under
// this name; every rewrite of the employee file leaves such slots out. The slot
// is known by its mark in the state, not by its name, so an employee of the
// same name is stored like any other.
inline const std::string PLACEHOLDER_NAME = "Nově zakládaný...";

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
    std::vector<TSVATEK> SVATEK;
    std::array<TNORMA, 7> NORMA{};  // NORMA[0] = Monday
    int32_t VYBRANYZAM = 0, VYBRANYMES = 0, VYBRANYROK = 0;
    StatementTotals totals;
    // The master files the user was told hold more records than their table
    // keeps; each is told once a run.
    std::set<std::string> cut_files_told;

    // Slot k (1-based) is employees()[k - 1]; POCZAM is its size. The table
    // changes only through the members below, which keep the placeholder marks
    // on slots of the table.
    const std::vector<TZAM>& employees() const { return ZAM; }
    const TZAM& employee(int slot) const { return ZAM[static_cast<std::size_t>(slot - 1)]; }
    int POCZAM() const { return static_cast<int>(ZAM.size()); }
    int POCSVATKU() const { return static_cast<int>(SVATEK.size()); }
    bool is_placeholder(int slot) const { return placeholders_.count(slot) > 0; }
    // How many of slots 1..slot are placeholders.
    int placeholders_up_to(int slot) const;
    // The table as loaded from the employee file: no slot is a placeholder.
    void replace_employees(std::vector<TZAM> table);
    // Appends a stored employee's record; returns its slot.
    int append_employee(TZAM z);
    // Appends a slot that exists in memory only; returns its slot.
    int add_placeholder(TZAM z);
    // Slot `slot` gets a stored employee's record and loses its mark.
    void set_employee(int slot, TZAM z);
    // Cuts the table back to its first `count` slots; the marks of the slots
    // cut off go with them, so a slot appended later is not taken for one.
    void cut_employees(int count);
    // Puts the table in the order of the exchange sort with `greater`; each
    // mark moves with its slot's record.
    void sort_employees(const std::function<bool(const TZAM&, const TZAM&)>& greater);

  private:
    std::vector<TZAM> ZAM;
    // The slots (1-based) that "Nový" added and no save has stored yet.
    std::set<int> placeholders_;
};

// What a loader found: the whole records of the file and how many the table
// took. Records past the table's limit are neither read nor kept; the file
// stays as it is until a rewrite from the table.
struct Loaded {
    int64_t held = 0;
    int64_t kept = 0;
    bool cut() const { return held > kept; }
};

// Loaders (the first records of the file, up to the table's limit). Loading
// the employees drops the placeholders.
Loaded load_employees(State& s);
Loaded load_holidays(State& s);
// Reads exactly 7 records; fewer fail with "Read past end of file". Records
// after the seventh are no part of the norm.
void load_norm(State& s);

// Rewriters (temporary file + rename). The employee file gets the table in
// slot order without the placeholders, and without `also_skip` when it is a
// slot; `sync` puts it on the device.
void rewrite_stored_employees(const State& s, int also_skip = 0, bool sync = true);
// Slot `slot` gets `z` as a stored employee and the file is rewritten without
// the placeholders; when the rewrite fails, the table is as it was, so it still
// holds only what the file holds.
void save_employee(State& s, int slot, TZAM z);
void rewrite_holidays(const State& s);
void rewrite_norm(const State& s);

}  // namespace store
