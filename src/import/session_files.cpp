#include "import/session_files.h"

#include <cstring>
#include <string>

#include "base/dates.h"
#include "store/files.h"

namespace import {

namespace {

constexpr int32_t END_OF_DAY = 1439;   // 23:59
constexpr int32_t AFTER_MIDNIGHT = 1;  // 00:01

uint64_t day_key(int day, int month) {
    return (static_cast<uint64_t>(month & 0xFFFF) << 16) | static_cast<uint64_t>(day & 0xFFFF);
}

int days_in_previous_month(int month, int year) {
    // The pairing's leap rule has no century exception.
    if (month - 1 == 2) return year % 4 == 0 ? 29 : 28;
    return month == 1 ? 31 : base::days_in_month(year, month - 1);
}

}  // namespace

// The records of each day and month, in file order.
class SessionFiles::Index : public store::ImageIndex {
  public:
    explicit Index(store::RecordImage& file) : file_(file) {
        days_.reserve(static_cast<std::size_t>(file.records()));
        for (int64_t k = 0; k < file.records(); ++k) add(k);
    }
    std::size_t memory() const override { return days_.memory(); }

    // Record numbers of one day in file order, calling f(k, record) until it
    // returns true.
    template <typename F>
    bool find_in_day(int day, int month, F f) const {
        return days_.any(day_key(day, month),
                         [&](int32_t k) { return f(k, store::TSEANCE::decode(file_.record(k))); });
    }
    void append(const store::TSEANCE& s) { add(file_.append(s)); }
    // Writes record k back in place with a new departure; every other byte
    // stays as it was read.
    void close_session(int64_t k, int32_t casod, uint16_t kodod) {
        uint8_t bytes[store::TSEANCE::size];
        std::memcpy(bytes, file_.record(k), sizeof bytes);
        store::TSEANCE::put_departure(bytes, casod, kodod);
        file_.write(k, bytes);
    }

  private:
    void add(int64_t k) {
        const store::TSEANCE s = store::TSEANCE::decode(file_.record(k));
        days_.add(day_key(s.DEN, s.MES), static_cast<int32_t>(k));
    }

    store::RecordImage& file_;
    RecordChains<> days_;
};

bool previous_day(int day, int month, int year, int& prev_day, int& prev_month) {
    if (day > 1) {
        prev_day = day - 1;
        prev_month = month;
        return true;
    }
    if (month > 1) {
        prev_day = days_in_previous_month(month, year);
        prev_month = month - 1;
        return true;
    }
    return false;
}

void SessionFiles::forget_known_if_stale() {
    if (known_generation_ == images_.generation()) return;
    known_.clear();
    known_generation_ = images_.generation();
}

SessionFiles::Index* SessionFiles::file(int64_t oscis, int year, bool create_missing) {
    forget_known_if_stale();
    const uint64_t key =
        (static_cast<uint64_t>(static_cast<uint32_t>(oscis)) << 16) | static_cast<uint16_t>(year);
    if (const Known* k = known_.find(key); k && k->file) {
        images_.touch(*k->file);
        return k->index;
    }
    const std::string name = store::session_file_name(static_cast<int>(oscis), year);
    if (!create_missing && !store::exists(name)) return nullptr;
    store::RecordImage& f = images_.get(name, store::TSEANCE::size, create_missing);
    Index& index = f.index<Index>();
    // A new file may have made room by forgetting others.
    forget_known_if_stale();
    known_[key] = {&f, &index};
    return &index;
}

SessionFiles::Index& SessionFiles::file(int64_t oscis, int year) {
    return *file(oscis, year, true);
}

// Closes the first open session of the previous day at 23:59; the previous
// day of 1 January is 31 December in last year's file, when there is one.
bool SessionFiles::close_previous_night(int oscis, int day, int month, int year) {
    int pday = 0, pmonth = 0;
    Index* f = nullptr;
    if (previous_day(day, month, year, pday, pmonth)) {
        f = &file(oscis, year);
    } else {
        pday = 31;
        pmonth = 12;
        f = file(oscis, year - 1, false);
        if (!f) return false;
    }
    return f->find_in_day(pday, pmonth, [&](int32_t k, const store::TSEANCE& s) {
        if (s.CASOD != 0) return false;
        f->close_session(k, END_OF_DAY, 0);
        return true;
    });
}

void SessionFiles::pair(int oscis, int day, int month, int year, int32_t t, uint16_t code,
                        bool night_work) {
    Index& f = file(oscis, year);
    // "First" is always first in file order, not earliest in time.
    const bool closed = f.find_in_day(day, month, [&](int32_t k, const store::TSEANCE& s) {
        if (s.CASOD != 0 || s.CASPR > t) return false;
        f.close_session(k, t, code);
        return true;
    });
    if (closed) return;
    if (night_work && close_previous_night(oscis, day, month, year)) {
        f.append(store::TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month),
                                AFTER_MIDNIGHT, 0, t, code});
        return;
    }
    f.append(
        store::TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month), t, code, 0, 0});
}

bool SessionFiles::store_exchange(int64_t oscis, int year, const store::TSEANCE& session) {
    Index& f = file(oscis, year);
    const bool stored = f.find_in_day(
        session.DEN, session.MES, [&](int32_t, const store::TSEANCE& s) { return s == session; });
    if (stored) return false;
    f.append(session);
    return true;
}

}  // namespace import
