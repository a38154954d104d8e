#include "import/exchange_reader.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "base/utf8.h"
#include "import/field_split.h"

namespace import {

namespace exchange = store::exchange;
using exchange::Field;

static_assert(exchange::SEPARATOR == EXCHANGE_SEPARATOR);

// The remainder of a line, taken field by field; the last field of a kind is
// the whole remainder.
class ExchangeReader::Fields {
  public:
    explicit Fields(std::string_view line) : rest_(line) {}
    std::string_view next() {
        const FieldSplit s = split_field(rest_, exchange::SEPARATOR, LINE_REST_LIMIT);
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
    base::text_to_int(text, v);
    return v;
}
uint64_t unsigned_of(std::string_view text) {
    uint64_t v = 0;
    base::text_to_uint(text, v);
    return v;
}

// The absence codes keep their low bits.
uint16_t low16(std::string_view text) {
    return static_cast<uint16_t>(signed_of(text));
}

constexpr uint64_t MAX_U16 = std::numeric_limits<uint16_t>::max();

// A personal number the 16-bit records cannot hold is refused, never stored cut.
bool valid_oscis(int64_t v) {
    return v > 0 && static_cast<uint64_t>(v) <= MAX_U16;
}

// Whether the text is a sign and digits only: a decimal integer, however long.
bool integer_text(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Times must fit the record's signed 32-bit field; a line holding a wider one
// is refused rather than stored cut. A number too wide even for 64 bits reads
// as no number elsewhere, but here it is no less too wide.
bool time_of(std::string_view text, int32_t& time) {
    int64_t v = 0;
    if (!base::text_to_int(text, v) && integer_text(text)) return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    time = static_cast<int32_t>(v);
    return true;
}

// Personal number, day, month and year of the dated kinds, as read.
struct Dated {
    explicit Dated(const exchange::FieldValues<std::string_view>& f)
        : oscis(signed_of(f[Field::OSCIS])),
          day(unsigned_of(f[Field::DEN])),
          month(unsigned_of(f[Field::MES])),
          year(unsigned_of(f[Field::ROK])) {}

    // The checks every dated kind applies. A number its record cannot hold
    // makes the line erroneous, so nothing is filed under a cut number.
    bool valid() const {
        return valid_oscis(oscis) && day != 0 && day <= MAX_U16 && month != 0 && month <= MAX_U16 &&
               year > 2000 && year <= MAX_U16;
    }
    // Session and pass lines name their file by month and year; a name that no
    // search of the program finds again is refused.
    bool names_a_file() const { return valid() && month <= 12 && year <= 9999; }

    int64_t oscis;
    uint64_t day, month, year;
};

std::string without_parentheses(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '(', 'I');
    std::replace(s.begin(), s.end(), ')', 'I');
    return s;
}

}  // namespace

bool ExchangeReader::read_line(std::string_view line) {
    if (line.empty() || line.front() == exchange::COMMENT) return false;
    Fields f(line);
    const std::string_view kind = f.next();
    if (kind == exchange::EMPLOYEE.kind) return read_employee(f.take(exchange::EMPLOYEE));
    if (kind == exchange::SESSION.kind) return read_session(f.take(exchange::SESSION));
    if (kind == exchange::ABSENCE.kind) return read_absence(f.take(exchange::ABSENCE));
    if (kind == exchange::PASS.kind) return read_pass(f.take(exchange::PASS));
    return true;
}

bool ExchangeReader::read_employee(const Texts& f) {
    const int64_t oscis = signed_of(f[Field::OSCIS]);
    const std::string_view name = f[Field::JMENO];
    const std::string_view note = f[Field::ODD];
    if (!valid_oscis(oscis)) return true;
    const bool taken = std::any_of(state_.employees().begin(), state_.employees().end(),
                                   [oscis](const store::TZAM& z) { return z.OSCIS == oscis; });
    if (taken || state_.POCZAM() >= store::MAXPRAC) return true;

    store::TZAM z;
    z.OSCIS = static_cast<uint16_t>(oscis);
    z.JMENO = base::utf8::cut(without_parentheses(name), 30, base::utf8::Rule::lenient);
    z.ODD = base::utf8::cut(note, 30, base::utf8::Rule::lenient);
    state_.append_employee(std::move(z));
    files_.schedule_employee_rewrite(state_);
    return false;
}

bool ExchangeReader::read_session(const Texts& f) {
    const Dated d(f);
    store::TSEANCE s;
    if (!d.names_a_file() || !time_of(f[Field::CASPR], s.CASPR) ||
        !time_of(f[Field::CASOD], s.CASOD))
        return true;
    s.DEN = static_cast<uint16_t>(d.day);
    s.MES = static_cast<uint16_t>(d.month);
    s.KODPR = low16(f[Field::KODPR]);
    s.KODOD = low16(f[Field::KODOD]);
    return !files_.sessions.store_exchange(d.oscis, static_cast<int>(d.year), s);
}

bool ExchangeReader::read_absence(const Texts& f) {
    const Dated d(f);
    // A day above 31 is stored; the readers of the absence file ignore it.
    if (!d.valid()) return true;
    store::TABSENCE a;
    a.OSCIS = static_cast<int32_t>(d.oscis);
    a.DEN = static_cast<uint16_t>(d.day);
    a.MES = static_cast<uint16_t>(d.month);
    a.ROK = static_cast<uint16_t>(d.year);
    a.KOD = low16(f[Field::KOD]);
    return !files_.absences.store_exchange(a);
}

bool ExchangeReader::read_pass(const Texts& f) {
    const Dated d(f);
    store::TPRUCHODY p;
    if (!d.names_a_file() || !time_of(f[Field::CAS], p.CAS)) return true;
    p.DEN = static_cast<uint16_t>(d.day);
    p.OSCIS = static_cast<uint16_t>(d.oscis);
    p.KODKL = low16(f[Field::KODKL]);
    return !files_.passes.store_exchange(p, static_cast<int>(d.month), static_cast<int>(d.year));
}

}  // namespace import
