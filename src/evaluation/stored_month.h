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

// A day keeps at most this many of its sessions, the first in file order, so
// the day's exchange sort and its rows stay bounded whatever the file holds; a
// real day holds a handful.
inline constexpr std::size_t MAX_SESSIONS_OF_DAY = 1000;

// The session records of one month of a file, read record by record when the
// first day asks and kept for the rest of the run (nothing writes the file
// while a run goes on): at most MAX_SESSIONS_OF_DAY of each day, in file order.
// A missing file holds no sessions.
class SessionFileReader {
  public:
    SessionFileReader(std::string name, uint16_t mes) : name_(std::move(name)), mes_(mes) {}
    const std::vector<store::TSEANCE>& read();
    // A source for the evaluation's days; it reads through this reader.
    SessionSource source() {
        return [this]() -> const std::vector<store::TSEANCE>& { return read(); };
    }

  private:
    std::string name_;
    uint16_t mes_;
    bool read_ = false;
    std::vector<store::TSEANCE> records_;
};

// The whole-day absences of one employee and month as the absence map takes
// them: the last record of each day 1..31, read record by record, so the map
// is the one of the whole file while the file's size costs no memory. The
// absence file must exist.
std::vector<store::TABSENCE> absences_of(int32_t oscis, uint16_t mes, uint16_t rok);

// Evaluates one employee's month into `sink`, updating state.totals. Any file
// failure propagates: before the first day when the absence file cannot be
// read, else at the day whose sessions could not be read.
void run_evaluation(int32_t oscis, uint16_t mes, uint16_t rok, const Date& today,
                    store::State& state, Sink& sink);

}  // namespace evaluation
