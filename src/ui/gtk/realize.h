#pragma once
// Puts a ui::Window on screen: one GTK widget per control, mirroring the
// control's state and feeding the user's input back into its input methods.
#include "ui/window.h"

namespace Gtk {
class Widget;
class Window;
}  // namespace Gtk

namespace ui::gtk {

// Creates the Gtk::Window and a widget for every control of `window`, and
// gives each control its view. The window's application must be a
// GtkApplication. Controls added afterwards get no widget.
void realize(Window& window);

// The widget that takes a control's input (the button, the combo box, the
// grid's tree view, the notebook...), or nullptr for a control not realized.
// The widget is brought up to the model first, also when it is off screen,
// where it otherwise waits until it is shown.
Gtk::Widget* widget_of(const Control& control);

// The toplevel of a realized window, or nullptr.
Gtk::Window* gtk_window_of(const Window& window);

}  // namespace ui::gtk
