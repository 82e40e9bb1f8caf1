#pragma once
// Values that the low-level input hooks hand to the rest of the program. They carry the
// Windows numbering the key and mouse tables use (virtual-key codes, mouse message
// numbers), so the tables stay as they are whatever input layer captured the event.

#include "platform/InputHookLayer.h"

#include <QMetaType>
#include <QtGlobal>

// The mouse message number of one hook event (MouseHookMessage).
typedef quintptr MouseHookWParam;

// The low-level mouse event itself, carried by value so that it stays valid after the
// hook callback returns.
typedef LowLevelMouseEvent MouseHookEvent;

Q_DECLARE_METATYPE(MouseHookEvent)
