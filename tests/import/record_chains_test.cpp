// The import's indexes: the flat hash map must keep every key and value
// through its growth, also key 0 and keys that crowd one part of the table,
// and the chains must give each key's records in file order.
#include "import/record_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Keys as the indexes meet them (small numbers, 0 among them, packed day and
// month keys) and keys that differ only in their high bits, which the hash
// puts close together.
std::vector<uint64_t> mixed_keys(std::mt19937_64& rng) {
    std::vector<uint64_t> keys;
    for (uint64_t k = 0; k < 300; ++k) keys.push_back(k);
    for (uint64_t month = 1; month <= 12; ++month) {
        for (uint64_t day = 0; day <= 33; ++day) keys.push_back((month << 16) | day);
    }
    for (int shift = 20; shift < 64; ++shift) keys.push_back(uint64_t{1} << shift);
    for (uint64_t k = 1; k <= 200; ++k) keys.push_back(k << 40);
    keys.push_back(~uint64_t{0} - 1);
    for (int i = 0; i < 2000; ++i) keys.push_back(rng());
    std::shuffle(keys.begin(), keys.end(), rng);
    return keys;
}

TEST(FlatMap, KeepsEveryKeyAndValueAsItGrows) {
    std::mt19937_64 rng(7);
    const std::vector<uint64_t> keys = mixed_keys(rng);
    import::FlatMap<uint32_t> map;
    std::unordered_map<uint64_t, uint32_t> model;
    EXPECT_EQ(map.find(0), nullptr);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const uint64_t key = keys[i];
        const bool known = model.count(key) > 0;
        ASSERT_EQ(map.find(key) != nullptr, known) << key;
        uint32_t& v = map[key];
        ASSERT_EQ(v, known ? model[key] : 0u) << key;
        v += static_cast<uint32_t>(i + 1);
        model[key] += static_cast<uint32_t>(i + 1);
        // Now and then every key so far, and a few that are not there.
        if (i % 251 == 0 || i + 1 == keys.size()) {
            for (const auto& [k, value] : model) {
                const uint32_t* found = map.find(k);
                ASSERT_NE(found, nullptr) << k;
                EXPECT_EQ(*found, value) << k;
            }
            for (uint64_t absent : {uint64_t{1} << 19, uint64_t{301}, ~uint64_t{0} - 2}) {
                EXPECT_EQ(map.find(absent) != nullptr, model.count(absent) > 0) << absent;
            }
        }
    }
    // Cleared, the map holds nothing, and takes keys anew from zero.
    map.clear();
    for (const auto& [k, value] : model) ASSERT_EQ(map.find(k), nullptr) << k;
    EXPECT_EQ(map[keys[0]], 0u);
    map[keys[0]] = 5;
    EXPECT_EQ(*map.find(keys[0]), 5u);
    EXPECT_EQ(map.find(keys[1]), nullptr);
}

TEST(RecordChains, GiveEachKeysRecordsInFileOrderWithTheirValues) {
    std::mt19937_64 rng(11);
    const std::vector<uint64_t> keys = mixed_keys(rng);
    import::RecordChains<int32_t> chains;
    std::map<uint64_t, std::vector<std::pair<int32_t, int32_t>>> model;
    for (int32_t k = 0; k < 6000; ++k) {
        // Some keys get many records, most a few.
        const std::size_t pick = rng() % 4 == 0 ? rng() % 8 : rng() % keys.size();
        const int32_t value = static_cast<int32_t>(rng() % 1000) - 500;
        chains.add(keys[pick], k, value);
        model[keys[pick]].emplace_back(k, value);
    }
    for (const auto& [key, records] : model) {
        std::vector<std::pair<int32_t, int32_t>> seen;
        EXPECT_FALSE(chains.any(key, [&](int32_t k, int32_t value) {
            seen.emplace_back(k, value);
            return false;
        }));
        EXPECT_EQ(seen, records) << key;
        // The walk stops at the first record accepted.
        const int32_t wanted = records[records.size() / 2].first;
        int32_t calls = 0;
        EXPECT_TRUE(chains.any(key, [&](int32_t k, int32_t) {
            ++calls;
            return k == wanted;
        }));
        EXPECT_EQ(calls, static_cast<int32_t>(records.size() / 2 + 1)) << key;
    }
    EXPECT_FALSE(chains.any(~uint64_t{0} - 2, [](int32_t, int32_t) { return true; }));
}

}  // namespace
