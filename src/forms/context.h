#pragma once
// What every tab's handlers work with: the application services, the two
// windows (controls are reached by name), the main window's own controls and
// the shared memory tables.
#include "forms/shell_controls.h"
#include "store/state.h"
#include "ui/application.h"
#include "ui/window.h"

namespace forms {

struct Context {
    // `form1` must hold its layout already: the shell's controls are found here.
    Context(ui::Application& app, ui::Window& form1, ui::Window& form2, store::State& state)
        : app(app), form1(form1), form2(form2), state(state), shell(form1) {}

    ui::Application& app;
    ui::Window& form1;  // the main window
    ui::Window& form2;  // the print window
    store::State& state;
    ShellControls shell;
};

}  // namespace forms
