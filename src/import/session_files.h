#pragma once
// Pairing passes into the employees' session files, and storing the sessions
// of an exchange file. Each session file is kept in the run's record images
// with an index by day; every change is made in place or at the file's end.
#include <cstdint>

#include "import/record_chains.h"
#include "store/record_image.h"
#include "store/records.h"

namespace import {

// The day before `day`.`month` in `year` (February has 29 days in every year
// divisible by 4); false when that day lies in the year before.
bool previous_day(int day, int month, int year, int& prev_day, int& prev_month);

class SessionFiles {
  public:
    explicit SessionFiles(store::RecordImages& images) : images_(images) {}

    // Pairs a stored pass of a known employee at minute `t` of its day: it closes
    // the first open session of the day that began no later than t; or else,
    // with night work, the previous day's first open session at 23:59 (on
    // 1 January in last year's file, which is never created for it) and adds
    // the part from 00:01 to t; or else it opens a new session.
    void pair(int oscis, int day, int month, int year, int32_t t, uint16_t code, bool night_work);
    // Appends an exchange-file session unless a record with all six fields
    // equal is stored. Returns true when it was stored.
    bool store_exchange(int64_t oscis, int year, const store::TSEANCE& session);

  private:
    class Index;
    // The employee's file of the year (created empty when missing) and its index.
    Index& file(int64_t oscis, int year);
    // The same, or null for a missing file when it is not to be created.
    Index* file(int64_t oscis, int year, bool create_missing);
    bool close_previous_night(int oscis, int day, int month, int year);
    // Forgets the files found so far once the images forgot any file.
    void forget_known_if_stale();

    store::RecordImages& images_;
    // The files found so far, while the images keep them.
    struct Known {
        store::RecordImage* file = nullptr;
        Index* index = nullptr;
    };
    FlatMap<Known> known_;
    uint64_t known_generation_ = 0;
};

}  // namespace import
