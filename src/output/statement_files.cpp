/*
 * Writes the statement tab's grid to a text file or a CSV file chosen in the save dialog. Both
 * icons go through write_statement, and the two differ only in how the title and summary lines and
 * the grid rows are formatted. The text file keeps the title and summary as they stand. The title,
 * the rows and the summary are read from the tab's controls while the file is being written.
 */
#include "output/statement_files.h"

#include "output/csv_lines.h"
#include "output/save_dialog.h"
#include "output/text_file_lines.h"
#include "ui/window.h"

namespace output {

namespace {

std::string as_it_stands(std::string_view text) {
    return std::string(text);
}

// Binds both the click and the double click of an icon.
void on_click_or_double_click(ui::Image& icon, const std::function<void()>& handler) {
    // The click and the double click each get their own copy of the same handler.
    icon.on_click = handler;
    icon.on_double_click = handler;
}

}  // namespace

std::string summary_line_text(const std::string& caption) {
    return "Sumář měsíce: " + caption;
}

StatementFiles::StatementFiles(forms::Context& ctx, statement::StatementControls& controls)
    : ctx_(ctx), c_(controls) {
    on_click_or_double_click(c_.ikonatisk, [this] { ikonatiskClick(); });
    on_click_or_double_click(c_.exportcsv, [this] { exportcsvClick(); });
}

void StatementFiles::ikonatiskClick() {
    write_statement(STATEMENT_TEXT_FILE_NAME, as_it_stands, statement_text_line);
}

void StatementFiles::exportcsvClick() {
    write_statement(STATEMENT_CSV_FILE_NAME, csv_text_line, csv_cells_line);
}

std::string StatementFiles::title() const {
    const std::string employee = selected_item(c_.prohlboxzam);
    return "Docházka pracovníka: " + employee + " za období: " + selected_item(c_.prohlboxmes) +
           " / " + selected_item(c_.prohlboxrok);
}

void StatementFiles::write_statement(const std::string& file_name, TextLine text_line,
                                     RowLine row_line) {
    const std::optional<std::string> path = run_save_dialog(ctx_.app, file_name);
    // A cancelled or refused path writes nothing and leaves the cursor unchanged.
    if (!path) return;
    ctx_.app.set_cursor(ui::Cursor::Busy);
    store::TextWriter out(*path);
    // The title takes the three lists' selections as they are at the moment of writing.
    out.line(text_line(title()));
    out.line("");
    // The grid rows are written in the grid's current row order.
    write_grid_lines(out, grid_rows(c_.prohlGrid), row_line);
    out.line("");
    out.line(text_line(summary_line_text(c_.prohlsumar.caption())));
    out.close();
    ctx_.app.set_cursor(ui::Cursor::Normal);
}

}  // namespace output
