/*
 * Turns each record type into its fixed little-endian layout and back, field by field at fixed
 * offsets. A short string takes capacity + 1 bytes: a length byte, then the text, then zeros.
 * Every encoder but TNORMA's first zeroes the whole record so its pad bytes are 0; TNORMA's seven
 * 16-bit fields fill all 14 bytes. TSEANCE writes its departure fields through put_departure, the
 * same helper that changes them in an encoded record in place.
 */
#include "store/records.h"

#include <algorithm>
#include <cstring>

namespace store {

std::string cut_bytes(const std::string& s, std::size_t capacity) {
    // Keeps the first capacity bytes, the same text that put_short_string stores.
    return s.size() <= capacity ? s : s.substr(0, capacity);
}

void put_short_string(uint8_t* out, const std::string& s, std::size_t capacity) {
    // A 35-byte string at capacity 30 stores length 30 and no zeros; a 10-byte one stores length
    // 10 followed by 20 zero bytes.
    const std::size_t len = std::min(s.size(), capacity);
    out[0] = static_cast<uint8_t>(len);
    std::memcpy(out + 1, s.data(), len);
    std::memset(out + 1 + len, 0, capacity - len);
}

std::string get_short_string(const uint8_t* in, std::size_t capacity) {
    // A length byte above the capacity is cut to it, so reading never passes the field.
    const std::size_t len = std::min<std::size_t>(in[0], capacity);
    return std::string(reinterpret_cast<const char*>(in + 1), len);
}

// Layouts: offsets in bytes; every byte not named is a pad byte, written as 0.

void TZAM::encode(uint8_t* out) const {
    // JMENO takes bytes 0 to 30, byte 31 is pad, OSCIS 32 and 33, ODD 34 to 64, and byte 65 is
    // pad: 66 bytes.
    std::memset(out, 0, size);
    put_short_string(out + 0, JMENO, 30);
    put_u16(out + 32, OSCIS);
    put_short_string(out + 34, ODD, 30);
}

TZAM TZAM::decode(const uint8_t* in) {
    TZAM r;
    r.JMENO = get_short_string(in + 0, 30);
    r.OSCIS = get_u16(in + 32);
    r.ODD = get_short_string(in + 34, 30);
    return r;
}

void TSVATEK::encode(uint8_t* out) const {
    std::memset(out, 0, size);
    put_i32(out + 0, DEN);
    put_i32(out + 4, MES);
    put_i32(out + 8, ROK);
    // NAZEV takes bytes 12 to 42, leaving byte 43 as pad in the 44 bytes.
    put_short_string(out + 12, NAZEV, 30);
}

TSVATEK TSVATEK::decode(const uint8_t* in) {
    TSVATEK r;
    r.DEN = get_i32(in + 0);
    r.MES = get_i32(in + 4);
    r.ROK = get_i32(in + 8);
    r.NAZEV = get_short_string(in + 12, 30);
    return r;
}

void TNORMA::encode(uint8_t* out) const {
    // No memset: the seven fields cover every byte.
    put_u16(out + 0, DEN);
    put_u16(out + 2, ZACHOD);
    put_u16(out + 4, ZACMIN);
    put_u16(out + 6, KONHOD);
    put_u16(out + 8, KONMIN);
    put_u16(out + 10, FONDHOD);
    put_u16(out + 12, FONDMIN);
}

TNORMA TNORMA::decode(const uint8_t* in) {
    TNORMA r;
    r.DEN = get_u16(in + 0);
    r.ZACHOD = get_u16(in + 2);
    r.ZACMIN = get_u16(in + 4);
    r.KONHOD = get_u16(in + 6);
    r.KONMIN = get_u16(in + 8);
    r.FONDHOD = get_u16(in + 10);
    r.FONDMIN = get_u16(in + 12);
    return r;
}

void TPRUCHODY::encode(uint8_t* out) const {
    std::memset(out, 0, size);
    put_u16(out + 0, DEN);
    put_u16(out + 2, OSCIS);
    // Bytes 10 and 11 are pad.
    put_i32(out + 4, CAS);
    put_u16(out + 8, KODKL);
}

TPRUCHODY TPRUCHODY::decode(const uint8_t* in) {
    TPRUCHODY r;
    r.DEN = get_u16(in + 0);
    r.OSCIS = get_u16(in + 2);
    r.CAS = get_i32(in + 4);
    r.KODKL = get_u16(in + 8);
    return r;
}

void TSEANCE::encode(uint8_t* out) const {
    std::memset(out, 0, size);
    put_u16(out + 0, DEN);
    put_u16(out + 2, MES);
    put_i32(out + 4, CASPR);
    put_u16(out + 8, KODPR);
    // CASOD goes to bytes 12 to 15 and KODOD to 16 and 17, where decode reads them; bytes 10, 11,
    // 18 and 19 are pad.
    put_departure(out, CASOD, KODOD);
}

TSEANCE TSEANCE::decode(const uint8_t* in) {
    TSEANCE r;
    r.DEN = get_u16(in + 0);
    r.MES = get_u16(in + 2);
    r.CASPR = get_i32(in + 4);
    r.KODPR = get_u16(in + 8);
    r.CASOD = get_i32(in + 12);
    r.KODOD = get_u16(in + 16);
    return r;
}

void TABSENCE::encode(uint8_t* out) const {
    std::memset(out, 0, size);
    put_u16(out + 0, DEN);
    put_u16(out + 2, MES);
    put_u16(out + 4, ROK);
    // OSCIS starts at 8, leaving bytes 6 and 7 as pad, and bytes 14 and 15 follow KOD as pad.
    put_i32(out + 8, OSCIS);
    put_u16(out + 12, KOD);
}

TABSENCE TABSENCE::decode(const uint8_t* in) {
    TABSENCE r;
    r.DEN = get_u16(in + 0);
    r.MES = get_u16(in + 2);
    r.ROK = get_u16(in + 4);
    r.OSCIS = get_i32(in + 8);
    r.KOD = get_u16(in + 12);
    return r;
}

void TIMPORT::encode(uint8_t* out) const {
    std::memset(out, 0, size);
    // The three 21-byte strings sit at 0, 21 and 42 and end at byte 62; byte 63 is pad and POCET
    // takes 64 to 67.
    put_short_string(out + 0, CASIMPORTU, 20);
    put_short_string(out + 21, PRVNI, 20);
    put_short_string(out + 42, POSLEDNI, 20);
    put_i32(out + 64, POCET);
}

TIMPORT TIMPORT::decode(const uint8_t* in) {
    TIMPORT r;
    r.CASIMPORTU = get_short_string(in + 0, 20);
    r.PRVNI = get_short_string(in + 21, 20);
    r.POSLEDNI = get_short_string(in + 42, 20);
    r.POCET = get_i32(in + 64);
    return r;
}

}  // namespace store
