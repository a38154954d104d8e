#pragma once
// The bytes a file of these records holds, for building fixtures and comparing
// files byte for byte.
#include <cstdint>
#include <vector>

namespace testing_support {

template <typename T>
std::vector<uint8_t> bytes_of(const std::vector<T>& records) {
    std::vector<uint8_t> out(records.size() * T::size);
    for (std::size_t i = 0; i < records.size(); ++i) records[i].encode(out.data() + i * T::size);
    return out;
}

}  // namespace testing_support
