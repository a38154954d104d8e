#include "import/pass_files.h"

#include <algorithm>

#include "store/files.h"

namespace import {

namespace {

uint32_t day_key(uint16_t den, uint16_t oscis) {
    return (uint32_t{den} << 16) | oscis;
}

uint64_t month_key(int month, int year) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(month)) << 32) |
           static_cast<uint32_t>(year);
}

}  // namespace

PassFiles::Month& PassFiles::month(int month, int year) {
    std::unique_ptr<Month>& slot = months_[month_key(month, year)];
    if (!slot) {
        auto m = std::make_unique<Month>(store::pass_file_name(month, year));
        // The first pass of a month creates its file.
        if (store::exists(m->file.name())) {
            m->file.load();
        } else {
            m->file.create_empty();
        }
        for (int64_t k = 0; k < m->file.records(); ++k) {
            const store::TPRUCHODY p = store::TPRUCHODY::decode(m->file.record(k));
            std::vector<Stored>& v = m->passes[day_key(p.DEN, p.OSCIS)];
            const auto at = std::upper_bound(v.begin(), v.end(), p.CAS,
                                             [](int32_t c, const Stored& s) { return c < s.cas; });
            v.insert(at, Stored{p.CAS, p.KODKL});
        }
        slot = std::move(m);
    }
    slot->used = true;
    return *slot;
}

void PassFiles::append(Month& m, const store::TPRUCHODY& pass) {
    uint8_t bytes[store::TPRUCHODY::size];
    pass.encode(bytes);
    m.file.write(m.file.records(), bytes);
    std::vector<Stored>& v = m.passes[day_key(pass.DEN, pass.OSCIS)];
    const auto at = std::upper_bound(v.begin(), v.end(), pass.CAS,
                                     [](int32_t c, const Stored& s) { return c < s.cas; });
    v.insert(at, Stored{pass.CAS, pass.KODKL});
}

bool PassFiles::store_terminal(const store::TPRUCHODY& pass, int month_no, int year, bool window) {
    Month& m = month(month_no, year);
    const auto it = m.passes.find(day_key(pass.DEN, pass.OSCIS));
    if (it != m.passes.end()) {
        // A stored time s is a duplicate when s == t, or with the window
        // s <= t < s + 60, that is t - 59 <= s <= t.
        const int64_t t = pass.CAS;
        const int64_t from = window ? t - 59 : t;
        const auto s = std::lower_bound(it->second.begin(), it->second.end(), from,
                                        [](const Stored& st, int64_t c) { return st.cas < c; });
        if (s != it->second.end() && s->cas <= t) return false;
    }
    append(m, pass);
    return true;
}

bool PassFiles::store_exchange(const store::TPRUCHODY& pass, int month_no, int year) {
    Month& m = month(month_no, year);
    const auto it = m.passes.find(day_key(pass.DEN, pass.OSCIS));
    if (it != m.passes.end()) {
        const std::vector<Stored>& v = it->second;
        auto s = std::lower_bound(v.begin(), v.end(), pass.CAS,
                                  [](const Stored& st, int32_t c) { return st.cas < c; });
        for (; s != v.end() && s->cas == pass.CAS; ++s) {
            if (s->kodkl == pass.KODKL) return false;
        }
    }
    append(m, pass);
    return true;
}

void PassFiles::after_events(const ChangedFiles& changed) {
    for (auto it = months_.begin(); it != months_.end();) {
        Month& m = *it->second;
        if (must_drop(m.file, m.used, changed)) {
            it = months_.erase(it);
        } else {
            m.used = false;
            ++it;
        }
    }
}

void PassFiles::close_files() {
    for (auto& [key, cached] : months_) cached->file.close();
}

}  // namespace import
