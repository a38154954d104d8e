#include "import/import_run.h"

#include "import/exchange_reader.h"
#include "import/field_split.h"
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

}  // namespace

void ImportRun::let_events_run() {
    files_.before_events();
    ctx_.app.process_messages();
    files_.after_events();
}

void ImportRun::execute() {
    begin();
    const std::string name = c_.file.text();
    const int32_t maxpoc = count_lines(read_text_file(name));

    let_events_run();
    c_.bar.set_position(100);
    ctx_.app.sleep_ms(COUNTED_PAUSE_MS);
    c_.bar_label.set_caption("Import záznamů (2/2)");
    c_.bar.set_position(0);
    // Read again from the start: the file may have changed meanwhile.
    read_lines(read_text_file(name), maxpoc);
    finish();
}

void ImportRun::begin() {
    c_.browse.set_enabled(false);
    c_.start.set_enabled(false);
    ctx_.app.set_cursor(ui::Cursor::Busy);
    night_work_ = store::exists(store::FNOCNI);
    if (!c_.exchange_checked()) write_terminal_type();
}

void ImportRun::write_terminal_type() {
    TerminalType type{};
    if (!c_.checked_terminal(type)) return;
    store::delete_file(store::FTERMINAL);
    write_text_file(store::FTERMINAL, terminal_def_text(button_name(type)));
}

int32_t ImportRun::count_lines(std::string_view text) {
    c_.bar_label.set_caption("Načítání souboru (1/2)");
    int32_t poc = 0;
    for (LineCursor lines(text); !lines.at_end(); lines.next()) {
        ++poc;
        if (poc <= COUNTING_BAR_LIMIT) c_.bar.set_position(poc);
    }
    return poc;
}

void ImportRun::read_lines(std::string_view text, int32_t maxpoc) {
    LineCursor lines(text);
    TerminalType type{};
    // The header line of the second log form is dropped unread and uncounted.
    if (c_.checked_terminal(type) && uses_second_format(type) && !lines.at_end()) lines.next();

    c_.memo.clear();
    c_.memo.append("Importovaná data:");
    c_.memo.append(" ");
    while (!lines.at_end()) {
        const std::string_view line = trim_view(lines.next());
        ++counts_.POC;
        if (counts_.POC % EVENT_INTERVAL == 0) {
            let_events_run();
            c_.memo.clear();
            c_.memo.append("... Výpis zkrácen ...");
        }
        c_.memo.append(std::string(line));
        read_line(line);
        c_.bar.set_position(progress_position(counts_.POC, maxpoc));
    }
}

void ImportRun::read_line(std::string_view line) {
    // The terminal type is read anew for every line: the user may change it
    // while events run.
    TerminalType type{};
    if (c_.checked_terminal(type)) {
        read_terminal_line(line, type);
        return;
    }
    first_ = "Import dat";
    last_ = "z TVQ";
    ExchangeReader reader(ctx_.state, files_);
    if (reader.read_line(line)) ++counts_.CHYBA;
}

void ImportRun::read_terminal_line(std::string_view line, TerminalType type) {
    const TerminalLine t = import::read_terminal_line(line, type, ctx_.state.ZAM);
    if (t.unknown) {
        ++counts_.NEZNAMYCH;
        c_.memo.append(t.memo_line);
    }
    if (counts_.POC == 1) {
        first_ = t.date_time;
    } else if (t.date_time.size() > 3) {
        last_ = t.date_time;
    }
    if (t.erroneous) {
        ++counts_.CHYBA;
        return;
    }
    if (!files_.passes.store_terminal(t.pass, t.month, t.year, c_.duplicates.checked())) {
        ++counts_.DUPLICIT;
        return;
    }
    if (t.pass.OSCIS > 0) {
        files_.sessions.pair(t.pass.OSCIS, t.pass.DEN, t.month, t.year, t.hour * 60 + t.minute,
                             t.pass.KODKL, night_work_);
    }
}

void ImportRun::finish() {
    c_.memo.append(" ");
    ctx_.app.set_cursor(ui::Cursor::Normal);
    const std::string summary = summary_text(counts_);
    c_.memo.append(summary);
    ctx_.app.message_box(summary);

    c_.bar.set_position(100);
    c_.bar_label.set_caption("Import dokončen.");

    store::TIMPORT record;
    record.CASIMPORTU = store::cut_bytes(history_time_stamp(ctx_.app.clock().now()), 20);
    record.PRVNI = store::cut_bytes(first_, 20);
    record.POSLEDNI = store::cut_bytes(last_, 20);
    record.POCET = counts_.POC - counts_.CHYBA;
    let_events_run();
    store::append(store::FIMPORT, record);
    put_on_top(c_.history, record);

    c_.file.set_text("");
    c_.start.set_enabled(false);
    c_.browse.set_enabled(true);
}

}  // namespace import
