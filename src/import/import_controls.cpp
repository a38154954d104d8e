/*
 * Looks up the import tab's controls in the window by name once, including one radio button for
 * each TERMINAL_BUTTONS entry, and maps the checked button back to a terminal type.
 */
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
    : TabSheet6(f.find<ui::TabSheet>("TabSheet6")),
      btnimportstart(f.find<ui::Button>("btnimportstart")),
      btnimportprochazet(f.find<ui::Button>("btnimportprochazet")),
      editimportsoubor(f.find<ui::Edit>("editimportsoubor")),
      terminals(find_terminals(f)),
      TVQ(f.find<ui::RadioButton>(std::string(TVQ_BUTTON))),
      impbezduplicit(f.find<ui::CheckBox>("impbezduplicit")),
      ProgressBarimport(f.find<ui::ProgressBar>("ProgressBarimport")),
      labelimportbar(f.find<ui::Label>("labelimportbar")),
      Memoimport(f.find<ui::Memo>("Memoimport")),
      importGrid1(f.find<ui::StringGrid>("importGrid1")) {}

bool ImportControls::checked_terminal(TerminalType& type) const {
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        if (terminals[i]->checked()) {
            // The button's index becomes the TerminalType, so TERMINAL_BUTTONS must follow the
            // enum's order; the first checked button in that order decides.
            type = static_cast<TerminalType>(i);
            return true;
        }
    }
    return false;
}

}  // namespace import
