/*
 * Appends the employee, session and absence lines of the exchange file. Each function fills a
 * table of values keyed by field. `append_line` then writes the layout's kind, then a separator
 * and the value for each field of that layout, and ends with LF.
 */
#include "output/exchange_lines.h"

#include <charconv>

#include "base/numbers.h"
#include "store/exchange_layout.h"

namespace output {

namespace {

namespace exchange = store::exchange;
using exchange::Field;

// A field's value: a number, or a text written as it stands.
struct Value {
    int64_t number = 0;
    std::string_view text;
    // Chooses which member is written. A field the layout names but no function sets keeps the
    // default, so it is written as the number 0.
    bool is_text = false;
};
using Values = exchange::FieldValues<Value>;

Value number(int64_t v) {
    return {v, {}, false};
}
Value text(std::string_view t) {
    return {0, t, true};
}

void append_line(std::string& out, const exchange::Layout& layout, const Values& values) {
    out += layout.kind;
    for (const Field f : layout.fields) {
        out += exchange::SEPARATOR;
        const Value& v = values[f];
        if (v.is_text) {
            out += v.text;
        } else {
            // 24 characters hold any int64_t in decimal (20 at most with the sign), so to_chars
            // always fits and r.ptr marks where the digits end.
            char digits[24];
            const auto r = std::to_chars(digits, digits + sizeof digits, v.number);
            out.append(digits, r.ptr);
        }
    }
    out += '\n';
}

}  // namespace

void append_employee_line(std::string& out, const store::TZAM& z) {
    Values v;
    v[Field::OSCIS] = number(z.OSCIS);
    v[Field::JMENO] = text(z.JMENO);
    v[Field::ODD] = text(z.ODD);
    append_line(out, exchange::EMPLOYEE, v);
}

void append_session_line(std::string& out, uint16_t oscis, uint16_t year, const store::TSEANCE& s) {
    Values v;
    v[Field::OSCIS] = number(oscis);
    v[Field::DEN] = number(s.DEN);
    v[Field::MES] = number(s.MES);
    v[Field::ROK] = number(year);
    v[Field::CASPR] = number(s.CASPR);
    v[Field::KODPR] = number(s.KODPR);
    v[Field::CASOD] = number(s.CASOD);
    v[Field::KODOD] = number(s.KODOD);
    append_line(out, exchange::SESSION, v);
}

void append_absence_line(std::string& out, const store::TABSENCE& a) {
    Values v;
    v[Field::OSCIS] = number(a.OSCIS);
    v[Field::DEN] = number(a.DEN);
    v[Field::MES] = number(a.MES);
    v[Field::ROK] = number(a.ROK);
    v[Field::KOD] = number(a.KOD);
    append_line(out, exchange::ABSENCE, v);
}

uint16_t session_file_year(std::string_view name) {
    uint64_t year = 0;
    // Only the last four characters are read as the year. Four decimal digits never exceed 9999,
    // so the 16-bit cast loses nothing for them.
    if (name.size() < 4) return 0;
    base::text_to_uint(name.substr(name.size() - 4), year);
    return static_cast<uint16_t>(year);
}

}  // namespace output
