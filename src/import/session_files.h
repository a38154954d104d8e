#pragma once
// Pairing passes into the employees' session files, and storing the sessions
// of an exchange file. Each session file is read once per run and indexed by
// day; every change is written to the file at once, in place or at its end.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/file_image.h"
#include "store/records.h"

namespace import {

// The day before `day`.`month` in `year` (February has 29 days in every year
// divisible by 4); false when that day lies in the year before.
bool previous_day(int day, int month, int year, int& prev_day, int& prev_month);

class SessionFiles {
  public:
    // Pairs a stored pass of a known employee at minute `t` of its day: it closes
    // the first open session of the day that began no later than t; or else,
    // with night work, the previous day's first open session at 23:59 and adds
    // the part from 00:01 to t; or else it opens a new session.
    void pair(int oscis, int day, int month, int year, int32_t t, uint16_t code, bool night_work);
    // Appends an exchange-file session unless a record with all six fields
    // equal is stored. Returns true when it was stored.
    bool store_exchange(int64_t oscis, int year, const store::TSEANCE& session);

    // Called after pending events ran; see PassFiles::after_events.
    void after_events(const ChangedFiles& changed);
    // Closes every file before other handlers may run.
    void close_files();

  private:
    // The records of one day and month, in file order: a chain through `next`.
    struct Chain {
        int32_t head = -1, tail = -1;
    };
    struct File {
        explicit File(std::string name) : image(std::move(name), store::TSEANCE::size) {}
        FileImage image;
        std::vector<store::TSEANCE> records;
        std::vector<int32_t> next;  // next record of the same day, -1 at the end
        std::unordered_map<uint32_t, Chain> by_day;
        bool used = false;
        void index(int32_t k);
        // Record numbers of one day in file order, calling f until it returns true.
        template <typename F>
        bool find_in_day(int day, int month, F f) const;
    };

    File& file(int64_t oscis, int year);
    static void append(File& f, const store::TSEANCE& s);
    // Writes record k back in place with a new departure; every other byte stays
    // as it was read.
    static void close_session(File& f, int64_t k, int32_t casod, uint16_t kodod);

    std::unordered_map<uint64_t, std::unique_ptr<File>> files_;
};

}  // namespace import
