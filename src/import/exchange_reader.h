#pragma once
// Reading the lines of an exchange file: employees, sessions, whole-day
// absences and passes separated by ";", laid out as store/exchange_layout.h says.
#include <string_view>

#include "import/run_files.h"
#include "store/exchange_layout.h"
#include "store/state.h"

namespace import {

class ExchangeReader {
  public:
    ExchangeReader(store::State& state, RunFiles& files) : state_(state), files_(files) {}

    // Handles one trimmed line and stores what it carries. Returns true when the
    // line is erroneous: a failed check, a duplicate, a refused employee, or a
    // line of none of the four kinds, which stores nothing either (a terminal
    // log read as an exchange file must not look imported). Empty lines and
    // comments are not erroneous.
    bool read_line(std::string_view line);

  private:
    class Fields;
    using Texts = store::exchange::FieldValues<std::string_view>;
    bool read_employee(const Texts& f);
    bool read_session(const Texts& f);
    bool read_absence(const Texts& f);
    bool read_pass(const Texts& f);

    store::State& state_;
    RunFiles& files_;
};

}  // namespace import
