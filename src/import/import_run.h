#pragma once
// One import run behind "Spustit import": reads a terminal log or an exchange
// file line by line into the data files, echoes it in the memo, shows the
// summary and records the run in the import history.
//
// Between two points where other handlers run nothing but the run touches its
// files, so it gathers the changes of its lines and writes them together, one
// write per file, right before other handlers run (at least every 50,000
// lines) and at its end, as one batch under the journal: should the program
// die meanwhile, the next start puts the files back as they were before the
// batch. Should that write fail, the files go back to the last such point and
// the lines since are handled again, each change written at once: what is
// left on disk, and shown, is what a run writing every change at once would
// have left.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "forms/context.h"
#include "import/field_split.h"
#include "import/import_controls.h"
#include "import/run_files.h"
#include "import/run_mark.h"
#include "import/run_texts.h"

namespace import {

class ImportRun {
  public:
    ImportRun(forms::Context& ctx, ImportControls& controls) : ctx_(ctx), c_(controls) {}
    // The whole run; an I/O failure ends it with store::IoError, keeping what
    // was written before.
    void execute();

  private:
    void begin();
    void write_terminal_type();
    int32_t count_lines(const std::string& name);
    void read_lines(const std::string& name);
    void at_event_point();
    void cut_memo();
    LineSettings line_settings() const;
    // A line read from the file for the first time: kept beside the mark,
    // then imported.
    void take_line(const KeptLine& line);
    // Imports one line, first read or read again: counts and echoes it (as
    // `memo`), hands it to its reader (as `line`), moves the bar.
    void import_line(std::string_view memo, std::string_view line, const LineSettings& settings);
    // What a terminal log's line or an exchange file's line stores and counts.
    void store_terminal_line(std::string_view line, const LineSettings& settings);
    void store_exchange_line(std::string_view line);
    void finish();

    // Writes the gathered changes; on a failure writes the lines again.
    void flush_lines();
    // After a failure in the middle of the lines: the lines before it on disk.
    void keep_lines_so_far();
    // Puts the files back to the mark and imports the lines since then again,
    // writing each change at once; `failure` is raised when the files cannot
    // be put back.
    void write_lines_again(std::exception_ptr failure);
    void set_mark();
    void back_to_mark();

    forms::Context& ctx_;
    ImportControls& c_;
    RunFiles files_;
    RunCounts counts_;
    int32_t maxpoc_ = 0;
    bool night_work_ = false;
    std::string first_ = "nenalezen";
    std::string last_ = "nenalezen";
    RunMark mark_;
    // Lines handled since the files were last written and trimmed.
    std::size_t lines_since_write_ = 0;
};

}  // namespace import
