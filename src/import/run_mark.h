#pragma once
// The mark of an import run: what the run had counted and shown at the last
// point where its files were whole on disk, and every line read since then
// with the settings it was read with. Should a later write fail, the run goes
// back to what the mark shows and reads those lines again (import_run.h).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "import/run_texts.h"
#include "import/terminal_type.h"

namespace import {

// How a line was to be read when it was first read: the terminal type and
// the duplicate box. A line read again is read the same way, though the
// controls may have changed since: the toolkit changes a control before
// the writing done ahead of its click's handler (which may fail), and the
// box, which has no handler, with no writing at all.
struct LineSettings {
    bool terminal = false;  // a terminal log of `type`, else an exchange file
    TerminalType type{};
    bool window = false;  // the duplicate test's window
};

class RunMark {
  public:
    // What the run had counted and shown at the mark.
    struct Shown {
        RunCounts counts;
        std::string first, last;
        std::vector<std::string> memo;
        int bar = 0;
        int employees = 0;  // the employee table's size
    };

    // Marks the run's present state; the lines kept so far are forgotten.
    void set(Shown shown);
    const Shown& shown() const { return shown_; }

    // Keeps a line read from the file after the mark: what the memo showed of
    // it and what its reader read (of a long line each a bounded part; for
    // most lines both are the same text, kept once).
    void keep(std::string_view memo, std::string_view read, const LineSettings& settings);

    // Hands every line kept since the mark to `read_again`, in file order,
    // with its place among them (from 0) and its settings.
    using ReadAgain = std::function<void(std::size_t place, std::string_view memo,
                                         std::string_view read, const LineSettings&)>;
    void for_each_line(const ReadAgain& read_again) const;

  private:
    Shown shown_;
    // The lines one after another: where the memo's text of each ends, where
    // its reader's text ends (the same place when both are one), and how it
    // was read.
    std::string text_;
    struct Ends {
        std::size_t memo, read;
    };
    std::vector<Ends> ends_;
    std::vector<LineSettings> settings_;
};

}  // namespace import
