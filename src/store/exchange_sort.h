#pragma once
// The exchange sort of the program's tables (the employees by name, a day's
// sessions by arrival): every pair i < j is compared in this order and swapped
// when the first is greater. It is not stable, and where equal keys end up is
// part of what the program shows and stores, so no other sort may stand in.
#include <cstddef>
#include <utility>
#include <vector>

namespace store {

template <typename T, typename Greater>
void exchange_sort(std::vector<T>& items, Greater greater) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (greater(items[i], items[j])) std::swap(items[i], items[j]);
        }
    }
}

}  // namespace store
