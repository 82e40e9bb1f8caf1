#pragma once
// Values that the low-level input hooks hand to the rest of the program. They carry the
// Windows numbering the key and mouse tables use (virtual-key codes, mouse message
// numbers), so the tables stay as they are whatever input layer captured the event.

#include <QMetaType>
#include <QtGlobal>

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

// The mouse message number of one hook event.
typedef quintptr MouseHookWParam;

// The low-level mouse event itself ("lParam"), carried by value so that it stays valid
// after the hook callback returns.
struct MouseHookEvent
{
    int x = 0;              // pointer position, screen coordinates
    int y = 0;
    quint32 mouseData = 0;  // wheel delta in the high word, X button number in the high word
    quint32 flags = 0;      // 1: injected
    quint32 time = 0;       // milliseconds, the input layer's clock
};

Q_DECLARE_METATYPE(MouseHookEvent)
