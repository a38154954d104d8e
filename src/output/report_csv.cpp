#include "output/report_csv.h"

#include "output/csv_lines.h"
#include "output/grid_file.h"
#include "output/save_dialog.h"
#include "output/statement_files.h"
#include "ui/window.h"

namespace output {

ReportCsv::ReportCsv(forms::Context& ctx, ReportControls& controls)
    : ctx_(ctx), c_(controls), progress_(ctx, controls) {
    c_.sestexportcsv.on_click = [this] { sestexportcsvClick(); };
    c_.sestexportcsv.on_double_click = [this] { sestexportcsvClick(); };
}

void ReportCsv::sestexportcsvClick() {
    const std::optional<std::string> path = run_save_dialog(ctx_.app, REPORT_CSV_FILE_NAME);
    if (!path) return;
    progress_.started();
    try {
        write_file(*path);
    } catch (...) {
        // The error dialog follows; the bar and the cursor are back to normal behind it.
        progress_.finished();
        throw;
    }
    progress_.finished();
}

void ReportCsv::write_file(const std::string& path) {
    store::TextWriter out(path);
    out.line(csv_text_line("Sestava docházky za období: " + selected_item(c_.sestboxmes) + " / " +
                           selected_item(c_.sestboxrok)));
    // What the file holds, taken before the first pause: a report run, a tab
    // change or another period chosen while the rows pause change the screen only.
    const ReportData report = copy_of_report(c_);
    out.line("");
    write_grid_lines(out, report.rows, csv_cells_line, [this](int r) { progress_.before_row(r); });
    out.line("");
    out.line(csv_text_line(summary_line_text(report.summary_text)));
    out.close();
}

}  // namespace output
