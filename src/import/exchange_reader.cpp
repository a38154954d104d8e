#include "import/exchange_reader.h"

#include <algorithm>

#include "import/field_split.h"
#include "store/text.h"

namespace import {

namespace exchange = store::exchange;
using exchange::Field;

// The remainder of a line, taken field by field; the last field of a kind is
// the whole remainder.
class ExchangeReader::Fields {
  public:
    explicit Fields(std::string_view line) : rest_(line) {}
    std::string_view next() {
        const FieldSplit s = split_field(rest_, exchange::SEPARATOR, 400);
        rest_ = s.rest;
        return s.field;
    }
    // The fields of a kind in its layout's order; the last is the whole remainder.
    Texts take(const exchange::Layout& layout) {
        Texts t;
        const std::size_t last = layout.fields.size() - 1;
        for (std::size_t i = 0; i < last; ++i) t[layout.fields[i]] = next();
        t[layout.fields[last]] = rest_;
        return t;
    }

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
    if (!line.empty() && line.front() == exchange::COMMENT) return false;
    Fields f(line);
    const std::string_view kind = f.next();
    if (kind == exchange::EMPLOYEE.kind) return read_employee(f.take(exchange::EMPLOYEE));
    if (kind == exchange::SESSION.kind) return read_session(f.take(exchange::SESSION));
    if (kind == exchange::ABSENCE.kind) return read_absence(f.take(exchange::ABSENCE));
    if (kind == exchange::PASS.kind) return read_pass(f.take(exchange::PASS));
    return false;
}

bool ExchangeReader::read_employee(const Texts& f) {
    const int64_t oscis = signed_of(f[Field::OSCIS]);
    const std::string_view name = f[Field::JMENO];
    const std::string_view note = f[Field::ODD];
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

bool ExchangeReader::read_session(const Texts& f) {
    const int32_t oscis = signed32(f[Field::OSCIS]);
    store::TSEANCE s;
    s.DEN = unsigned16(f[Field::DEN]);
    s.MES = unsigned16(f[Field::MES]);
    const uint16_t year = unsigned16(f[Field::ROK]);
    s.CASPR = signed32(f[Field::CASPR]);
    s.KODPR = low16(f[Field::KODPR]);
    s.CASOD = signed32(f[Field::CASOD]);
    s.KODOD = low16(f[Field::KODOD]);
    if (!valid_date(oscis, s.DEN, s.MES, year)) return true;
    return !files_.sessions.store_exchange(oscis, year, s);
}

bool ExchangeReader::read_absence(const Texts& f) {
    store::TABSENCE a;
    a.OSCIS = signed32(f[Field::OSCIS]);
    a.DEN = unsigned16(f[Field::DEN]);
    a.MES = unsigned16(f[Field::MES]);
    a.ROK = unsigned16(f[Field::ROK]);
    a.KOD = low16(f[Field::KOD]);
    if (!valid_date(a.OSCIS, a.DEN, a.MES, a.ROK)) return true;
    return !files_.absences.store_exchange(a);
}

bool ExchangeReader::read_pass(const Texts& f) {
    const int64_t oscis = signed_of(f[Field::OSCIS]);
    store::TPRUCHODY p;
    p.DEN = unsigned16(f[Field::DEN]);
    const uint16_t month = unsigned16(f[Field::MES]);
    const uint16_t year = unsigned16(f[Field::ROK]);
    p.CAS = signed32(f[Field::CAS]);
    p.KODKL = low16(f[Field::KODKL]);
    // A personal number the record cannot hold is refused, never stored cut.
    if (oscis > 0xFFFF || !valid_date(oscis, p.DEN, month, year)) return true;
    p.OSCIS = static_cast<uint16_t>(oscis);
    return !files_.passes.store_exchange(p, month, year);
}

}  // namespace import
