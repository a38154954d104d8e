/*
 * Gathers one employee's month input from the working directory and the shared state, then runs
 * the evaluation into a sink. The absence file is read whole up front. The session file is read
 * through a small reader that the evaluation calls per day, and each call reads the file again.
 * state.totals is handed to the evaluation to update.
 */
#include "evaluation/statement_evaluation.h"

#include <vector>

#include "store/files.h"
#include "store/patterns.h"

namespace evaluation {

namespace {

// Reads the session file afresh for every day that asks, as the statement
// always has: nothing is cached between days.
class SessionFileReader {
  public:
    explicit SessionFileReader(std::string name) : name_(std::move(name)) {}
    // Each call replaces records_, so the returned reference reflects the file as it is at that
    // call; a missing file gives an empty list.
    const std::vector<store::TSEANCE>& read() {
        if (store::exists(name_)) {
            records_ = store::read_all<store::TSEANCE>(name_);
        } else {
            records_.clear();
        }
        return records_;
    }

  private:
    std::string name_;
    std::vector<store::TSEANCE> records_;
};

}  // namespace

void run_evaluation(int32_t oscis, uint16_t mes, uint16_t rok, const Date& today,
                    store::State& state, Sink& sink) {
    Input in;
    in.OSCIS = oscis;
    in.MES = mes;
    in.ROK = rok;
    in.NORMA = state.NORMA;
    in.SVATEK = state.SVATEK;
    // The options are just whether each marker file exists.
    in.options.DISPRES = store::exists(store::FDISPRES);
    in.options.NOCNIEN = store::exists(store::FNOCNI);
    in.today = today;
    in.absences = store::read_all<store::TABSENCE>(store::FABSENCE);
    SessionFileReader reader(store::session_file_name(oscis, rok));
    // The lambda holds the reader by reference; it stays valid because the reader outlives the
    // evaluate call.
    evaluate(
        in, [&reader]() -> const std::vector<store::TSEANCE>& { return reader.read(); },
        state.totals, sink);
}

}  // namespace evaluation
