#pragma once
// Store files that the store cannot read (cut, garbage, not ours, too large) are never a dead
// end: the file is kept beside under a new name, so nothing is lost, and an empty one takes
// its place.

#include <QString>

namespace StoreFileAside {

// Renames an unreadable file to "<name>.unreadable-<yyyyMMdd-hhmmss>" (a number added when
// that exists). The new path, or empty when it could not be renamed.
QString keepAside(const QString &file);

enum class Kind { Macro, SeniorKeys };

// The macro file or the senior-keys file at `path`, made readable: a missing file is made
// empty; one the store cannot read as a file of its kind is kept aside and made anew.
// Returns the name it was kept under, empty when nothing was kept aside.
QString renewUnreadable(const char *path, Kind kind);

// The toast after the file of that kind was kept aside.
QString keptAsideText(Kind kind, const QString &keptFile);

} // namespace StoreFileAside
