#include "import/terminal_line.h"

#include "base/numbers.h"
#include "import/field_split.h"

namespace import {

namespace {

constexpr char TAB = TERMINAL_SEPARATOR;

// A number field: 0 when it is empty or no number. Nothing reports the failure.
int64_t number_of(std::string_view field) {
    int64_t v = 0;
    base::text_to_int(field, v);
    return v;
}

// Every number a pass keeps is 16 bits wide; a wider one must never be stored
// cut, so it makes the line erroneous.
bool fits_16_bits(int64_t v) {
    return v >= 0 && v <= 0xFFFF;
}

bool is_known(int64_t oscis, const std::vector<store::TZAM>& employees) {
    for (const store::TZAM& z : employees) {
        if (z.OSCIS == oscis) return true;
    }
    return false;
}

struct DateTimeParts {
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

DateTimeParts read_date_time(std::string_view text, char date_separator) {
    DateTimeParts p;
    FieldSplit s = split_field(text, date_separator, 200);
    p.year = number_of(s.field);
    s = split_field(s.rest, date_separator, 200);
    p.month = number_of(s.field);
    s = split_field(s.rest, ' ', 200);
    p.day = number_of(s.field);
    s = split_field(s.rest, ':', 200);
    p.hour = number_of(s.field);
    s = split_field(s.rest, ':', 200);
    p.minute = number_of(s.field);
    p.second = number_of(s.rest);
    return p;
}

bool is_valid(int64_t oscis, const DateTimeParts& p) {
    return oscis > 0 && fits_16_bits(oscis) && p.day >= 1 && p.day <= 31 && p.month >= 1 &&
           p.month <= 12 && p.year > 2000 && p.year < 3000 && fits_16_bits(p.hour) &&
           fits_16_bits(p.minute) && fits_16_bits(p.second);
}

// The unknown test comes right after the personal number is read, before any
// other field, so the memo line stands even when the line turns out erroneous.
void test_employee(int64_t oscis, const std::vector<store::TZAM>& employees, TerminalLine& out) {
    if (oscis > 0 && fits_16_bits(oscis) && !is_known(oscis, employees)) {
        out.unknown = true;
        out.memo_line = unknown_employee_text(oscis);
    }
}

}  // namespace

std::string unknown_employee_text(int64_t oscis) {
    return std::to_string(oscis) + " .. nezadané osobní číslo pracovníka.";
}

TerminalLine read_terminal_line(std::string_view line, TerminalType type,
                                const std::vector<store::TZAM>& employees) {
    TerminalLine out;
    int64_t oscis = 0;
    int64_t code = 0;
    std::string_view date_time;
    if (!uses_second_format(type)) {
        FieldSplit s = split_field(line, TAB, LINE_REST_LIMIT);
        oscis = number_of(s.field);
        test_employee(oscis, employees, out);
        s = split_field(s.rest, TAB, 300);
        date_time = s.field;
        s = split_field(s.rest, TAB, 200);  // field 3, not used
        s = split_field(s.rest, TAB, 200);  // the code needs a TAB behind it
        code = number_of(s.field);
    } else {
        FieldSplit s = split_field(line, TAB, LINE_REST_LIMIT);
        s = split_field(s.rest, TAB, 400);
        s = split_field(s.rest, TAB, 400);
        oscis = number_of(s.field);
        test_employee(oscis, employees, out);
        s = split_field(s.rest, TAB, 400);
        s = split_field(s.rest, TAB, 400);
        // Field 6 is dropped; the date and time run to the end of the line.
        date_time = split_field(s.rest, TAB, 400).rest;
    }
    out.date_time = std::string(date_time);

    const DateTimeParts p = read_date_time(date_time, uses_second_format(type) ? '/' : '-');
    out.erroneous = !is_valid(oscis, p);
    if (out.erroneous) return out;

    out.pass.DEN = static_cast<uint16_t>(p.day);
    out.pass.OSCIS = out.unknown ? 0 : static_cast<uint16_t>(oscis);
    out.pass.CAS = static_cast<int32_t>(p.hour * 3600 + p.minute * 60 + p.second);
    out.pass.KODKL = uses_second_format(type) ? 0 : absence_code(type, code);
    out.month = static_cast<int>(p.month);
    out.year = static_cast<int>(p.year);
    out.hour = static_cast<int>(p.hour);
    out.minute = static_cast<int>(p.minute);
    return out;
}

}  // namespace import
