#pragma once
// Where the low-level input hook procedures, which get no context of their own, find
// the hook object. The object enters itself under "HOOK" when it is built; the registry
// does not own it.

#include <QString>

class WindowsHookInterface;

namespace HookObjectRegistry {

inline QString hookKey() { return QStringLiteral("HOOK"); }

// Enters an object under a key; an earlier entry under that key is replaced.
void enter(const QString &key, WindowsHookInterface *object);
// Removes the entry when it still names that object (call from the object's destructor,
// so that no procedure reaches a deleted object).
void leave(const QString &key, WindowsHookInterface *object);
// The object under a key; null when there is none.
WindowsHookInterface *lookup(const QString &key);

} // namespace HookObjectRegistry
