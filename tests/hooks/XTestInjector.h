#pragma once
// Input injected through the X server's XTest extension, on a connection of its own, as
// a user at the keyboard and mouse would type and click. Every call waits until the
// server has taken the event (XSync).

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

class XTestInjector
{
public:
    XTestInjector() : m_display(XOpenDisplay(nullptr)) {}
    ~XTestInjector()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XTestInjector(const XTestInjector &) = delete;
    XTestInjector &operator=(const XTestInjector &) = delete;

    bool isValid() const
    {
        int a, b, c, d;
        return m_display && XTestQueryExtension(m_display, &a, &b, &c, &d);
    }
    Display *display() const { return m_display; }

    // delayMs: the server waits that long before it takes the event.
    void key(int keycode, bool down, unsigned long delayMs = 0)
    {
        XTestFakeKeyEvent(m_display, unsigned(keycode), down, delayMs);
        XSync(m_display, False);
    }
    // A press some milliseconds after whatever came before, so that it never shares a
    // time stamp with an earlier release of the same key (which X uses for auto-repeat).
    void tap(int keycode)
    {
        key(keycode, true, 2);
        key(keycode, false);
    }
    int keycode(KeySym sym) const { return XKeysymToKeycode(m_display, sym); }
    void moveTo(int x, int y)
    {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XSync(m_display, False);
    }
    void button(int number, bool down)
    {
        XTestFakeButtonEvent(m_display, unsigned(number), down, CurrentTime);
        XSync(m_display, False);
    }
    void click(int number)
    {
        button(number, true);
        button(number, false);
    }

    bool numLockOn() const
    {
        Bool on = False;
        XkbGetNamedIndicator(m_display, XInternAtom(m_display, "Num Lock", False), nullptr, &on, nullptr, nullptr);
        return on;
    }
    void setNumLock(bool on)
    {
        if (numLockOn() != on)
            tap(keycode(XK_Num_Lock));
    }

    // An active keyboard grab of this connection (another client's, for the hooks).
    bool grabKeyboard()
    {
        const int status = XGrabKeyboard(m_display, DefaultRootWindow(m_display), False, GrabModeAsync,
                                         GrabModeAsync, CurrentTime);
        XSync(m_display, False);
        return status == GrabSuccess;
    }
    void ungrabKeyboard()
    {
        XUngrabKeyboard(m_display, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display *m_display;
};
