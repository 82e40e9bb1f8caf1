#pragma once
// The system-wide input layer under the low-level key and mouse hooks: it reports every
// key typed and every button clicked on the desktop, numbered as the key and mouse tables
// of the program number them (Windows virtual-key codes, set-1 scan codes, mouse message
// numbers), and it can keep typed keys from reaching any window.
//
// Everything here runs on the GUI thread. The receivers run inside the layer's own event
// handling: they may unhook (the layer finishes that after the receiver returns) but they
// must not wait or open a dialog.

#include <QtGlobal>

// One key event, laid out as the low-level keyboard hook reports it.
struct LowLevelKeyEvent
{
    int vkCode = 0;       // Windows virtual-key code
    int scanCode = 0;     // set-1 scan code, without the 0xE0 prefix
    int flags = 0;        // LowLevelKeyFlag bits
    quint32 time = 0;     // milliseconds, the input layer's clock
};

namespace LowLevelKeyFlag {
enum : int {
    Extended = 0x01,      // the key's scan code has the 0xE0 prefix
    Injected = 0x10,
    AltDown = 0x20,       // an Alt key is held (the event's own key included)
    Released = 0x80,
};
}

// Key message numbers ("wParam" of the low-level keyboard hook).
namespace LowLevelKeyMessage {
enum : int { KeyDown = 0x0100, KeyUp = 0x0101, SysKeyDown = 0x0104, SysKeyUp = 0x0105 };
}

// Mouse message numbers of the low-level mouse hook ("wParam").
namespace MouseHookMessage {
enum : int {
    MouseMove = 0x0200,
    LeftButtonDown = 0x0201,
    LeftButtonUp = 0x0202,
    RightButtonDown = 0x0204,
    RightButtonUp = 0x0205,
    MiddleButtonDown = 0x0207,
    MiddleButtonUp = 0x0208,
    MouseWheel = 0x020A,
    XButtonDown = 0x020B,
    XButtonUp = 0x020C,
    MouseHWheel = 0x020E,
};
}

// One mouse event, laid out as the low-level mouse hook reports it ("lParam"); the
// message number (MouseHookMessage) travels beside it.
struct LowLevelMouseEvent
{
    int x = 0;              // pointer position, screen coordinates
    int y = 0;
    quint32 mouseData = 0;  // wheel delta (signed) or X button number in the high word
    quint32 flags = 0;      // 1: injected
    quint32 time = 0;       // milliseconds, the input layer's clock
};

class InputHookLayer
{
public:
    // Receivers. nCode is 0 for every event the layer reports. The keyboard receiver
    // returns non-zero for a key it wants swallowed.
    typedef int (*KeyboardProc)(int nCode, quintptr message, const LowLevelKeyEvent *event);
    typedef int (*MouseProc)(int nCode, quintptr message, const LowLevelMouseEvent *event);

    // Why a hook could not be installed (one number per reason; 0 is success). Number 2 is
    // no longer given (a Wayland session was refused; the hooks now run on its Xwayland).
    enum Error : long {
        NoError = 0,
        NotX11 = 1,             // the program does not run on the X11 (xcb) platform
        DisplayUnavailable = 3, // the X display could not be opened
        NoRecordExtension = 4,  // the X server has no RECORD extension
        RecordNotEnabled = 5,   // the recording context could not be created or enabled
        GrabRefused = 6,        // the keyboard grab was refused (another client holds one)
        MouseNotRecorded = 7,   // mouse buttons could not be added to the recording
        ConnectionLost = 8,     // the layer's X connection broke
    };

    virtual ~InputHookLayer() = default;

    // Starts reporting keys to proc; with swallow, typed keys reach no window.
    virtual long hookKeyboard(KeyboardProc proc, bool swallow) = 0;
    // Adds mouse buttons and the wheel (never motion) to a hooked keyboard; the keyboard
    // stays hooked when this fails.
    virtual long hookMouse(MouseProc proc) = 0;
    // Takes or gives up swallowing while hooked; without a hook it does nothing.
    virtual long setSwallowing(bool swallow) = 0;
    // Stops everything. Once it returns nothing more is reported.
    virtual void unhook() = 0;
    virtual bool keyboardHooked() const = 0;
    virtual bool mouseHooked() const = 0;
    virtual bool swallowing() const = 0;

    // The layer of this desktop session (X11, or Xwayland under a Wayland session); created
    // on first use, kept until exit.
    static InputHookLayer *system();
};
