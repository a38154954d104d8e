#pragma once
// The statement tab's two file outputs: the fixed-width text file and the CSV
// file of the statement the tab shows.
#include <string>

#include "forms/context.h"
#include "output/grid_file.h"
#include "statement/statement_controls.h"
#include "ui/controls.h"

namespace output {

inline const std::string STATEMENT_TEXT_FILE_NAME = "tisk_dochazky.txt";
inline const std::string STATEMENT_CSV_FILE_NAME = "export_dochazky.csv";

class StatementFiles {
  public:
    StatementFiles(forms::Context& ctx, statement::StatementControls& controls);

    // The text file; the icon's click and double click.
    void ikonatiskClick();
    // The CSV file; the icon's click and double click.
    void exportcsvClick();

  private:
    // Title line (and summary line) written as `text_line` gives them, the
    // grid's rows as `row_line` does.
    using TextLine = std::string (*)(std::string_view text);
    void write_statement(const std::string& file_name, TextLine text_line, RowLine row_line);
    // "Docházka pracovníka: " + employee + " za období: " + month + " / " + year.
    std::string title() const;

    forms::Context& ctx_;
    statement::StatementControls& c_;
};

// "Sumář měsíce: " + the summary label's caption.
std::string summary_line_text(const std::string& caption);

}  // namespace output
