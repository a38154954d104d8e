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

ReportGridSource::ReportGridSource(forms::Context& ctx)
    : ctx_(ctx),
      grid_(ctx.form1.find<ui::StringGrid>("sestGrid")),
      sestboxmes_(ctx.form1.find<ui::ComboBox>("sestboxmes")),
      sestboxrok_(ctx.form1.find<ui::ComboBox>("sestboxrok")),
      sestavasumar_(ctx.form1.find<ui::Label>("sestavasumar")),
      progress_(ctx.form1.find<ui::ProgressBar>("sestavaProgressBar")) {}

std::vector<std::string> ReportGridSource::row(int r) {
    return grid_row(grid_, r, grid_.col_count());
}

void ReportGridSource::started() {
    progress_.set_position(0);
    progress_.set_visible(true);
    ctx_.app.set_cursor(ui::Cursor::Busy);
}

void ReportGridSource::before_row(int r) {
    progress_.set_position(progress_position(r, ctx_.state.POCZAM()));
    ctx_.app.sleep_ms(ROW_PAUSE_MS);
    ctx_.app.process_messages();
}

void ReportGridSource::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    progress_.set_visible(false);
}

StatementGridSource::StatementGridSource(forms::Context& ctx)
    : ctx_(ctx),
      grid_(ctx.form1.find<ui::StringGrid>("prohlGrid")),
      prohlboxzam_(ctx.form1.find<ui::ComboBox>("prohlboxzam")),
      prohlboxmes_(ctx.form1.find<ui::ComboBox>("prohlboxmes")),
      prohlboxrok_(ctx.form1.find<ui::ComboBox>("prohlboxrok")),
      prohlsumar_(ctx.form1.find<ui::Label>("prohlsumar")),
      prohlsumar2_(ctx.form1.find<ui::Label>("prohlsumar2")),
      report_progress_(ctx.form1.find<ui::ProgressBar>("sestavaProgressBar")) {}

std::vector<std::string> StatementGridSource::row(int r) {
    return grid_row(grid_, r, STATEMENT_COLUMNS);
}

void StatementGridSource::started() {
    ctx_.app.set_cursor(ui::Cursor::Busy);
}

void StatementGridSource::before_row(int) {
    ctx_.app.process_messages();
}

void StatementGridSource::finished() {
    ctx_.app.set_cursor(ui::Cursor::Normal);
    report_progress_.set_visible(false);
}

}  // namespace output
