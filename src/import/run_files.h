#pragma once
// The record files one import run writes, each read once and kept in step.
#include "import/absence_file.h"
#include "import/directory_watch.h"
#include "import/pass_files.h"
#include "import/session_files.h"

namespace import {

class RunFiles {
  public:
    PassFiles passes;
    SessionFiles sessions;
    AbsenceFile absences;

    // Around the points where other handlers may run: before, every file is
    // closed and the directory watched; after, every file someone else touched
    // is read anew.
    void before_events() {
        passes.close_files();
        sessions.close_files();
        absences.close_files();
        watch_.start();
    }
    void after_events() {
        const DirectoryWatch::Changes c = watch_.stop();
        ChangedFiles changed;
        changed.all = c.all;
        changed.names.insert(c.names.begin(), c.names.end());
        passes.after_events(changed);
        sessions.after_events(changed);
        absences.after_events(changed);
    }

  private:
    DirectoryWatch watch_;
};

}  // namespace import
