#include "import/import_controls.h"

namespace import {

namespace {

std::array<ui::RadioButton*, TERMINAL_BUTTONS.size()> find_terminals(ui::Window& f) {
    std::array<ui::RadioButton*, TERMINAL_BUTTONS.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = &f.find<ui::RadioButton>(std::string(TERMINAL_BUTTONS[i]));
    }
    return out;
}

}  // namespace

ImportControls::ImportControls(ui::Window& f)
    : start(f.find<ui::Button>("btnimportstart")),
      browse(f.find<ui::Button>("btnimportprochazet")),
      file(f.find<ui::Edit>("editimportsoubor")),
      terminals(find_terminals(f)),
      tvq(f.find<ui::RadioButton>(std::string(TVQ_BUTTON))),
      duplicates(f.find<ui::CheckBox>("impbezduplicit")),
      bar(f.find<ui::ProgressBar>("ProgressBarimport")),
      bar_label(f.find<ui::Label>("labelimportbar")),
      memo(f.find<ui::Memo>("Memoimport")),
      history(f.find<ui::StringGrid>("importGrid1")) {}

bool ImportControls::checked_terminal(TerminalType& type) const {
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        if (terminals[i]->checked()) {
            type = static_cast<TerminalType>(i);
            return true;
        }
    }
    return false;
}

}  // namespace import
