#pragma once
// The record files one import run writes, each read once and kept in step.
#include "import/absence_file.h"
#include "import/pass_files.h"
#include "import/session_files.h"

namespace import {

struct RunFiles {
    PassFiles passes;
    SessionFiles sessions;
    AbsenceFile absences;

    // After pending events ran, other handlers may have written any of them.
    void sync() {
        passes.sync();
        sessions.sync();
        absences.sync();
    }
};

}  // namespace import
