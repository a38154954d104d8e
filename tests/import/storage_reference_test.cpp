// The indexed pass storage and pairing against a plain implementation that
// scans every file from its start for every pass: random runs must write the
// same bytes and find the same duplicates, also when other handlers rewrite
// files between lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

#include "import/run_files.h"
#include "store/files.h"
#include "store/patterns.h"
#include "support/temp_dir.h"

namespace {

using store::TPRUCHODY;
using store::TSEANCE;

struct Pass {
    TPRUCHODY p;
    int month, year, hour, minute;
    bool window;
};

// The storage and pairing read literally: every search a scan from the start.
class PlainStorage {
  public:
    bool store(const Pass& x) {
        const std::string name = store::pass_file_name(x.month, x.year);
        if (!store::exists(name)) {
            store::create_with<TPRUCHODY>(name, {x.p});
            return true;
        }
        for (const TPRUCHODY& r : store::read_all<TPRUCHODY>(name)) {
            const bool near = x.window && r.CAS <= x.p.CAS && x.p.CAS < r.CAS + 60;
            if (r.DEN == x.p.DEN && r.OSCIS == x.p.OSCIS && (r.CAS == x.p.CAS || near))
                return false;
        }
        store::append(name, x.p);
        return true;
    }

    void pair(const Pass& x, bool night) {
        const std::string name = store::session_file_name(x.p.OSCIS, x.year);
        store::ensure_exists(name);
        const int32_t t = x.hour * 60 + x.minute;
        const int day = x.p.DEN, month = x.month;
        if (store::update_in_place<TSEANCE>(
                name,
                [&](TSEANCE& s) {
                    if (s.DEN != day || s.MES != month || s.CASOD != 0 || s.CASPR > t) return false;
                    s.CASOD = t;
                    s.KODOD = x.p.KODKL;
                    return true;
                },
                true)) {
            return;
        }
        int pd = 0, pm = 0;
        if (night && import::previous_day(day, month, x.year, pd, pm) &&
            store::update_in_place<TSEANCE>(
                name,
                [&](TSEANCE& s) {
                    if (s.DEN != pd || s.MES != pm || s.CASOD != 0) return false;
                    s.CASOD = 1439;
                    s.KODOD = 0;
                    return true;
                },
                true)) {
            store::append(name, TSEANCE{uint16_t(day), uint16_t(month), 1, 0, t, x.p.KODKL});
            return;
        }
        store::append(name, TSEANCE{uint16_t(day), uint16_t(month), t, x.p.KODKL, 0, 0});
    }
};

std::vector<Pass> random_passes(std::mt19937& rng, int count) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Pass> out;
    for (int i = 0; i < count; ++i) {
        Pass x;
        const int when = pick(0, 3);  // 29 Feb, 1 Mar, 2 Mar, 1 Jan
        const int days[] = {29, 1, 2, 1}, months[] = {2, 3, 3, 1};
        x.month = months[when];
        x.year = 2024;
        x.hour = pick(0, 3) == 0 ? 0 : pick(22, 23);
        x.minute = pick(0, 5);  // close together: duplicates and windows meet
        x.p = {uint16_t(days[when]), uint16_t(pick(0, 3)),
               int32_t(x.hour * 3600 + x.minute * 60 + pick(0, 59)), uint16_t(pick(0, 2))};
        x.window = pick(0, 1) == 1;
        out.push_back(x);
    }
    return out;
}

// What another handler does between lines: re-marks the passes of employee 2
// as a deleted employee's and frees his first session.
void others_write() {
    for (const std::string& name : store::search_pass_files()) {
        store::update_in_place<TPRUCHODY>(
            name,
            [](TPRUCHODY& p) {
                if (p.OSCIS != 2) return false;
                p.KODKL = 2;
                p.OSCIS = 65535;
                return true;
            },
            false);
    }
    if (store::exists("se2r2024")) {
        store::update_in_place<TSEANCE>(
            "se2r2024",
            [](TSEANCE& s) {
                s = TSEANCE{};
                return true;
            },
            true);
    }
}

std::map<std::string, std::vector<uint8_t>> all_files() {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        out[name] = testing_support::read_bytes(name);
    }
    return out;
}

// A session file already holding open sessions, closed ones and a free slot.
void seed() {
    store::create_with<TSEANCE>("se1r2024", {{28, 2, 1300, 1, 0, 0},
                                             {},
                                             {29, 2, 1330, 0, 0, 0},
                                             {1, 3, 1400, 0, 1410, 2},
                                             {1, 3, 1380, 0, 0, 0}});
}

TEST(StorageReference, IndexedRunsWriteWhatPlainScansWrite) {
    for (unsigned seed_no = 1; seed_no <= 12; ++seed_no) {
        SCOPED_TRACE(seed_no);
        std::mt19937 rng(seed_no);
        const std::vector<Pass> passes = random_passes(rng, 400);
        const bool night = seed_no % 2 == 0;
        const int every = 7 + static_cast<int>(seed_no);  // lines between event points

        std::vector<bool> plain_stored, indexed_stored;
        std::map<std::string, std::vector<uint8_t>> plain_files, indexed_files;
        {
            testing_support::TempDir dir;
            seed();
            PlainStorage plain;
            for (std::size_t i = 0; i < passes.size(); ++i) {
                if (i % every == 0 && i > 0) others_write();
                plain_stored.push_back(plain.store(passes[i]));
                if (plain_stored.back() && passes[i].p.OSCIS > 0) plain.pair(passes[i], night);
            }
            plain_files = all_files();
        }
        {
            testing_support::TempDir dir;
            seed();
            import::RunFiles files;
            for (std::size_t i = 0; i < passes.size(); ++i) {
                const Pass& x = passes[i];
                if (i % every == 0 && i > 0) {
                    files.before_events();
                    others_write();
                    files.after_events();
                }
                indexed_stored.push_back(
                    files.passes.store_terminal(x.p, x.month, x.year, x.window));
                if (indexed_stored.back() && x.p.OSCIS > 0) {
                    files.sessions.pair(x.p.OSCIS, x.p.DEN, x.month, x.year, x.hour * 60 + x.minute,
                                        x.p.KODKL, night);
                }
            }
            indexed_files = all_files();
        }
        EXPECT_EQ(indexed_stored, plain_stored);
        EXPECT_EQ(indexed_files, plain_files);
    }
}

}  // namespace
