#include "import/pass_files.h"

#include "import/record_chains.h"
#include "store/files.h"

namespace import {

namespace {

uint64_t day_key(uint16_t den, uint16_t oscis) {
    return (uint64_t{den} << 16) | oscis;
}

}  // namespace

// The passes of each day and personal number: a handful a day for an employee
// (all unknown employees share number 0). Their times are kept beside, so a
// duplicate test reads no record.
class PassFiles::Index : public store::ImageIndex {
  public:
    explicit Index(store::RecordImage& file) : file_(file) {
        for (int64_t k = 0; k < file.records(); ++k) add(k);
    }
    std::size_t memory() const override {
        return chains_.memory() + cas_.capacity() * sizeof(int32_t);
    }

    // Whether a stored pass of the day and personal number has a time
    // accepted by `match`; `match` gets the record number and the time.
    template <typename Match>
    bool any(uint16_t den, uint16_t oscis, Match match) const {
        return chains_.any(day_key(den, oscis),
                           [&](int32_t k) { return match(k, cas_[static_cast<std::size_t>(k)]); });
    }
    uint16_t code_of(int32_t k) const { return store::TPRUCHODY::decode(file_.record(k)).KODKL; }
    void append(const store::TPRUCHODY& pass) { add(file_.append(pass)); }

  private:
    void add(int64_t k) {
        const store::TPRUCHODY p = store::TPRUCHODY::decode(file_.record(k));
        chains_.add(day_key(p.DEN, p.OSCIS), static_cast<int32_t>(k));
        cas_.push_back(p.CAS);
    }

    store::RecordImage& file_;
    RecordChains chains_;
    std::vector<int32_t> cas_;  // CAS of every record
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
    if (!file.index()) file.set_index(std::make_unique<Index>(file));
    last_ = {key, images_.generation(), &file, static_cast<Index*>(file.index())};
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
