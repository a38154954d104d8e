#include "import/session_files.h"

#include <cstring>

#include "store/files.h"
#include "store/text.h"

namespace import {

namespace {

constexpr int32_t END_OF_DAY = 1439;      // 23:59
constexpr int32_t AFTER_MIDNIGHT = 1;     // 00:01
constexpr std::size_t CASOD_OFFSET = 12;  // CASOD, then KODOD

uint32_t day_key(int day, int month) {
    return (static_cast<uint32_t>(month & 0xFFFF) << 16) | static_cast<uint32_t>(day & 0xFFFF);
}

int days_in_previous_month(int month, int year) {
    // The pairing's leap rule has no century exception.
    if (month - 1 == 2) return year % 4 == 0 ? 29 : 28;
    return month == 1 ? 31 : store::days_in_month(year, month - 1);
}

}  // namespace

void SessionFiles::File::index(int32_t k) {
    const store::TSEANCE& s = records[static_cast<std::size_t>(k)];
    next.push_back(-1);
    Chain& c = by_day[day_key(s.DEN, s.MES)];
    if (c.tail >= 0) {
        next[static_cast<std::size_t>(c.tail)] = k;
    } else {
        c.head = k;
    }
    c.tail = k;
}

template <typename F>
bool SessionFiles::File::find_in_day(int day, int month, F f) const {
    const auto it = by_day.find(day_key(day, month));
    if (it == by_day.end()) return false;
    for (int32_t k = it->second.head; k >= 0; k = next[static_cast<std::size_t>(k)]) {
        if (f(k, records[static_cast<std::size_t>(k)])) return true;
    }
    return false;
}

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

SessionFiles::File& SessionFiles::file(int64_t oscis, int year) {
    const uint64_t key = (static_cast<uint64_t>(oscis) << 16) | static_cast<uint16_t>(year);
    std::unique_ptr<File>& slot = files_[key];
    if (!slot) {
        auto f = std::make_unique<File>(store::session_file_name(static_cast<int>(oscis), year));
        if (store::exists(f->image.name())) {
            f->image.load();
        } else {
            f->image.create_empty();
        }
        const auto n = static_cast<int32_t>(f->image.records());
        f->records.reserve(static_cast<std::size_t>(n));
        f->next.reserve(static_cast<std::size_t>(n));
        for (int32_t k = 0; k < n; ++k) {
            f->records.push_back(store::TSEANCE::decode(f->image.record(k)));
            f->index(k);
        }
        slot = std::move(f);
    }
    slot->used = true;
    return *slot;
}

void SessionFiles::append(File& f, const store::TSEANCE& s) {
    uint8_t bytes[store::TSEANCE::size];
    s.encode(bytes);
    const int64_t k = f.image.records();
    f.image.write(k, bytes);
    f.records.push_back(s);
    f.index(static_cast<int32_t>(k));
}

void SessionFiles::close_session(File& f, int64_t k, int32_t casod, uint16_t kodod) {
    uint8_t bytes[store::TSEANCE::size];
    std::memcpy(bytes, f.image.record(k), sizeof bytes);
    store::put_i32(bytes + CASOD_OFFSET, casod);
    store::put_u16(bytes + CASOD_OFFSET + 4, kodod);
    f.image.write(k, bytes);
    f.records[static_cast<std::size_t>(k)].CASOD = casod;
    f.records[static_cast<std::size_t>(k)].KODOD = kodod;
}

void SessionFiles::pair(int oscis, int day, int month, int year, int32_t t, uint16_t code,
                        bool night_work) {
    File& f = file(oscis, year);
    // "First" is always first in file order, not earliest in time.
    const bool closed = f.find_in_day(day, month, [&](int32_t k, const store::TSEANCE& s) {
        if (s.CASOD != 0 || s.CASPR > t) return false;
        close_session(f, k, t, code);
        return true;
    });
    if (closed) return;
    int pday = 0, pmonth = 0;
    if (night_work && previous_day(day, month, year, pday, pmonth)) {
        const bool night_closed =
            f.find_in_day(pday, pmonth, [&](int32_t k, const store::TSEANCE& s) {
                if (s.CASOD != 0) return false;
                close_session(f, k, END_OF_DAY, 0);
                return true;
            });
        if (night_closed) {
            append(f, store::TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month),
                                     AFTER_MIDNIGHT, 0, t, code});
            return;
        }
    }
    append(f,
           store::TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month), t, code, 0, 0});
}

bool SessionFiles::store_exchange(int64_t oscis, int year, const store::TSEANCE& session) {
    File& f = file(oscis, year);
    const bool stored = f.find_in_day(
        session.DEN, session.MES, [&](int32_t, const store::TSEANCE& s) { return s == session; });
    if (stored) return false;
    append(f, session);
    return true;
}

void SessionFiles::after_events(const ChangedFiles& changed) {
    for (auto it = files_.begin(); it != files_.end();) {
        File& f = *it->second;
        if (must_drop(f.image, f.used, changed)) {
            it = files_.erase(it);
        } else {
            f.used = false;
            ++it;
        }
    }
}

void SessionFiles::close_files() {
    for (auto& [key, cached] : files_) cached->image.close();
}

}  // namespace import
