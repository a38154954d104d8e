#pragma once
// Storing passes in the monthly pass files with their duplicate tests. Each
// month's file is read once per run and indexed by day and personal number;
// every stored pass is appended to the file at once.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/file_image.h"
#include "store/records.h"

namespace import {

class PassFiles {
  public:
    // A terminal pass is a duplicate of a stored pass of the same day and personal
    // number at the same second or, with the window on, up to 59 seconds before
    // it; the code is not compared. Returns true when the pass was stored.
    bool store_terminal(const store::TPRUCHODY& pass, int month, int year, bool window);
    // An exchange-file pass is a duplicate only when all four fields are equal.
    bool store_exchange(const store::TPRUCHODY& pass, int month, int year);

    // Called after pending events ran: forgets the months whose files others
    // may have written.
    void after_events(const ChangedFiles& changed);
    // Closes every file before other handlers may run.
    void close_files();

  private:
    struct Stored {
        int32_t cas;
        uint16_t kodkl;
    };
    struct Month {
        explicit Month(std::string name) : file(std::move(name), store::TPRUCHODY::size) {}
        FileImage file;
        // Day and personal number -> the stored passes, ordered by time.
        std::unordered_map<uint32_t, std::vector<Stored>> passes;
        bool used = false;
    };

    Month& month(int month, int year);
    void append(Month& m, const store::TPRUCHODY& pass);

    std::unordered_map<uint64_t, std::unique_ptr<Month>> months_;
};

}  // namespace import
