#pragma once
// One import run behind "Spustit import": reads a terminal log or an exchange
// file line by line into the data files, echoes it in the memo, shows the
// summary and records the run in the import history.
#include <string>
#include <string_view>

#include "forms/context.h"
#include "import/import_controls.h"
#include "import/run_files.h"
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
    int32_t count_lines(std::string_view text);
    void read_lines(std::string_view text, int32_t maxpoc);
    void read_line(std::string_view line);
    void read_terminal_line(std::string_view line, TerminalType type);
    void finish();
    // Lets other handlers run; they may write any of the run's files.
    void let_events_run();

    forms::Context& ctx_;
    ImportControls& c_;
    RunFiles files_;
    RunCounts counts_;
    bool night_work_ = false;
    std::string first_ = "nenalezen";
    std::string last_ = "nenalezen";
};

}  // namespace import
