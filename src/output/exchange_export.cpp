#include "output/exchange_export.h"

#include <cmath>
#include <optional>

#include "output/exchange_lines.h"
#include "output/save_dialog.h"
#include "store/exchange_layout.h"
#include "store/files.h"
#include "store/patterns.h"
#include "store/text_writer.h"

namespace output {

std::string export_done_text(int64_t records, const std::string& path) {
    return "Hotovo. " + std::to_string(records) + " záznamů uloženo do souboru " + path;
}

int export_progress_position(int i, int count) {
    // std::nearbyint rounds half to even in the default rounding mode.
    const double pos = std::nearbyint(i * (100.0 / count)) - 10;
    if (!(pos >= -10)) return -10;  // also NaN, for a count of 0
    if (pos > 100) return 100;
    return static_cast<int>(pos);
}

ExchangeExport::ExchangeExport(forms::Context& ctx) : ctx_(ctx), c_(ctx.form1) {
    c_.exporttvq.on_click = [this] { exporttvqClick(); };
}

void ExchangeExport::exporttvqClick() {
    c_.exporttvq.set_enabled(false);
    const std::optional<std::string> path = run_save_dialog(ctx_.app, EXPORT_FILE_NAME);
    ctx_.app.set_cursor(ui::Cursor::Busy);
    if (!path) {
        ctx_.app.process_messages();
        ctx_.app.message_box(MSG_EXPORT_CANCELLED);
        ctx_.app.set_cursor(ui::Cursor::Normal);
        c_.exporttvq.set_enabled(true);
        return;
    }
    int64_t records = 0;
    try {
        records = write_exchange_file(*path);
    } catch (...) {
        // The error dialog follows; the tab is left usable behind it.
        ctx_.app.set_cursor(ui::Cursor::Normal);
        back_to_idle();
        throw;
    }
    c_.ProgressBarexport.set_position(100);
    ctx_.app.set_cursor(ui::Cursor::Normal);
    ctx_.app.message_box(export_done_text(records, *path));
    back_to_idle();
}

int64_t ExchangeExport::write_exchange_file(const std::string& path) {
    store::TextWriter out(path);
    int64_t records = 0;
    c_.ProgressBarexport.set_position(0);
    c_.ProgressBarexport.set_visible(true);
    out.line(store::exchange::HEADER);

    // The count is taken once; each slot is read when its turn comes.
    const int count = ctx_.state.POCZAM();
    for (int slot = 1; slot <= count; ++slot) {
        c_.ProgressBarexport.set_position(export_progress_position(slot, ctx_.state.POCZAM()));
        records += write_employee(out, slot);
    }
    ctx_.app.process_messages();
    records += write_absences(out);
    out.line(store::exchange::FOOTER);
    out.close();
    return records;
}

int64_t ExchangeExport::write_employee(store::TextWriter& out, int slot) {
    // Employees deleted while events ran leave no slot to write, and a slot
    // "Nový" made and no save stored is no employee yet.
    if (slot > ctx_.state.POCZAM() || ctx_.state.is_placeholder(slot)) return 0;
    const store::TZAM z = ctx_.state.employee(slot);
    append_employee_line(out.buffer(), z);
    int64_t records = 1;
    for (const std::string& name : store::search_session_files_of(z.OSCIS)) {
        // No record file is open while events run.
        ctx_.app.process_messages();
        const uint16_t year = session_file_year(name);
        for (const store::TSEANCE& s : store::read_all<store::TSEANCE>(name)) {
            if (s.DEN == 0) continue;
            append_session_line(out.buffer(), z.OSCIS, year, s);
            ++records;
        }
        out.flush_if_full();
    }
    return records;
}

int64_t ExchangeExport::write_absences(store::TextWriter& out) {
    int64_t records = 0;
    for (const store::TABSENCE& a : store::read_all<store::TABSENCE>(store::FABSENCE)) {
        if (a.OSCIS == 0) continue;
        append_absence_line(out.buffer(), a);
        ++records;
    }
    out.flush_if_full();
    return records;
}

void ExchangeExport::back_to_idle() {
    c_.ProgressBarexport.set_visible(false);
    c_.ProgressBarexport.set_position(0);
    c_.exporttvq.set_enabled(true);
}

}  // namespace output
