#pragma once
// A count that moves whenever a key or a side zone of the keyboard picture is made or comes
// to show another light colour (or stops showing one). The preview sets every key at each
// tick; with this count it knows when setting an unchanged frame again would change nothing,
// and with the number of keys that show their light colour, when no key would show it.

#include <QtGlobal>

namespace ShownLightRevision {

inline quint64 &counter()
{
    static quint64 value = 0;
    return value;
}

inline quint64 current() { return counter(); }
inline void bump() { ++counter(); }

// How many keys show their light colour (keyboardButCustom::setLightColorVisible).
inline int &keysShowingLight()
{
    static int value = 0;
    return value;
}

} // namespace ShownLightRevision
