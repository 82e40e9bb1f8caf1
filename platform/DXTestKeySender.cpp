#include "platform/DXTestKeySender.h"

#include "platform/ZeblinLog.h"

#include <QDebug>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

bool DXTestKeySender::sendCtrlV()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qCDebug(zeblinLog) << "---------- *** [Paste] no X display, Ctrl+V not sent *** ----------";
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        qCDebug(zeblinLog) << "---------- *** [Paste] X server has no XTest, Ctrl+V not sent *** ----------";
        XCloseDisplay(display);
        return false;
    }
    const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    bool sent = ctrl != 0 && v != 0;
    if (sent) {
        XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
        XTestFakeKeyEvent(display, v, True, CurrentTime);
        XTestFakeKeyEvent(display, v, False, CurrentTime);
        XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return sent;
}
