#pragma once
// The indexes the import keeps of its files: a small open-addressing hash map
// (one allocation per table, no node per entry) and record numbers linked into
// groups, in file order, so an index costs a few bytes a record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace import {

// Keys are below 2^64 - 1 (that value marks a free slot); a key and its value
// share a slot, so a lookup reads one place.
template <typename V>
class FlatMap {
  public:
    // The value of `key`, value-initialised when the key is new.
    V& operator[](uint64_t key) {
        if ((count_ + 1) * 4 > slots_.size() * 3) grow();
        Slot& s = slots_[slot_of(key)];
        if (s.key == FREE) {
            s.key = key;
            s.value = V{};
            ++count_;
        }
        return s.value;
    }
    const V* find(uint64_t key) const {
        if (slots_.empty()) return nullptr;
        const Slot& s = slots_[slot_of(key)];
        return s.key == FREE ? nullptr : &s.value;
    }
    std::size_t memory() const { return slots_.capacity() * sizeof(Slot); }
    void clear() {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        count_ = 0;
    }

  private:
    static constexpr uint64_t FREE = ~uint64_t{0};
    struct Slot {
        uint64_t key = FREE;
        V value{};
    };

    std::size_t slot_of(uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        // Fibonacci hashing: the top bits of the product depend on every bit of the key.
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
        while (slots_[at].key != FREE && slots_[at].key != key) at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        bits_ = old.empty() ? 4 : bits_ + 1;
        slots_.assign(std::size_t{1} << bits_, Slot{});
        for (const Slot& s : old) {
            if (s.key != FREE) slots_[slot_of(s.key)] = s;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    int bits_ = 0;  // the table holds 2^bits_ slots
};

struct NoValue {};

// The head and tail of one group of record numbers.
struct Chain {
    int32_t head = -1, tail = -1;
};

// Record numbers linked into groups (chains), each group in file order. Beside
// each record a small value of its own may be kept (a field its users test),
// next to the link to the group's next record, so walking a group reads one
// array. Which chain a record joins is its user's business.
template <typename Value = NoValue>
class ChainLinks {
  public:
    void reserve(std::size_t records) { links_.reserve(records); }
    // Adds record k, the next record of the file, to chain c.
    void add(Chain& c, int32_t k, Value value) {
        links_.push_back({-1, value});
        if (c.tail >= 0) {
            links_[static_cast<std::size_t>(c.tail)].next = k;
        } else {
            c.head = k;
        }
        c.tail = k;
    }
    // Calls f(k) (or f(k, value) where records keep a value) for the records
    // of chain c (none without one) in file order until it returns true.
    template <typename F>
    bool any(const Chain* c, F f) const {
        for (int32_t k = c ? c->head : -1; k >= 0;) {
            const Link& link = links_[static_cast<std::size_t>(k)];
            if constexpr (std::is_empty_v<Value>) {
                if (f(k)) return true;
            } else {
                if (f(k, link.value)) return true;
            }
            k = link.next;
        }
        return false;
    }
    std::size_t memory() const { return links_.capacity() * sizeof(Link); }

  private:
    struct Link {
        int32_t next;  // the next record of the same chain, -1 at the end
        [[no_unique_address]] Value value;
    };
    std::vector<Link> links_;
};

// Record numbers grouped by key, each group in file order.
template <typename Value = NoValue>
class RecordChains {
  public:
    void reserve(std::size_t records) { links_.reserve(records); }
    // Adds record k, the next record of the file.
    void add(uint64_t key, int32_t k, Value value = {}) { links_.add(chains_[key], k, value); }
    // Calls f for the records of `key` in file order until it returns true
    // (see ChainLinks::any).
    template <typename F>
    bool any(uint64_t key, F f) const {
        return links_.any(chains_.find(key), f);
    }
    std::size_t memory() const { return chains_.memory() + links_.memory(); }

  private:
    FlatMap<Chain> chains_;
    ChainLinks<Value> links_;
};

}  // namespace import
