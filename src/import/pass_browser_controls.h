#pragma once
// The pass browser's controls, found once by name.
#include "ui/controls.h"
#include "ui/window.h"

namespace import {

struct PassBrowserControls {
    explicit PassBrowserControls(ui::Window& form1);

    ui::TabSheet& TabSheet5;
    ui::ComboBox& pruchodyboxobdobi;
    ui::ComboBox& pruchodyboxzam;
    ui::ComboBox& pruchodyboxtrid;
    ui::Label& pruchodypocet;
    ui::Image& Image5;
    ui::StringGrid& pruchodyGrid1;
};

}  // namespace import
