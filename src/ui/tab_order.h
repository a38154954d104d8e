#pragma once
// The order the Tab key goes through a window's controls.
#include <vector>

#include "ui/control.h"

namespace ui {

// The children of `container` as they read: rows from top to bottom, each row
// left to right.
std::vector<Control*> reading_order(const Container& container);

}  // namespace ui
