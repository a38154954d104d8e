#pragma once
// Storing passes in the monthly pass files with their duplicate tests. Each
// month's file is kept in the run's record images with an index by day and
// personal number, so a duplicate test looks at a handful of passes however
// large the month has grown.
#include <cstdint>

#include "store/record_image.h"
#include "store/records.h"

namespace import {

class PassFiles {
  public:
    explicit PassFiles(store::RecordImages& images) : images_(images) {}

    // A terminal pass is a duplicate of a stored pass of the same day and personal
    // number at the same second or, with the window on, up to 59 seconds before
    // it; the code is not compared. Returns true when the pass was stored.
    bool store_terminal(const store::TPRUCHODY& pass, int month, int year, bool window);
    // An exchange-file pass is a duplicate only when all four fields are equal.
    bool store_exchange(const store::TPRUCHODY& pass, int month, int year);

  private:
    class Index;
    // The month's file (created empty when missing) and its index.
    Index& month(int month, int year);

    store::RecordImages& images_;
    // The month last used, while the images keep it: a log runs month by month.
    struct Last {
        uint64_t key = 0;
        uint64_t generation = 0;
        store::RecordImage* file = nullptr;
        Index* index = nullptr;
    } last_;
};

}  // namespace import
