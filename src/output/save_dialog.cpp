#include "output/save_dialog.h"

#include "forms/unit1.h"
#include "store/data_file_path.h"

namespace output {

std::string data_file_refused_text(const std::string& name) {
    return "Soubor " + name + " patří k datům programu. Zvolte jiný název souboru.";
}

std::optional<std::string> run_save_dialog(ui::Application& app, const std::string& file_name) {
    const ui::FileDialogResult r = app.save_dialog({forms::SAVE_DIALOG_TITLE, file_name});
    if (!r.accepted) return std::nullopt;
    if (const std::optional<std::string> data = store::data_file_reached(r.file_name)) {
        // A refusal, not a failure: the box offers only OK, and the output
        // then ends as it does after a cancel, which leaves its controls idle.
        app.error_box(data_file_refused_text(*data));
        return std::nullopt;
    }
    return r.file_name;
}

}  // namespace output
