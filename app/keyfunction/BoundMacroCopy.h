#pragma once
// The bound copies of a profile: for a macro that keys of the profile play, a copy of its
// events kept in the profile as "Macro<index>". The on-board download takes a bound macro's
// events from this copy, never from the macro file.

#include "app/keyfunction/KeyFunctionStore.h"

#include <QByteArray>

namespace BoundMacroCopy {

// "Macro3" for macro 3.
QByteArray nodeName(int macroIndex);
// How many key records of the profile bind the macro whose index text is `data`.
int carriers(const KeyFunctionStore &store, const QByteArray &data);
// Replaces the profile's copy of the macro by the macro's events as the macro file holds
// them (none when the macro is missing). False when the profile could not be written.
bool make(const KeyFunctionStore &store, const char *macroXmlPath, int macroIndex);
// Removes the profile's copy of the macro.
bool drop(const KeyFunctionStore &store, int macroIndex);

} // namespace BoundMacroCopy
