#pragma once
// The main window's save dialog, shared by every file output: the output's
// preset file name, no filter, no question before an existing file is
// overwritten.
#include <optional>
#include <string>

#include "ui/application.h"

namespace output {

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> run_save_dialog(ui::Application& app, const std::string& file_name);

}  // namespace output
