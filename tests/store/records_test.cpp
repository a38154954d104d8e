/*
 * Checks the exact on-disk byte layout of each record type. A typed test encodes a sample into a
 * buffer pre-filled with 0xAA and compares it with the image built from Layout, then decodes that
 * image both as is and with its meaningless bytes scrambled. Layout<T> supplies the sample, the
 * image and the byte ranges that carry no meaning. The ShortString tests cover length-prefixed
 * strings: text cut by bytes, a length byte above the capacity, and text that fills the capacity
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "store/records.h"
#include "support/record_printers.h"

namespace {

using store::TABSENCE;
using store::TIMPORT;
using store::TNORMA;
using store::TPRUCHODY;
using store::TSEANCE;
using store::TSVATEK;
using store::TZAM;

using Bytes = std::vector<uint8_t>;
// Bytes to copy into an image starting at offset.
struct Put {
    std::size_t offset;
    Bytes bytes;
};
struct Range {
    std::size_t from, to;  // [from, to)
};

// A zero-filled record image with the given bytes placed at their offsets.
Bytes image(std::size_t size, const std::vector<Put>& puts) {
    // Starting from zero makes pads and unused string tails zero, which is what the encoder must
    // write. A later Put overwrites an earlier one where they overlap.
    Bytes b(size, 0);
    for (const Put& p : puts) std::copy(p.bytes.begin(), p.bytes.end(), b.begin() + p.offset);
    return b;
}

// Per record type: a sample with distinct field values, its exact byte image, and
// the bytes that carry no meaning (pads and the unused tail of short strings).
template <typename T>
struct Layout;

template <>
struct Layout<TZAM> {
    static TZAM sample() { return {"Ab", 0x0102, "Xyz"}; }
    static Bytes bytes() {
        // 66 bytes: a length byte 2 then "Ab" at 0, 0x0102 little-endian as 02 01 at 32, and a
        // length byte 3 then "Xyz" at 34.
        return image(66, {{0, {2, 'A', 'b'}}, {32, {0x02, 0x01}}, {34, {3, 'X', 'y', 'z'}}});
    }
    static std::vector<Range> meaningless() { return {{3, 32}, {38, 66}}; }
};

template <>
struct Layout<TSVATEK> {
    static TSVATEK sample() { return {28, 10, -2, "Den"}; }
    static Bytes bytes() {
        // Three 4-byte little-endian integers and a string at 12. -2 in two's complement is
        // 0xFFFFFFFE, stored as FE FF FF FF.
        return image(44, {{0, {28, 0, 0, 0}},
                          {4, {10, 0, 0, 0}},
                          {8, {0xFE, 0xFF, 0xFF, 0xFF}},
                          {12, {3, 'D', 'e', 'n'}}});
    }
    static std::vector<Range> meaningless() { return {{16, 44}}; }
};

template <>
struct Layout<TNORMA> {
    static TNORMA sample() { return {1, 6, 0x0203, 18, 0x0405, 8, 0x0607}; }
    static Bytes bytes() { return image(14, {{0, {1, 0, 6, 0, 3, 2, 18, 0, 5, 4, 8, 0, 7, 6}}}); }
    static std::vector<Range> meaningless() { return {}; }
};

template <>
struct Layout<TPRUCHODY> {
    static TPRUCHODY sample() { return {31, 0xFFFF, 86399, 0x0102}; }
    static Bytes bytes() {
        // 31 as 1F 00, 0xFFFF as FF FF, 86399 = 0x0001517F as 7F 51 01 00, and 0x0102 as 02 01,
        // leaving bytes 10 and 11 as pad.
        return image(12, {{0, {31, 0, 0xFF, 0xFF, 0x7F, 0x51, 0x01, 0x00, 0x02, 0x01}}});
    }
    static std::vector<Range> meaningless() { return {{10, 12}}; }
};

template <>
struct Layout<TSEANCE> {
    static TSEANCE sample() { return {2, 3, 0x01020304, 1, -1, 2}; }
    static Bytes bytes() {
        // 0x01020304 lands at offset 4 as 04 03 02 01, and -1 at offset 12 as four FF bytes.
        return image(20,
                     {{0, {2, 0, 3, 0, 4, 3, 2, 1, 1, 0}}, {12, {0xFF, 0xFF, 0xFF, 0xFF, 2, 0}}});
    }
    static std::vector<Range> meaningless() { return {{10, 12}, {18, 20}}; }
};

template <>
struct Layout<TABSENCE> {
    static TABSENCE sample() { return {1, 12, 2015, 0x01020304, 2}; }
    static Bytes bytes() {
        // 2015 = 0x07DF, stored as DF 07 at offset 4.
        return image(16, {{0, {1, 0, 12, 0, 0xDF, 0x07}}, {8, {4, 3, 2, 1, 2, 0}}});
    }
    static std::vector<Range> meaningless() { return {{6, 8}, {14, 16}}; }
};

template <>
struct Layout<TIMPORT> {
    static TIMPORT sample() { return {"1.2.2015 3:4:5", "a", "", 0x01020304}; }
    static Bytes bytes() {
        return image(
            68, {{0, {14, '1', '.', '2', '.', '2', '0', '1', '5', ' ', '3', ':', '4', ':', '5'}},
                 {21, {1, 'a'}},
                 {42, {0}},
                 {64, {4, 3, 2, 1}}});
    }
    // Three strings start at 0, 21 and 42. The empty one is just a zero length byte, so its whole
    // text area counts as meaningless.
    static std::vector<Range> meaningless() { return {{15, 21}, {23, 42}, {43, 64}}; }
};

template <typename T>
class RecordLayout : public testing::Test {};
using RecordTypes = testing::Types<TZAM, TSVATEK, TNORMA, TPRUCHODY, TSEANCE, TABSENCE, TIMPORT>;
TYPED_TEST_SUITE(RecordLayout, RecordTypes);

TYPED_TEST(RecordLayout, EncodesToTheExactLittleEndianImageWithZeroPads) {
    using T = TypeParam;
    // Catches a Layout table whose size disagrees with T::size before the bytes are compared.
    ASSERT_EQ(Layout<T>::bytes().size(), T::size);
    // Start from garbage so that a byte the encoder forgets to write shows up.
    Bytes out(T::size, 0xAA);
    Layout<T>::sample().encode(out.data());
    EXPECT_EQ(out, Layout<T>::bytes());
}

TYPED_TEST(RecordLayout, DecodesTheImageIgnoringGarbageInMeaninglessBytes) {
    using T = TypeParam;
    Bytes in = Layout<T>::bytes();
    EXPECT_EQ(T::decode(in.data()), Layout<T>::sample());
    for (const Range& r : Layout<T>::meaningless()) {
        // Each scrambled byte gets a value that depends on its position, wrapping past 0xFF, so a
        // decoder that reads any pad byte yields a different record.
        for (std::size_t i = r.from; i < r.to; ++i) in[i] = static_cast<uint8_t>(0xC3 + i);
    }
    EXPECT_EQ(T::decode(in.data()), Layout<T>::sample());
}

TEST(ShortString, LongTextIsCutByBytesEvenInsideATwoByteLetter) {
    // 29 ASCII letters and "č" (0xC4 0x8D): the cut falls between its two bytes.
    const std::string name = std::string(29, 'a') + "\xC4\x8D" + "tail";
    Bytes out(TZAM::size, 0xAA);
    TZAM{name, 1, ""}.encode(out.data());
    EXPECT_EQ(out[0], 30);
    EXPECT_EQ(out[30], 0xC4);
    EXPECT_EQ(out[31], 0);  // the pad after the string, not the letter's second byte
    const std::string kept = std::string(29, 'a') + "\xC4";
    EXPECT_EQ(TZAM::decode(out.data()).JMENO, kept);
    // cut_bytes applies the same byte limit outside encoding and returns shorter text unchanged.
    EXPECT_EQ(store::cut_bytes(name, 30), kept);
    EXPECT_EQ(store::cut_bytes("short", 30), "short");
}

TEST(ShortString, LengthByteAboveCapacityTakesTheCapacityOnly) {
    Bytes in(TSVATEK::size, 0);
    // The length byte says 200, but the field holds only 30 bytes (13..42), so decode takes
    // exactly those.
    in[12] = 200;
    for (std::size_t i = 13; i < 43; ++i) in[i] = 'x';
    in[43] = 'P';  // the pad byte must not leak into the text
    EXPECT_EQ(TSVATEK::decode(in.data()).NAZEV, std::string(30, 'x'));
}

TEST(ShortString, CapacityFullTextKeepsEveryByte) {
    // "Den upálení mistra Jana Husa" fills exactly 30 bytes.
    const std::string name = "Den upálení mistra Jana Husa";
    // The check counts UTF-8 bytes, not letters, so the text fills the 30-byte field exactly.
    ASSERT_EQ(name.size(), 30u);
    Bytes out(TSVATEK::size, 0);
    TSVATEK{6, 7, 0, name}.encode(out.data());
    EXPECT_EQ(out[12], 30);
    EXPECT_EQ(TSVATEK::decode(out.data()).NAZEV, name);
}

}  // namespace
