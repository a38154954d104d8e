#pragma once
// The import tab's controls, found once by name.
#include <array>

#include "import/terminal_type.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace import {

struct ImportControls {
    explicit ImportControls(ui::Window& form1);

    // The checked terminal-log type; false when "TVQ" (the exchange file) is checked.
    bool checked_terminal(TerminalType& type) const;
    bool exchange_checked() const { return TVQ.checked(); }

    ui::TabSheet& TabSheet6;
    ui::Button& btnimportstart;
    ui::Button& btnimportprochazet;
    ui::Edit& editimportsoubor;
    // The terminal-log types' buttons, in the order of TERMINAL_BUTTONS.
    std::array<ui::RadioButton*, TERMINAL_BUTTONS.size()> terminals;
    ui::RadioButton& TVQ;
    ui::CheckBox& impbezduplicit;
    ui::ProgressBar& ProgressBarimport;
    ui::Label& labelimportbar;
    ui::Memo& Memoimport;
    ui::StringGrid& importGrid1;
};

}  // namespace import
