#include "output/print_sources.h"

#include "output/progress.h"
#include "ui/window.h"

namespace output {

namespace {

constexpr int ROW_PAUSE_MS = 50;
constexpr int STATEMENT_COLUMNS = 9;

// A row as it stands now; a row gone since the table started reads empty.
std::vector<std::string> grid_row(const ui::StringGrid& grid, int r, int cols) {
    std::vector<std::string> cells(static_cast<std::size_t>(cols));
    if (r < 0 || r >= grid.row_count()) return cells;
    for (int c = 0; c < cols && c < grid.col_count(); ++c) cells[c] = grid.cell(c, r);
    return cells;
}

}  // namespace

ReportGridSource::ReportGridSource(forms::Context& ctx, ReportControls& report)
    : ctx_(ctx), c_(report) {}

std::vector<std::string> ReportGridSource::row(int r) {
    return grid_row(c_.sestGrid, r, c_.sestGrid.col_count());
}

void ReportGridSource::started() {
    c_.sestavaProgressBar.set_position(0);
    c_.sestavaProgressBar.set_visible(true);
    ctx_.app.set_cursor(ui::Cursor::Busy);
}

void ReportGridSource::before_row(int r) {
    c_.sestavaProgressBar.set_position(progress_position(r, ctx_.state.POCZAM()));
    ctx_.app.sleep_ms(ROW_PAUSE_MS);
    ctx_.app.process_messages();
}

void ReportGridSource::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    c_.sestavaProgressBar.set_visible(false);
}

StatementGridSource::StatementGridSource(forms::Context& ctx,
                                         statement::StatementControls& statement,
                                         ReportControls& report)
    : ctx_(ctx), c_(statement), report_(report) {}

std::vector<std::string> StatementGridSource::row(int r) {
    return grid_row(c_.prohlGrid, r, STATEMENT_COLUMNS);
}

void StatementGridSource::started() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
}

void StatementGridSource::before_row(int) {
    ctx_.app.process_messages();
}

void StatementGridSource::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    report_.sestavaProgressBar.set_visible(false);
}

}  // namespace output
