#include "import/pass_files.h"

#include <cstdint>

#include "import/record_chains.h"
#include "store/files.h"

namespace import {

// The passes of each personal number and day. A month holds the passes of a
// few hundred numbers (all unknown employees share number 0), so a number is
// found in a small table and its day chains lie together: one for each of the
// days 0 to 31 and one more for every other day. The times are kept beside,
// so a duplicate test reads no record.
class PassFiles::Index : public store::ImageIndex {
  public:
    explicit Index(store::RecordImage& file) : file_(file) {
        links_.reserve(static_cast<std::size_t>(file.records()));
        for (int64_t k = 0; k < file.records(); ++k) add(k);
    }
    std::size_t memory() const override {
        return numbers_.memory() + days_.capacity() * sizeof(Chain) + links_.memory();
    }

    // Whether a stored pass of the day and personal number has a time
    // accepted by `match`; `match` gets the record number and the time.
    template <typename Match>
    bool any(uint16_t den, uint16_t oscis, Match match) const {
        const Days* days = numbers_.find(oscis);
        if (!days) return false;
        const Chain* c = &days_[days->first + slot_of(den)];
        if (den < OTHER_DAYS) return links_.any(c, match);
        return links_.any(c, [&](int32_t k, int32_t cas) {
            return store::TPRUCHODY::decode(file_.record(k)).DEN == den && match(k, cas);
        });
    }
    uint16_t code_of(int32_t k) const { return store::TPRUCHODY::decode(file_.record(k)).KODKL; }
    void append(const store::TPRUCHODY& pass) { add(file_.append(pass)); }

  private:
    static constexpr uint16_t OTHER_DAYS = 32;  // the chain of every day from here on
    static constexpr std::size_t CHAINS = OTHER_DAYS + 1;
    struct Days {
        std::size_t first = SIZE_MAX;  // where the number's chains begin in days_
    };
    static std::size_t slot_of(uint16_t den) { return den < OTHER_DAYS ? den : OTHER_DAYS; }

    void add(int64_t k) {
        const store::TPRUCHODY p = store::TPRUCHODY::decode(file_.record(k));
        Days& days = numbers_[p.OSCIS];
        if (days.first == SIZE_MAX) {
            days.first = days_.size();
            days_.resize(days_.size() + CHAINS);
        }
        links_.add(days_[days.first + slot_of(p.DEN)], static_cast<int32_t>(k), p.CAS);
    }

    store::RecordImage& file_;
    FlatMap<Days> numbers_;
    std::vector<Chain> days_;    // CHAINS for each personal number
    ChainLinks<int32_t> links_;  // with the CAS of every record
};

PassFiles::Index& PassFiles::month(int month, int year) {
    const uint64_t key =
        (static_cast<uint64_t>(static_cast<uint32_t>(month)) << 32) | static_cast<uint32_t>(year);
    if (last_.file && last_.key == key && last_.generation == images_.generation()) {
        images_.touch(*last_.file);
        return *last_.index;
    }
    // The first pass of a month creates its file.
    store::RecordImage& file =
        images_.get(store::pass_file_name(month, year), store::TPRUCHODY::size, true);
    last_ = {key, images_.generation(), &file, &file.index<Index>()};
    return *last_.index;
}

bool PassFiles::store_terminal(const store::TPRUCHODY& pass, int month_no, int year, bool window) {
    Index& m = month(month_no, year);
    // A stored time s is a duplicate when s == t, or with the window
    // s <= t < s + 60, that is t - 59 <= s <= t.
    const int64_t t = pass.CAS;
    const int64_t from = window ? t - 59 : t;
    const bool duplicate =
        m.any(pass.DEN, pass.OSCIS, [&](int32_t, int32_t s) { return s >= from && s <= t; });
    if (duplicate) return false;
    m.append(pass);
    return true;
}

bool PassFiles::store_exchange(const store::TPRUCHODY& pass, int month_no, int year) {
    Index& m = month(month_no, year);
    const bool duplicate = m.any(pass.DEN, pass.OSCIS, [&](int32_t k, int32_t s) {
        return s == pass.CAS && m.code_of(k) == pass.KODKL;
    });
    if (duplicate) return false;
    m.append(pass);
    return true;
}

}  // namespace import
