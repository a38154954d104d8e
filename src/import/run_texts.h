#pragma once
// The texts and numbers an import run shows and records.
#include <cstdint>
#include <string>

#include "ui/clock.h"

namespace import {

struct RunCounts {
    int32_t POC = 0;        // lines read
    int32_t CHYBA = 0;      // erroneous lines
    int32_t DUPLICIT = 0;   // duplicates skipped
    int32_t NEZNAMYCH = 0;  // lines of unknown employees
};

// The summary shown at the end of a run.
std::string summary_text(const RunCounts& c);
// The history time stamp: d.m.yyyy h:m:s, no leading zeros.
std::string history_time_stamp(const ui::DateTime& t);
// The progress bar during the second read-through: poc × (100 / maxpoc),
// rounded to the nearest integer, halves to even, within 0..100.
int progress_position(int32_t poc, int32_t maxpoc);
// The content of "terminal.def" naming a terminal-type button.
std::string terminal_def_text(std::string_view button);

}  // namespace import
