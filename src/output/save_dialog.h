#pragma once
// The main window's save dialog, shared by every file output: the output's
// preset file name, no filter, no question before an existing file is
// overwritten. A path that reaches one of the program's own data files is
// refused in an error box, and the output goes on as after a cancel.
#include <optional>
#include <string>

#include "ui/application.h"

namespace output {

// The error dialog's text for a path that reaches the data file `name`.
std::string data_file_refused_text(const std::string& name);

// The chosen path, or nothing when the user cancelled or the path was refused.
std::optional<std::string> run_save_dialog(ui::Application& app, const std::string& file_name);

}  // namespace output
