#pragma once
// What every tab's handlers work with: the application services, the two
// windows (controls are reached by name), and the shared memory tables.
#include "store/state.h"
#include "ui/application.h"
#include "ui/window.h"

namespace forms {

struct Context {
    ui::Application& app;
    ui::Window& form1;  // the main window
    ui::Window& form2;  // the print window
    store::State& state;
};

}  // namespace forms
