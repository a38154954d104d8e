#pragma once
// The indexes the import keeps of its files: a small open-addressing hash map
// (one allocation per table, no node per entry) and, on it, the record numbers
// of a file grouped by a key, so an index costs a few bytes a record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace import {

template <typename V>
class FlatMap {
  public:
    // The value of `key`, value-initialised when the key is new.
    V& operator[](uint64_t key) {
        if ((count_ + 1) * 4 > keys_.size() * 3) grow();
        std::size_t at = slot_of(key);
        if (!used_[at]) {
            used_[at] = 1;
            keys_[at] = key;
            values_[at] = V{};
            ++count_;
        }
        return values_[at];
    }
    const V* find(uint64_t key) const {
        if (keys_.empty()) return nullptr;
        const std::size_t at = slot_of(key);
        return used_[at] ? &values_[at] : nullptr;
    }
    std::size_t memory() const {
        return keys_.capacity() * sizeof(uint64_t) + values_.capacity() * sizeof(V) +
               used_.capacity();
    }
    void clear() {
        std::fill(used_.begin(), used_.end(), 0);
        count_ = 0;
    }

  private:
    std::size_t slot_of(uint64_t key) const {
        const std::size_t mask = keys_.size() - 1;
        // Fibonacci hashing: the top bits of the product depend on every bit of the key.
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
        while (used_[at] && keys_[at] != key) at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<uint64_t> keys = std::move(keys_);
        std::vector<V> values = std::move(values_);
        std::vector<uint8_t> used = std::move(used_);
        bits_ = keys.empty() ? 4 : bits_ + 1;
        const std::size_t size = std::size_t{1} << bits_;
        keys_.assign(size, 0);
        values_.assign(size, V{});
        used_.assign(size, 0);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!used[i]) continue;
            const std::size_t at = slot_of(keys[i]);
            used_[at] = 1;
            keys_[at] = keys[i];
            values_[at] = values[i];
        }
    }

    std::vector<uint64_t> keys_;
    std::vector<V> values_;
    std::vector<uint8_t> used_;
    std::size_t count_ = 0;
    int bits_ = 0;  // the table holds 2^bits_ slots
};

// Record numbers grouped by key, each group in file order.
class RecordChains {
  public:
    // Adds record k, the next record of the file.
    void add(uint64_t key, int32_t k) {
        next_.push_back(-1);
        Chain& c = chains_[key];
        if (c.tail >= 0) {
            next_[static_cast<std::size_t>(c.tail)] = k;
        } else {
            c.head = k;
        }
        c.tail = k;
    }
    // Calls f(k) for the records of `key` in file order until it returns true.
    template <typename F>
    bool any(uint64_t key, F f) const {
        const Chain* c = chains_.find(key);
        for (int32_t k = c ? c->head : -1; k >= 0; k = next_[static_cast<std::size_t>(k)]) {
            if (f(k)) return true;
        }
        return false;
    }
    std::size_t memory() const { return chains_.memory() + next_.capacity() * sizeof(int32_t); }

  private:
    struct Chain {
        int32_t head = -1, tail = -1;
    };
    FlatMap<Chain> chains_;
    std::vector<int32_t> next_;  // the next record of the same key, -1 at the end
};

}  // namespace import
