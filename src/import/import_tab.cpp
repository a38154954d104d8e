/*
 * Connects the import tab's controls to their handlers. Showing the tab fills the history grid,
 * the help text and the default log name, then restores the saved terminal type. Browsing takes
 * the dialog's file name and enables start, and changing the type proposes a file name. Start runs
 * one ImportRun. The start button's enabled state also means "a file was chosen": browsing sets
 * it, showing the tab clears it, and termarvinChange reads it before proposing a name.
 */
#include "import/import_tab.h"

#include "forms/unit1.h"
#include "import/history_grid.h"
#include "import/import_run.h"
#include "import/text_file.h"
#include "store/files.h"
#include "store/patterns.h"

namespace import {

namespace {

const char* const HELP_TEXT[] = {
    "Soubor k importu stáhnete pomocí USB flash disku (flešky) přímo z terminálu.",
    "Flešku zapojíte do USB koncovky terminálu, přihlásíte se do jeho menu a uložíte data "
    "docházky (viz návod k terminálu).",
    "Poté přenesete flešku do PC a přes tlačítko Procházet vyberete datový soubor z flešky.",
    "Jeho jméno je ve tvaru X_attlog.dat, kde X je číslo terminálu (číslo zařízení nastavené v "
    "terminálu). Každému terminál nastavete jiné číslo zařízení, aby bylo možno na jenu flešku "
    "nahrát data z více terminálů do různých souborů.",
    "Volba Data z TVQ umožní import celé databáze z Tarvell (zaměstnance, absence ...)",
};

const char* const IDLE_BAR_TEXT = "Průběh importu";
const char* const DEFAULT_LOG_NAME = "1_attlog.dat";

}  // namespace

// The handlers capture this, so the tab object must stay at its address for as long as the form
// can fire them.
ImportTab::ImportTab(forms::Context& ctx) : ctx_(ctx), c_(ctx.form1) {
    c_.TabSheet6.on_show = [this] { TabSheet6Show(); };
    c_.btnimportprochazet.on_click = [this] { btnimportprochazetClick(); };
    c_.btnimportstart.on_click = [this] { btnimportstartClick(); };
    // After a run the next file is browsed for.
    c_.btnimportstart.set_work_goes_on(c_.btnimportprochazet);
    // Every terminal button and the exchange option share one handler; it reads which option is
    // checked now, not which one changed.
    for (ui::RadioButton* b : c_.terminals) b->on_change = [this] { termarvinChange(); };
    c_.TVQ.on_change = [this] { termarvinChange(); };
}

void ImportTab::TabSheet6Show() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
    fill_history_grid(c_.importGrid1, store::read_all<store::TIMPORT>(store::FIMPORT));
    // Disabled until a file is chosen, which also lets termarvinChange propose names again.
    c_.btnimportstart.set_enabled(false);
    c_.labelimportbar.set_caption(IDLE_BAR_TEXT);
    c_.Memoimport.clear();
    for (const char* line : HELP_TEXT) c_.Memoimport.append(line);
    c_.ProgressBarimport.set_position(0);
    c_.labelimportbar.set_caption(IDLE_BAR_TEXT);
    c_.editimportsoubor.set_text(DEFAULT_LOG_NAME);
    restore_terminal_type();
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

void ImportTab::restore_terminal_type() {
    // A missing or empty terminal file leaves the current selection.
    if (!store::exists(store::FTERMINAL)) return;
    LineReader lines(store::FTERMINAL);
    std::string_view first;
    if (!lines.next(first)) return;
    // Compared exactly, untrimmed; a line naming no type keeps the selection.
    if (const auto type = type_of_button(first)) {
        // The type's value is its button's index in terminals.
        c_.terminals[static_cast<std::size_t>(*type)]->set_checked(true);
    }
}

void ImportTab::btnimportprochazetClick() {
    const ui::FileDialogResult r =
        ctx_.app.open_dialog({forms::OPEN_DIALOG_TITLE, dialog_file_name_});
    dialog_file_name_ = r.file_name;
    OpenDialog1Close();
}

void ImportTab::OpenDialog1Close() {
    c_.editimportsoubor.set_text(dialog_file_name_);
    // Enabled whatever the dialog returned; an empty name is caught when start is clicked.
    c_.btnimportstart.set_enabled(true);
    c_.ProgressBarimport.set_position(0);
    c_.labelimportbar.set_caption(IDLE_BAR_TEXT);
}

void ImportTab::termarvinChange() {
    // Once a file was chosen its name stays whatever the type.
    if (c_.btnimportstart.enabled()) return;
    // Stays value-initialised when no terminal is checked, so that case falls through to the
    // default name.
    TerminalType type{};
    if (c_.exchange_checked()) {
        c_.editimportsoubor.set_text("export.tvq");
    } else if (c_.checked_terminal(type) && type == TerminalType::Jarnu) {
        c_.editimportsoubor.set_text("AGL_001.txt");
    } else {
        c_.editimportsoubor.set_text(DEFAULT_LOG_NAME);
    }
}

void ImportTab::btnimportstartClick() {
    // With no file name there is nothing to read: the run does not start, as
    // when no file was chosen.
    if (c_.editimportsoubor.text().empty()) {
        c_.btnimportstart.set_enabled(false);
        return;
    }
    try {
        // A new run for each click, so its counts, mark and first and last texts start afresh.
        ImportRun run(ctx_, c_);
        run.execute();
    } catch (...) {
        // The error dialog shows the failure; the user can choose a file again.
        c_.btnimportprochazet.set_enabled(true);
        // Rethrown unchanged, so the caller still gets the failure after browsing is enabled
        // again.
        throw;
    }
}

}  // namespace import
