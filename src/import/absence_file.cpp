/*
 * Checks a whole-day absence against the absence file and appends it only when that personal
 * number has no absence on the same day, month and year. file() gets the file's record image from
 * the shared images together with its Index, which groups record numbers by OSCIS. has_day() walks
 * only that employee's chain, decoding each record to compare the date. append() writes the record
 * and adds its number to the chain at once, so a later absence in the same run is checked against
 * it too.
 */
#include "import/absence_file.h"

#include "import/record_chains.h"
#include "store/files.h"

namespace import {

// The records of each personal number.
class AbsenceFile::Index : public store::ImageIndex {
  public:
    explicit Index(store::RecordImage& file) : file_(file) {
        by_employee_.reserve(static_cast<std::size_t>(file.records()));
        // Every record already in the file is decoded once here and added to its employee's chain.
        for (int64_t k = 0; k < file.records(); ++k) add(k);
    }
    std::size_t memory() const override { return by_employee_.memory(); }

    bool has_day(const store::TABSENCE& a) const {
        // The result is true if any record in the chain for this OSCIS has the same DEN, MES and
        // ROK.
        return by_employee_.any(static_cast<uint32_t>(a.OSCIS), [&](int32_t k) {
            const store::TABSENCE s = store::TABSENCE::decode(file_.record(k));
            return s.DEN == a.DEN && s.MES == a.MES && s.ROK == a.ROK;
        });
    }
    // file_.append gives the new record's number. Indexing it right away means a second absence on
    // the same date in one run is refused.
    void append(const store::TABSENCE& a) { add(file_.append(a)); }

  private:
    void add(int64_t k) {
        const store::TABSENCE a = store::TABSENCE::decode(file_.record(k));
        by_employee_.add(static_cast<uint32_t>(a.OSCIS), static_cast<int32_t>(k));
    }

    store::RecordImage& file_;
    RecordChains<> by_employee_;
};

AbsenceFile::Index& AbsenceFile::file() {
    return images_.get(store::FABSENCE, store::TABSENCE::size, false).index<Index>();
}

bool AbsenceFile::store_exchange(const store::TABSENCE& a) {
    Index& f = file();
    // When that date is already taken, nothing is written and the stored absence stays as it is.
    if (f.has_day(a)) return false;
    f.append(a);
    return true;
}

}  // namespace import
