#include "import/session_files.h"

#include <cstring>

#include "store/files.h"

namespace import {

namespace {

constexpr int32_t END_OF_DAY = 1439;      // 23:59
constexpr int32_t AFTER_MIDNIGHT = 1;     // 00:01
constexpr std::size_t CASOD_OFFSET = 12;  // CASOD, then KODOD

uint32_t day_key(int day, int month) {
    return (static_cast<uint32_t>(month & 0xFFFF) << 16) | static_cast<uint32_t>(day & 0xFFFF);
}

int days_in_previous_month(int month, int year) {
    switch (month - 1) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return year % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

}  // namespace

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
        f->records.reserve(static_cast<std::size_t>(f->image.records()));
        for (int64_t k = 0; k < f->image.records(); ++k) {
            f->records.push_back(store::TSEANCE::decode(f->image.record(k)));
            const store::TSEANCE& s = f->records.back();
            f->by_day[day_key(s.DEN, s.MES)].push_back(k);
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
    f.by_day[day_key(s.DEN, s.MES)].push_back(k);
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
    if (const auto it = f.by_day.find(day_key(day, month)); it != f.by_day.end()) {
        for (int64_t k : it->second) {
            const store::TSEANCE& s = f.records[static_cast<std::size_t>(k)];
            if (s.CASOD == 0 && s.CASPR <= t) {
                close_session(f, k, t, code);
                return;
            }
        }
    }
    int pday = 0, pmonth = 0;
    if (night_work && previous_day(day, month, year, pday, pmonth)) {
        if (const auto it = f.by_day.find(day_key(pday, pmonth)); it != f.by_day.end()) {
            for (int64_t k : it->second) {
                if (f.records[static_cast<std::size_t>(k)].CASOD != 0) continue;
                close_session(f, k, END_OF_DAY, 0);
                append(f, store::TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month),
                                         AFTER_MIDNIGHT, 0, t, code});
                return;
            }
        }
    }
    append(f,
           store::TSEANCE{static_cast<uint16_t>(day), static_cast<uint16_t>(month), t, code, 0, 0});
}

bool SessionFiles::store_exchange(int64_t oscis, int year, const store::TSEANCE& session) {
    File& f = file(oscis, year);
    if (const auto it = f.by_day.find(day_key(session.DEN, session.MES)); it != f.by_day.end()) {
        for (int64_t k : it->second) {
            if (f.records[static_cast<std::size_t>(k)] == session) return false;
        }
    }
    append(f, session);
    return true;
}

void SessionFiles::sync() {
    for (auto it = files_.begin(); it != files_.end();) {
        File& f = *it->second;
        if (!f.used || !f.image.unchanged_on_disk()) {
            it = files_.erase(it);
        } else {
            f.used = false;
            ++it;
        }
    }
}

}  // namespace import
