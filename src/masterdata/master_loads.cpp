/*
 * Runs the employee and holiday loads and, when a load reports that it cut its file, shows the
 * user a message box naming the file and how many records were kept.
 */
#include "masterdata/master_loads.h"

#include "store/files.h"
#include "store/state.h"

namespace masterdata {

namespace {

void tell_if_cut(forms::Context& ctx, const std::string& file, const store::Loaded& loaded) {
    // The insert runs only for a cut load, and a false second means the name was told before, so
    // each file is told at most once while the state lives.
    if (!loaded.cut() || !ctx.state.cut_files_told.insert(file).second) return;
    // The box waits for the user, so it shows with the normal cursor.
    const ui::Cursor cursor = ctx.app.cursor();
    ctx.app.set_cursor(ui::Cursor::Normal);
    ctx.app.message_box(cut_file_message(file, loaded.kept));
    ctx.app.set_cursor(cursor);
}

}  // namespace

std::string cut_file_message(const std::string& file, int64_t kept) {
    return "Soubor " + file + " obsahuje více záznamů, než program pojme. Použije se jen prvních " +
           std::to_string(kept) + ".";
}

void load_employees_telling(forms::Context& ctx) {
    tell_if_cut(ctx, store::FPRACOVNICI, store::load_employees(ctx.state));
}

void load_holidays_telling(forms::Context& ctx) {
    tell_if_cut(ctx, store::FSVATKY, store::load_holidays(ctx.state));
}

}  // namespace masterdata
