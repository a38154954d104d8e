#pragma once
// The seven record types of the data files, with their exact little-endian byte
// layouts. Strings hold raw bytes (UTF-8 as typed); encoding cuts them to the
// capacity by bytes, decoding takes at most the capacity.
#include <cstddef>
#include <cstdint>
#include <string>

namespace store {

// Employee, file "pracovnici".
struct TZAM {
    std::string JMENO;  // short string, capacity 30
    uint16_t OSCIS = 0;
    std::string ODD;  // short string, capacity 30
    static constexpr std::size_t size = 66;
    void encode(uint8_t* out) const;
    static TZAM decode(const uint8_t* in);
    bool operator==(const TZAM&) const = default;
};

// Public holiday, file "svatky". ROK 0 = every year.
struct TSVATEK {
    int32_t DEN = 0;
    int32_t MES = 0;
    int32_t ROK = 0;
    std::string NAZEV;  // short string, capacity 30
    static constexpr std::size_t size = 44;
    void encode(uint8_t* out) const;
    static TSVATEK decode(const uint8_t* in);
    bool operator==(const TSVATEK&) const = default;
};

// Norm of one weekday, file "norma" (7 records, Monday first).
struct TNORMA {
    uint16_t DEN = 0;
    uint16_t ZACHOD = 0, ZACMIN = 0;
    uint16_t KONHOD = 0, KONMIN = 0;
    uint16_t FONDHOD = 0, FONDMIN = 0;
    static constexpr std::size_t size = 14;
    void encode(uint8_t* out) const;
    static TNORMA decode(const uint8_t* in);
    bool operator==(const TNORMA&) const = default;
};

// One pass at a terminal, monthly pass file "pr<month>r<year>".
struct TPRUCHODY {
    uint16_t DEN = 0;
    uint16_t OSCIS = 0;  // 0 = unknown at import, 65535 = deleted employee
    int32_t CAS = 0;     // seconds since midnight
    uint16_t KODKL = 0;  // absence code; former number of a deleted employee
    static constexpr std::size_t size = 12;
    void encode(uint8_t* out) const;
    static TPRUCHODY decode(const uint8_t* in);
    bool operator==(const TPRUCHODY&) const = default;
};

// One arrival/departure pair, session file "se<number>r<year>".
struct TSEANCE {
    uint16_t DEN = 0;
    uint16_t MES = 0;
    int32_t CASPR = 0;  // minutes since midnight, 0 = not set
    uint16_t KODPR = 0;
    int32_t CASOD = 0;  // 0 = not set (open session)
    uint16_t KODOD = 0;
    static constexpr std::size_t size = 20;
    void encode(uint8_t* out) const;
    static TSEANCE decode(const uint8_t* in);
    bool operator==(const TSEANCE&) const = default;
    // Sets CASOD and KODOD of an encoded record in place; every other byte,
    // padding included, stays as it is.
    static void put_departure(uint8_t* record, int32_t casod, uint16_t kodod);
    // A deleted record: day, month and both times zero (codes are not tested).
    bool is_free() const { return DEN == 0 && MES == 0 && CASPR == 0 && CASOD == 0; }
};

// Whole-day absence, file "nepritomnosti". OSCIS 0 marks a free slot.
struct TABSENCE {
    uint16_t DEN = 0;
    uint16_t MES = 0;
    uint16_t ROK = 0;
    int32_t OSCIS = 0;
    uint16_t KOD = 0;  // 1 recognised, 2 unpaid
    static constexpr std::size_t size = 16;
    void encode(uint8_t* out) const;
    static TABSENCE decode(const uint8_t* in);
    bool operator==(const TABSENCE&) const = default;
    bool is_free() const { return OSCIS == 0; }
};

// One import run, file "import".
struct TIMPORT {
    std::string CASIMPORTU;  // short string, capacity 20
    std::string PRVNI;       // short string, capacity 20
    std::string POSLEDNI;    // short string, capacity 20
    int32_t POCET = 0;
    static constexpr std::size_t size = 68;
    void encode(uint8_t* out) const;
    static TIMPORT decode(const uint8_t* in);
    bool operator==(const TIMPORT&) const = default;
};

// Byte helpers shared by the encoders (and by tests that build raw files);
// inline, as the import's indexes read every record of a file through them.
inline void put_u16(uint8_t* out, uint16_t v) {
    out[0] = static_cast<uint8_t>(v & 0xFF);
    out[1] = static_cast<uint8_t>(v >> 8);
}
inline void put_i32(uint8_t* out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}
inline uint16_t get_u16(const uint8_t* in) {
    return static_cast<uint16_t>(in[0] | (static_cast<uint16_t>(in[1]) << 8));
}
inline int32_t get_i32(const uint8_t* in) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in[i]) << (8 * i);
    return static_cast<int32_t>(u);
}
inline void TSEANCE::put_departure(uint8_t* record, int32_t casod, uint16_t kodod) {
    put_i32(record + 12, casod);
    put_u16(record + 16, kodod);
}
// Writes a short string of the given capacity (capacity + 1 bytes): the text cut
// to capacity bytes, zero-filled after it.
void put_short_string(uint8_t* out, const std::string& s, std::size_t capacity);
std::string get_short_string(const uint8_t* in, std::size_t capacity);
// The text a short string of that capacity keeps of s (cut by bytes).
std::string cut_bytes(const std::string& s, std::size_t capacity);

}  // namespace store
