#include "output/save_dialog.h"

#include "forms/unit1.h"

namespace output {

std::optional<std::string> run_save_dialog(ui::Application& app, const std::string& file_name) {
    const ui::FileDialogResult r = app.save_dialog({forms::SAVE_DIALOG_TITLE, file_name});
    if (!r.accepted) return std::nullopt;
    return r.file_name;
}

}  // namespace output
