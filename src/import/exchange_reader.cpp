#include "import/exchange_reader.h"

#include <algorithm>

#include "import/field_split.h"
#include "store/text.h"

namespace import {

// The remainder of a line, taken field by field; the last field of a kind is
// the whole remainder.
class ExchangeReader::Fields {
  public:
    explicit Fields(std::string_view line) : rest_(line) {}
    std::string_view next() {
        const FieldSplit s = split_field(rest_, ';', 400);
        rest_ = s.rest;
        return s.field;
    }
    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

namespace {

int64_t signed_of(std::string_view text) {
    int64_t v = 0;
    store::text_to_int(text, v);
    return v;
}

// Fields kept in a narrower record field keep their low bits.
int32_t signed32(std::string_view text) {
    return static_cast<int32_t>(static_cast<uint32_t>(signed_of(text)));
}
uint16_t low16(std::string_view text) {
    return static_cast<uint16_t>(signed_of(text));
}
uint16_t unsigned16(std::string_view text) {
    uint64_t v = 0;
    store::text_to_uint(text, v);
    return static_cast<uint16_t>(v);
}

// Day, month and year as every dated kind checks them.
bool valid_date(int64_t oscis, uint16_t day, uint16_t month, uint16_t year) {
    return oscis > 0 && day != 0 && month != 0 && year > 2000;
}

std::string without_parentheses(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '(', 'I');
    std::replace(s.begin(), s.end(), ')', 'I');
    return s;
}

}  // namespace

bool ExchangeReader::read_line(std::string_view line) {
    if (!line.empty() && line.front() == '#') return false;
    Fields f(line);
    const std::string_view kind = f.next();
    if (kind == "zam") return read_employee(f);
    if (kind == "se") return read_session(f);
    if (kind == "ab") return read_absence(f);
    if (kind == "pr") return read_pass(f);
    return false;
}

bool ExchangeReader::read_employee(Fields& f) {
    const int64_t oscis = signed_of(f.next());
    const std::string_view name = f.next();
    const std::string_view note = f.rest();
    // A personal number the record cannot hold is refused, never stored cut.
    if (oscis <= 0 || oscis > 0xFFFF) return true;
    const bool taken = std::any_of(state_.ZAM.begin(), state_.ZAM.end(),
                                   [oscis](const store::TZAM& z) { return z.OSCIS == oscis; });
    if (taken || state_.POCZAM() >= store::MAXPRAC) return true;

    store::TZAM z;
    z.OSCIS = static_cast<uint16_t>(oscis);
    z.JMENO = store::cut_bytes(without_parentheses(name), 30);
    z.ODD = store::cut_bytes(std::string(note), 30);
    state_.ZAM.push_back(std::move(z));
    store::rewrite_employees_if(state_, [this](int slot) {
        return store::is_placeholder(state_.ZAM[static_cast<std::size_t>(slot - 1)]);
    });
    return false;
}

bool ExchangeReader::read_session(Fields& f) {
    const int32_t oscis = signed32(f.next());
    store::TSEANCE s;
    s.DEN = unsigned16(f.next());
    s.MES = unsigned16(f.next());
    const uint16_t year = unsigned16(f.next());
    s.CASPR = signed32(f.next());
    s.KODPR = low16(f.next());
    s.CASOD = signed32(f.next());
    s.KODOD = low16(f.rest());
    if (!valid_date(oscis, s.DEN, s.MES, year)) return true;
    return !files_.sessions.store_exchange(oscis, year, s);
}

bool ExchangeReader::read_absence(Fields& f) {
    store::TABSENCE a;
    a.OSCIS = signed32(f.next());
    a.DEN = unsigned16(f.next());
    a.MES = unsigned16(f.next());
    a.ROK = unsigned16(f.next());
    a.KOD = low16(f.rest());
    if (!valid_date(a.OSCIS, a.DEN, a.MES, a.ROK)) return true;
    return !files_.absences.store_exchange(a);
}

bool ExchangeReader::read_pass(Fields& f) {
    const int64_t oscis = signed_of(f.next());
    store::TPRUCHODY p;
    p.DEN = unsigned16(f.next());
    const uint16_t month = unsigned16(f.next());
    const uint16_t year = unsigned16(f.next());
    p.CAS = signed32(f.next());
    p.KODKL = low16(f.rest());
    // A personal number the record cannot hold is refused, never stored cut.
    if (oscis > 0xFFFF || !valid_date(oscis, p.DEN, month, year)) return true;
    p.OSCIS = static_cast<uint16_t>(oscis);
    return !files_.passes.store_exchange(p, month, year);
}

}  // namespace import
