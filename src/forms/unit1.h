#pragma once
// The main window's layout: every control with its name, kind, parent, position,
// size, caption, items, grid titles and design-time state.
#include <string>

#include "ui/window.h"

namespace forms {

// The maker's web address, shown at the end of the status line's default text.
inline const std::string WEB_ADDRESS = "www.vortemix.cz";
inline const std::string MAIN_CAPTION = "..:: Kalvino, verze 1.20 ::..        ..:: Vortemix ::..";
// The status line's default text (the hint of Label20).
std::string status_default_text();

// Creates every control of Form1 inside `form1` (an empty window).
void build_unit1(ui::Window& form1);

}  // namespace forms
