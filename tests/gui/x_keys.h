#pragma once
// Keys as the X server delivers them: the input focus set on a top-level
// window, then key presses and releases sent over the X connection to it,
// which GTK hands to the widget with the focus, as it does the user's keys.
// Include it last: Xlib defines macros (None, Status) that clash with other
// headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

namespace gtk_testing {

// Gives the top-level window `id` the X input focus; without a window manager
// nobody else does.
inline void focus_x_window(unsigned long id) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XSetInputFocus(d, id, RevertToParent, CurrentTime);
    XFlush(d);
    XCloseDisplay(d);
}

// A press and release of the key `sym` in the top-level window `id`.
inline void send_key(unsigned long id, KeySym sym) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    const KeyCode code = XKeysymToKeycode(d, sym);
    ASSERT_NE(code, 0) << "no key for keysym " << sym;
    for (int type : {KeyPress, KeyRelease}) {
        XEvent ev{};
        ev.xkey.type = type;
        ev.xkey.window = id;
        ev.xkey.root = DefaultRootWindow(d);
        ev.xkey.time = CurrentTime;
        ev.xkey.x = ev.xkey.y = ev.xkey.x_root = ev.xkey.y_root = 1;
        ev.xkey.keycode = code;
        ev.xkey.same_screen = True;
        XSendEvent(d, id, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &ev);
    }
    XFlush(d);
    XCloseDisplay(d);
}

// Types small letters, digits and blanks, one key each.
inline void send_text(unsigned long id, const std::string& text) {
    for (char ch : text) {
        const std::string name = ch == ' ' ? "space" : std::string(1, ch);
        send_key(id, XStringToKeysym(name.c_str()));
    }
}

}  // namespace gtk_testing
