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
    bool exchange_checked() const { return tvq.checked(); }

    ui::Button& start;
    ui::Button& browse;
    ui::Edit& file;
    std::array<ui::RadioButton*, TERMINAL_BUTTONS.size()> terminals;
    ui::RadioButton& tvq;
    ui::CheckBox& duplicates;
    ui::ProgressBar& bar;
    ui::Label& bar_label;
    ui::Memo& memo;
    ui::StringGrid& history;
};

}  // namespace import
