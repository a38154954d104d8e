#pragma once
// The print window's layout.
#include "ui/window.h"

namespace forms {

void build_unit2(ui::Window& form2);

}  // namespace forms
