#pragma once
// The main window's own controls, outside every tab: the page control and the
// status line under it. Found once, with the context, since the statement tab
// sets the status line as well as the main window.
#include "ui/controls.h"
#include "ui/window.h"

namespace forms {

struct ShellControls {
    explicit ShellControls(ui::Window& form1);

    ui::PageControl& PageControl1;
    ui::Label& Label20;
};

}  // namespace forms
