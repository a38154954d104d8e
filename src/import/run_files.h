#pragma once
// The files one import run writes: the pass, session and absence files, kept
// in one set of record images, and the employee file, rewritten from the table.
//
// By default every change reaches its file at once. The run instead gathers
// its changes between the points where pending events run and writes them
// together, one write per file, before events run and at its end. Each such
// batch is on disk whole or not at all: before it writes anything, the journal
// (store/journal.h) records what its files held, and the journal goes only
// once the batch is on the device. A failed write rolls the same journal back
// (revert), so the run can write the lines since then again, one change at a
// time, with the journal still covering them.
#include <optional>

#include "import/absence_file.h"
#include "import/pass_files.h"
#include "import/session_files.h"
#include "store/journal.h"
#include "store/record_image.h"
#include "store/state.h"

namespace import {

class RunFiles {
    store::RecordImages images_;  // before its users below

  public:
    PassFiles passes{images_};
    SessionFiles sessions{images_};
    AbsenceFile absences{images_};

    ~RunFiles();
    void set_write_through(bool on) { images_.set_write_through(on); }
    bool write_through() const { return images_.write_through(); }

    // The employee file is to hold the table (placeholder slots left out):
    // rewritten at once, or at the next flush.
    void schedule_employee_rewrite(const store::State& state);

    // Every gathered change to the files, as one batch under the journal.
    void flush();
    // After a failed flush: the files as they were at the last flush. The
    // journal stays on disk while the lines are written again, and goes at
    // the next flush or at settle(). False when the files could not be put
    // back: the journal then stays for the next start.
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
    // At the end of a run that failed: what was written stays written, so a
    // journal still on disk goes once the files are on the device. Failures
    // are not reported; a journal that could not go is rolled back at the next
    // start.
    void settle() noexcept;

  private:
    store::Journal batch_journal() const;
    void write_employees();

    const store::State* employees_ = nullptr;  // the table to write at the next flush
    std::optional<store::Journal> batch_;      // the journal of the flush under way
    bool journal_written_ = false;             // a journal is on disk, maybe not whole
    bool keep_journal_ = false;                // a rollback failed: the next start needs it
};

}  // namespace import
