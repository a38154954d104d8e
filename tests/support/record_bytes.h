#pragma once
// The bytes a file of these records holds, for building fixtures and comparing
// files byte for byte.
#include <cstdint>
#include <vector>

#include "support/record_printers.h"

namespace testing_support {

template <typename T>
std::vector<uint8_t> bytes_of(const std::vector<T>& records) {
    std::vector<uint8_t> out(records.size() * T::size);
    for (std::size_t i = 0; i < records.size(); ++i) records[i].encode(out.data() + i * T::size);
    return out;
}

// Little-endian numbers appended to bytes written by hand, as a record file
// holds them, apart from the records' own encoders.
inline void put16(std::vector<uint8_t>& b, unsigned v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void put32(std::vector<uint8_t>& b, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>((u >> (8 * k)) & 0xFF));
}

}  // namespace testing_support
