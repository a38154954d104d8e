#pragma once
// The evaluation over the files of the working directory: the absence file
// (which must exist), the employee's session file of the year (a missing one
// holds no sessions), the two marker files, and the master tables in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "evaluation/evaluation.h"
#include "store/patterns.h"
#include "store/state.h"

namespace evaluation {

// The session records of one file, read afresh for every day that asks, as the
// statement always has: nothing is cached between days. A missing file holds
// no sessions.
class SessionFileReader {
  public:
    explicit SessionFileReader(std::string name) : name_(std::move(name)) {}
    const std::vector<store::TSEANCE>& read() {
        records_ = store::read_all_or_empty<store::TSEANCE>(name_);
        return records_;
    }
    // A source for the evaluation's days; it reads through this reader.
    SessionSource source() {
        return [this]() -> const std::vector<store::TSEANCE>& { return read(); };
    }

  private:
    std::string name_;
    std::vector<store::TSEANCE> records_;
};

// Evaluates one employee's month into `sink`, updating state.totals. Any file
// failure propagates: before the first day when the absence file cannot be
// read, else at the day whose sessions could not be read.
void run_evaluation(int32_t oscis, uint16_t mes, uint16_t rok, const Date& today,
                    store::State& state, Sink& sink);

}  // namespace evaluation
