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

// Titles of the main window's open dialog and of its save dialog, which every
// file output shares.
inline const std::string OPEN_DIALOG_TITLE = "Vyberte soubor";
inline const std::string SAVE_DIALOG_TITLE = "Uložit jako";

// Creates every control of Form1 inside `form1` (an empty window).
void build_unit1(ui::Window& form1);

// The main window with its layout, built as the window is made, so that a
// context can be made from it right away.
class Form1 : public ui::Window {
  public:
    explicit Form1(ui::Application& app);
};

// The smallest size of the main window.
constexpr int MIN_WIDTH = 910;
constexpr int MIN_HEIGHT = 571;

// The controls that follow the window's height: at height MIN_HEIGHT + z each
// has its designed height (or top) + z.
struct TallControl {
    const char* name;
    bool follows_top;  // else its height follows
    int base;
};
extern const TallControl TALL_CONTROLS[20];

// Sets every tall control to its base value + z; widths and left edges stay.
void follow_height(ui::Window& form1, int z);

}  // namespace forms
