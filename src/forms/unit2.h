#pragma once
// The print window's layout.
#include "ui/window.h"

namespace forms {

void build_unit2(ui::Window& form2);

// The print window with its layout, built as the window is made.
class Form2 : public ui::Window {
  public:
    explicit Form2(ui::Application& app);
};

}  // namespace forms
