#pragma once
// Clicks and wheel turns as the X server delivers them: button events sent
// over the X connection to a top-level window at a point in it, where GTK
// finds the widget under the point itself, as for the user's pointer. They
// wait in the display's queue until the program's loop reads them.
// Include it last: Xlib defines macros (None, Status) that clash with other
// headers.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace gtk_testing {

enum PointerButton : unsigned { LEFT_BUTTON = 1, WHEEL_DOWN = 5 };

// The pointer entering the top-level window `id` and moving to (x, y) of it,
// then a press and release of `button` there. Without the pointer in it, a
// button takes no click.
inline void send_button(unsigned long id, int x, int y, PointerButton button) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    int root_x = 0, root_y = 0;
    Window child = 0;
    XTranslateCoordinates(d, id, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
    XEvent enter{};
    enter.xcrossing.type = EnterNotify;
    enter.xcrossing.window = id;
    enter.xcrossing.root = DefaultRootWindow(d);
    enter.xcrossing.time = CurrentTime;
    enter.xcrossing.x = x;
    enter.xcrossing.y = y;
    enter.xcrossing.x_root = root_x;
    enter.xcrossing.y_root = root_y;
    enter.xcrossing.mode = NotifyNormal;
    enter.xcrossing.detail = NotifyNonlinear;
    enter.xcrossing.same_screen = True;
    XSendEvent(d, id, False, NoEventMask, &enter);
    XEvent motion{};
    motion.xmotion.type = MotionNotify;
    motion.xmotion.window = id;
    motion.xmotion.root = DefaultRootWindow(d);
    motion.xmotion.time = CurrentTime;
    motion.xmotion.x = x;
    motion.xmotion.y = y;
    motion.xmotion.x_root = root_x;
    motion.xmotion.y_root = root_y;
    motion.xmotion.is_hint = NotifyNormal;
    motion.xmotion.same_screen = True;
    XSendEvent(d, id, False, NoEventMask, &motion);
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent ev{};
        ev.xbutton.type = type;
        ev.xbutton.window = id;
        ev.xbutton.root = DefaultRootWindow(d);
        ev.xbutton.time = CurrentTime;
        ev.xbutton.x = x;
        ev.xbutton.y = y;
        ev.xbutton.x_root = root_x;
        ev.xbutton.y_root = root_y;
        // A release tells which button was down.
        ev.xbutton.state = type == ButtonRelease ? Button1Mask << (button - 1) : 0;
        ev.xbutton.button = button;
        ev.xbutton.same_screen = True;
        XSendEvent(d, id, False, NoEventMask, &ev);
    }
    XFlush(d);
    XCloseDisplay(d);
}

}  // namespace gtk_testing
