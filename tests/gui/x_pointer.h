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
    // Where each event happens: the same in all of them.
    auto at_point = [&](auto& event) {
        event.window = id;
        event.root = DefaultRootWindow(d);
        event.time = CurrentTime;
        event.x = x;
        event.y = y;
        event.x_root = root_x;
        event.y_root = root_y;
        event.same_screen = True;
    };
    XEvent enter{};
    enter.xcrossing.type = EnterNotify;
    at_point(enter.xcrossing);
    enter.xcrossing.mode = NotifyNormal;
    enter.xcrossing.detail = NotifyNonlinear;
    XSendEvent(d, id, False, NoEventMask, &enter);
    XEvent motion{};
    motion.xmotion.type = MotionNotify;
    at_point(motion.xmotion);
    motion.xmotion.is_hint = NotifyNormal;
    XSendEvent(d, id, False, NoEventMask, &motion);
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent ev{};
        ev.xbutton.type = type;
        at_point(ev.xbutton);
        // A release tells which button was down.
        ev.xbutton.state = type == ButtonRelease ? Button1Mask << (button - 1) : 0;
        ev.xbutton.button = button;
        XSendEvent(d, id, False, NoEventMask, &ev);
    }
    XFlush(d);
    XCloseDisplay(d);
}

}  // namespace gtk_testing
