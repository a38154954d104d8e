#pragma once
// The close a window manager sends: WM_DELETE_WINDOW over the X connection.
// Include it last: Xlib defines macros (None, Status) that clash with other
// headers.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace gtk_testing {

inline void send_delete_window(unsigned long id) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = id;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, id, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
}

}  // namespace gtk_testing
