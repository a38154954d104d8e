/*
 * Writes the day editing tab's changes through the store's record helpers. Each function builds a
 * matcher lambda that finds one record, either by day, month and old times or by employee and
 * date, and then rewrites that record's fields or resets it to a default record. Saves pass the
 * matcher and the new record to store::free_slot_insert. Deletes, and a session save with both
 * times 0, pass only the matcher to store::update_in_place, with true.
 */
#include "editing/record_edits.h"

#include "store/files.h"
#include "store/patterns.h"

namespace editing {

namespace {

// Codes are not part of the key, so two sessions of one day with the same times cannot be told
// apart.
bool same_session(const store::TSEANCE& r, uint16_t den, uint16_t mes, const OldTimes& old) {
    return r.DEN == den && r.MES == mes && r.CASPR == old.arrival && r.CASOD == old.departure;
}

// The code is not part of the key, so saving an existing date replaces its code rather than adding
// a second absence for that day.
bool same_absence(const store::TABSENCE& r, int32_t oscis, uint16_t den, uint16_t mes,
                  uint16_t rok) {
    return r.OSCIS == oscis && r.DEN == den && r.MES == mes && r.ROK == rok;
}

}  // namespace

void save_session(const std::string& file, const OldTimes& old, const store::TSEANCE& fresh) {
    store::ensure_exists(file);
    // Only times and codes are rewritten; DEN and MES already equal fresh's because the match
    // required them.
    const std::function<bool(store::TSEANCE&)> replace = [&](store::TSEANCE& r) {
        if (!same_session(r, fresh.DEN, fresh.MES, old)) return false;
        r.CASPR = fresh.CASPR;
        r.KODPR = fresh.KODPR;
        r.CASOD = fresh.CASOD;
        r.KODOD = fresh.KODOD;
        return true;
    };
    // A session with both times unset is never added, only written over the
    // session it replaces.
    if (fresh.CASPR > 0 || fresh.CASOD > 0) {
        store::free_slot_insert(file, replace, fresh);
    } else {
        // Without an insert, a matching session ends up with both times 0, which load_row later
        // treats as an empty day.
        store::update_in_place(file, replace, true);
    }
}

void delete_session(const std::string& file, uint16_t den, uint16_t mes, const OldTimes& old) {
    // Unlike save_session, a missing file is not created here; the function simply returns.
    if (!store::exists(file)) return;
    store::update_in_place<store::TSEANCE>(
        file,
        [&](store::TSEANCE& r) {
            if (!same_session(r, den, mes, old)) return false;
            // A value-initialised record is what the header calls a free slot, reusable by a later
            // insert.
            r = store::TSEANCE{};
            return true;
        },
        true);
}

void save_absence(const store::TABSENCE& fresh) {
    store::free_slot_insert<store::TABSENCE>(
        store::FABSENCE,
        [&](store::TABSENCE& r) {
            if (!same_absence(r, fresh.OSCIS, fresh.DEN, fresh.MES, fresh.ROK)) return false;
            r.KOD = fresh.KOD;
            return true;
        },
        fresh);
}

void delete_absence(int32_t oscis, uint16_t den, uint16_t mes, uint16_t rok) {
    store::update_in_place<store::TABSENCE>(
        store::FABSENCE,
        [&](store::TABSENCE& r) {
            if (!same_absence(r, oscis, den, mes, rok)) return false;
            r = store::TABSENCE{};
            return true;
        },
        true);
}

}  // namespace editing
