#pragma once
// GoogleTest printers for the record types: a failed comparison shows every
// field by its name, so the field that differs can be read off at once.
// Included by the record helpers of tests/support, so that every test that
// compares records prints them alike.
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "store/records.h"

namespace store {

namespace record_printing {

// A short string's bytes as they are (UTF-8 reads as text), control bytes,
// quotes and backslashes escaped.
inline void text(std::ostream& os, const char* field, const std::string& value) {
    os << field << "=\"";
    for (const char c : value) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            os << hex;
        } else {
            if (c == '"' || c == '\\') os << '\\';
            os << c;
        }
    }
    os << '"';
}

template <typename N>
void number(std::ostream& os, const char* field, N value) {
    os << field << '=' << static_cast<int64_t>(value);
}

}  // namespace record_printing

inline void PrintTo(const TZAM& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TZAM{";
    text(*os, "JMENO", r.JMENO);
    number(*os << ", ", "OSCIS", r.OSCIS);
    text(*os << ", ", "ODD", r.ODD);
    *os << '}';
}

inline void PrintTo(const TSVATEK& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TSVATEK{";
    number(*os, "DEN", r.DEN);
    number(*os << ", ", "MES", r.MES);
    number(*os << ", ", "ROK", r.ROK);
    text(*os << ", ", "NAZEV", r.NAZEV);
    *os << '}';
}

inline void PrintTo(const TNORMA& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TNORMA{";
    number(*os, "DEN", r.DEN);
    number(*os << ", ", "ZACHOD", r.ZACHOD);
    number(*os << ", ", "ZACMIN", r.ZACMIN);
    number(*os << ", ", "KONHOD", r.KONHOD);
    number(*os << ", ", "KONMIN", r.KONMIN);
    number(*os << ", ", "FONDHOD", r.FONDHOD);
    number(*os << ", ", "FONDMIN", r.FONDMIN);
    *os << '}';
}

inline void PrintTo(const TPRUCHODY& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TPRUCHODY{";
    number(*os, "DEN", r.DEN);
    number(*os << ", ", "OSCIS", r.OSCIS);
    number(*os << ", ", "CAS", r.CAS);
    number(*os << ", ", "KODKL", r.KODKL);
    *os << '}';
}

inline void PrintTo(const TSEANCE& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TSEANCE{";
    number(*os, "DEN", r.DEN);
    number(*os << ", ", "MES", r.MES);
    number(*os << ", ", "CASPR", r.CASPR);
    number(*os << ", ", "KODPR", r.KODPR);
    number(*os << ", ", "CASOD", r.CASOD);
    number(*os << ", ", "KODOD", r.KODOD);
    *os << '}';
}

inline void PrintTo(const TABSENCE& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TABSENCE{";
    number(*os, "DEN", r.DEN);
    number(*os << ", ", "MES", r.MES);
    number(*os << ", ", "ROK", r.ROK);
    number(*os << ", ", "OSCIS", r.OSCIS);
    number(*os << ", ", "KOD", r.KOD);
    *os << '}';
}

inline void PrintTo(const TIMPORT& r, std::ostream* os) {
    using namespace record_printing;
    *os << "TIMPORT{";
    text(*os, "CASIMPORTU", r.CASIMPORTU);
    text(*os << ", ", "PRVNI", r.PRVNI);
    text(*os << ", ", "POSLEDNI", r.POSLEDNI);
    number(*os << ", ", "POCET", r.POCET);
    *os << '}';
}

}  // namespace store
