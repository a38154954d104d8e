#pragma once
// Every tab of the main window and the print window, wired to their controls.
#include "forms/context.h"

namespace app {

struct Tabs {
    explicit Tabs(forms::Context& ctx);
    ~Tabs();
};

}  // namespace app
