/*
 * Looks up the page control and status line by name in the window.
 */
#include "forms/shell_controls.h"

namespace forms {

ShellControls::ShellControls(ui::Window& f)
    : PageControl1(f.find<ui::PageControl>("PageControl1")),
      Label20(f.find<ui::Label>("Label20")) {}

}  // namespace forms
