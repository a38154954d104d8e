#include "output/report_csv.h"

#include "output/csv_lines.h"
#include "output/grid_file.h"
#include "output/save_dialog.h"
#include "output/statement_files.h"
#include "ui/window.h"

namespace output {

namespace {

// What the file holds, taken before the first pause: a report run, a tab
// change or another period chosen while the rows pause change the screen only.
struct ReportCopy {
    std::string title;
    GridRows rows;
    std::string summary;
};

ReportCopy copy_of(const ReportControls& c) {
    ReportCopy copy;
    copy.title = "Sestava docházky za období: " + selected_item(c.sestboxmes) + " / " +
                 selected_item(c.sestboxrok);
    copy.rows = grid_rows(c.sestGrid);
    copy.summary = c.sestavasumar.caption();
    return copy;
}

}  // namespace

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
    const ReportCopy report = copy_of(c_);
    out.line(csv_text_line(report.title));
    out.line("");
    write_grid_lines(out, report.rows, csv_cells_line, [this](int r) { progress_.before_row(r); });
    out.line("");
    out.line(csv_text_line(summary_line_text(report.summary)));
    out.close();
}

}  // namespace output
