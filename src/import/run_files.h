#pragma once
// The files one import run writes: the pass, session and absence files, kept
// in one set of record images, and the employee file, rewritten from the table.
//
// By default every change reaches its file at once. The run instead gathers
// its changes between the points where pending events run and writes them
// together, one write per file, before events run and at its end; a failed
// write puts the files back as they were at the last flush (revert), so the run
// can write the lines since then again, one change at a time.
#include "import/absence_file.h"
#include "import/pass_files.h"
#include "import/session_files.h"
#include "store/record_image.h"
#include "store/state.h"

namespace import {

class RunFiles {
    store::RecordImages images_;  // before its users below

  public:
    PassFiles passes{images_};
    SessionFiles sessions{images_};
    AbsenceFile absences{images_};

    void set_write_through(bool on) { images_.set_write_through(on); }
    bool write_through() const { return images_.write_through(); }

    // The employee file is to hold the table (placeholder slots left out):
    // rewritten at once, or at the next flush.
    void schedule_employee_rewrite(const store::State& state);

    // Every gathered change to the files. A rewrite of the employee file made
    // where events run is not synced to the device; the last flush of a run
    // (`last`) syncs it.
    void flush(bool last = false);
    // After a failed flush: the files as they were at the last flush.
    bool revert();
    // Whether any change waits for the next flush: without one, the files on
    // disk are as they were at the last flush.
    bool pending() const { return images_.pending() || employees_; }

    // Around the points where other handlers may run (after a flush): before,
    // the images are trimmed to their budgets; after, every file someone else
    // wrote meanwhile is read anew when next used.
    void before_events() { images_.before_events(); }
    void after_events() { images_.after_events(); }
    // At the end of the run: flushes and closes every file.
    void close();

  private:
    void write_employees(bool sync);

    const store::State* employees_ = nullptr;  // the table to write at the next flush
    bool unsynced_employees_ = false;          // the last rewrite is not on the device yet
};

}  // namespace import
