#pragma once
// The tab "Import z term.": choosing the file and the terminal type, starting
// the import run, the help text and the import history.
#include <string>

#include "forms/context.h"
#include "import/import_controls.h"

namespace import {

class ImportTab {
  public:
    explicit ImportTab(forms::Context& ctx);

    void TabSheet6Show();
    void btnimportprochazetClick();
    void OpenDialog1Close();
    void termarvinChange();
    void btnimportstartClick();

  private:
    void restore_terminal_type();

    forms::Context& ctx_;
    ImportControls c_;
    // The open dialog's file name: it follows the file selected in the dialog,
    // also when the user then cancels, from one use of the dialog to the next.
    std::string dialog_file_name_;
};

}  // namespace import
