#include "output/report_csv.h"

#include "output/csv_lines.h"
#include "output/grid_file.h"
#include "output/save_dialog.h"
#include "output/statement_files.h"
#include "ui/window.h"

namespace output {

ReportCsv::ReportCsv(forms::Context& ctx, ReportControls& controls)
    : ctx_(ctx), c_(controls), report_(ctx, controls) {
    c_.sestexportcsv.on_click = [this] { sestexportcsvClick(); };
    c_.sestexportcsv.on_double_click = [this] { sestexportcsvClick(); };
}

void ReportCsv::sestexportcsvClick() {
    const std::optional<std::string> path = run_save_dialog(ctx_.app, REPORT_CSV_FILE_NAME);
    if (!path) return;
    report_.started();
    try {
        write_file(*path);
    } catch (...) {
        // The error dialog follows; the bar and the cursor are back to normal behind it.
        report_.finished();
        throw;
    }
    report_.finished();
}

void ReportCsv::write_file(const std::string& path) {
    store::TextWriter out(path);
    out.line(csv_text_line("Sestava docházky za období: " + selected_item(c_.sestboxmes) + " / " +
                           selected_item(c_.sestboxrok)));
    out.line("");
    write_grid_lines(out, c_.sestGrid, csv_cells_line, [this](int r) { report_.before_row(r); });
    out.line("");
    out.line(csv_text_line(summary_line_text(report_.summary())));
    out.close();
}

}  // namespace output
