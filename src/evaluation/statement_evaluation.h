#pragma once
// The evaluation over the files of the working directory: the absence file
// (which must exist), the employee's session file of the year (a missing one
// holds no sessions), the two marker files, and the master tables in memory.
#include <cstdint>

#include "evaluation/evaluation.h"
#include "store/state.h"

namespace evaluation {

// Evaluates one employee's month into `sink`, updating state.totals. Any file
// failure propagates: before the first day when the absence file cannot be
// read, else at the day whose sessions could not be read.
void run_evaluation(int32_t oscis, uint16_t mes, uint16_t rok, const Date& today,
                    store::State& state, Sink& sink);

}  // namespace evaluation
