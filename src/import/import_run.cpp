#include "import/import_run.h"

#include <algorithm>
#include <cstdint>

#include "base/texts.h"
#include "import/exchange_reader.h"
#include "import/history_grid.h"
#include "import/terminal_line.h"
#include "import/text_file.h"
#include "store/files.h"
#include "store/patterns.h"

namespace import {

namespace {

// The bar follows the counting read-through up to here, then waits.
constexpr int32_t COUNTING_BAR_LIMIT = 90;
// Events run, and the memo is cut back, every this many lines.
constexpr int32_t EVENT_INTERVAL = 200;
constexpr int COUNTED_PAUSE_MS = 200;
// Changes of at most this many lines wait in memory for a handler to run;
// the files' images are trimmed to their budgets at least this often, also
// where the lines changed nothing (a log read in again).
constexpr std::size_t MAX_LINES_GATHERED = 50'000;

bool starts_event_interval(int32_t poc) {
    return poc % EVENT_INTERVAL == 0;
}

}  // namespace

void ImportRun::execute() {
    begin();
    const std::string name = c_.editimportsoubor.text();
    maxpoc_ = count_lines(name);

    // The run keeps no file of its own in memory yet.
    ctx_.app.process_messages();
    c_.ProgressBarimport.set_position(100);
    ctx_.app.sleep_ms(COUNTED_PAUSE_MS);
    c_.labelimportbar.set_caption("Import záznamů (2/2)");
    c_.ProgressBarimport.set_position(0);
    // Read again from the start: the file may have changed meanwhile.
    read_lines(name);
    finish();
}

void ImportRun::begin() {
    c_.btnimportprochazet.set_enabled(false);
    c_.btnimportstart.set_enabled(false);
    ctx_.app.set_cursor(ui::Cursor::Busy);
    night_work_ = store::exists(store::FNOCNI);
    if (!c_.exchange_checked()) write_terminal_type();
}

void ImportRun::write_terminal_type() {
    TerminalType type{};
    if (!c_.checked_terminal(type)) return;
    store::delete_file(store::FTERMINAL);
    store::write_text_file(store::FTERMINAL, terminal_def_text(button_name(type)));
}

int32_t ImportRun::count_lines(const std::string& name) {
    LineReader lines(name);
    c_.labelimportbar.set_caption("Načítání souboru (1/2)");
    // No events run while counting: the bar shows where it stopped.
    const auto poc = static_cast<int32_t>(std::min<int64_t>(lines.count_rest(), INT32_MAX));
    if (poc > 0) c_.ProgressBarimport.set_position(std::min(poc, COUNTING_BAR_LIMIT));
    lines.close();
    return poc;
}

void ImportRun::read_lines(const std::string& name) {
    LineReader lines(name);
    // Of a line of any length only what is read and shown is kept.
    LineKeeper kept;
    TerminalType type{};
    // The header line of the second log form is dropped unread and uncounted.
    if (c_.checked_terminal(type) && uses_second_format(type)) lines.next(kept);

    c_.Memoimport.clear();
    c_.Memoimport.append("Importovaná data:");
    c_.Memoimport.append(" ");
    files_.set_write_through(false);
    set_mark();
    try {
        while (lines.next(kept)) {
            if (starts_event_interval(counts_.POC + 1)) at_event_point();
            take_line(kept.line());
        }
        flush_lines();
    } catch (...) {
        keep_lines_so_far();
        throw;
    }
    lines.close();
    files_.close();
}

// Other handlers see the files only when they run, so the changes are
// written right before the first of them, or once enough lines gathered.
void ImportRun::at_event_point() {
    bool written = false;
    auto write = [&] {
        if (written) return;
        flush_lines();
        files_.before_events();
        written = true;
        lines_since_write_ = 0;
    };
    if (lines_since_write_ >= MAX_LINES_GATHERED) write();
    ctx_.app.process_messages_if_pending(write);
    if (written) files_.after_events();
    cut_memo();
    // Where nothing waits to be written (a log of passes stored already), the
    // files are whole on disk here too: the lines kept for writing again stay few.
    if (written || !files_.pending()) set_mark();
}

void ImportRun::cut_memo() {
    c_.Memoimport.clear();
    c_.Memoimport.append("... Výpis zkrácen ...");
}

// The terminal type and the duplicate box are read anew for every line: the
// user may change them while events run.
LineSettings ImportRun::line_settings() const {
    LineSettings s;
    s.terminal = c_.checked_terminal(s.type);
    s.window = c_.impbezduplicit.checked();
    return s;
}

void ImportRun::take_line(const KeptLine& line) {
    ++lines_since_write_;
    const LineSettings settings = line_settings();
    const std::string_view read = settings.terminal ? line.terminal : line.exchange;
    mark_.keep(line.memo, read, settings);
    import_line(line.memo, read, settings);
}

void ImportRun::import_line(std::string_view memo, std::string_view line,
                            const LineSettings& settings) {
    ++counts_.POC;
    c_.Memoimport.append(memo);
    if (settings.terminal) {
        store_terminal_line(line, settings);
    } else {
        store_exchange_line(line);
    }
    c_.ProgressBarimport.set_position(progress_position(counts_.POC, maxpoc_));
}

void ImportRun::store_exchange_line(std::string_view line) {
    first_ = "Import dat";
    last_ = "z TVQ";
    ExchangeReader reader(ctx_.state, files_);
    if (reader.read_line(line)) ++counts_.CHYBA;
}

void ImportRun::store_terminal_line(std::string_view line, const LineSettings& settings) {
    TerminalLine t = read_terminal_line(line, settings.type, ctx_.state.employees());
    if (t.unknown) {
        ++counts_.NEZNAMYCH;
        c_.Memoimport.append(t.memo_line);
    }
    if (counts_.POC == 1) {
        first_ = std::move(t.date_time);
    } else if (t.date_time.size() > 3) {
        last_.swap(t.date_time);
    }
    if (t.erroneous) {
        ++counts_.CHYBA;
        return;
    }
    if (!files_.passes.store_terminal(t.pass, t.month, t.year, settings.window)) {
        ++counts_.DUPLICIT;
        return;
    }
    if (t.pass.OSCIS > 0) {
        files_.sessions.pair(t.pass.OSCIS, t.pass.DEN, t.month, t.year, t.hour * 60 + t.minute,
                             t.pass.KODKL, night_work_);
    }
}

void ImportRun::set_mark() {
    mark_.set({counts_, first_, last_, c_.Memoimport.lines(), c_.ProgressBarimport.position(),
               ctx_.state.POCZAM()});
}

void ImportRun::flush_lines() {
    try {
        files_.flush();
    } catch (const store::IoError&) {
        write_lines_again(std::current_exception());
        files_.flush();
    }
}

void ImportRun::keep_lines_so_far() {
    // Writing at once, every change that could be written is written.
    if (files_.write_through()) return;
    try {
        files_.flush();
    } catch (const store::IoError&) {
        write_lines_again(std::current_exception());
    }
}

void ImportRun::write_lines_again(std::exception_ptr failure) {
    if (!files_.revert()) std::rethrow_exception(failure);
    back_to_mark();
    // The first change that fails again ends the run there. No handler ran
    // where events could run since the mark, so only the memo was cut there.
    files_.set_write_through(true);
    mark_.for_each_line([this](std::size_t place, std::string_view memo, std::string_view line,
                               const LineSettings& settings) {
        if (place > 0 && starts_event_interval(counts_.POC + 1)) cut_memo();
        import_line(memo, line, settings);
    });
    files_.set_write_through(false);
}

void ImportRun::back_to_mark() {
    const RunMark::Shown& shown = mark_.shown();
    counts_ = shown.counts;
    first_ = shown.first;
    last_ = shown.last;
    c_.Memoimport.set_lines(shown.memo);
    c_.ProgressBarimport.set_position(shown.bar);
    // Between two event points the table only grew, by the lines' employees;
    // a placeholder made before the mark keeps its slot and its mark.
    ctx_.state.cut_employees(shown.employees);
}

void ImportRun::finish() {
    c_.Memoimport.append(" ");
    ctx_.app.set_cursor(ui::Cursor::Normal);
    const std::string summary = summary_text(counts_);
    c_.Memoimport.append(summary);
    ctx_.app.message_box(summary);

    c_.ProgressBarimport.set_position(100);
    c_.labelimportbar.set_caption("Import dokončen.");

    store::TIMPORT record;
    record.CASIMPORTU = store::cut_bytes(history_time_stamp(ctx_.app.clock().now()), 20);
    record.PRVNI = store::cut_bytes(first_, 20);
    record.POSLEDNI = store::cut_bytes(last_, 20);
    record.POCET = counts_.POC - counts_.CHYBA;
    ctx_.app.process_messages();
    store::append(store::FIMPORT, record);
    put_on_top(c_.importGrid1, record);

    c_.editimportsoubor.set_text("");
    c_.btnimportstart.set_enabled(false);
    c_.btnimportprochazet.set_enabled(true);
}

}  // namespace import
