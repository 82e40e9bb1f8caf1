#pragma once
// Where the running program lies and how the desktop names it. Installed, the executable
// sits in <prefix>/lib/zeblin-keyboard/ with a link <prefix>/bin/zeblin-keyboard to it, and
// the launcher icon in <prefix>/share/icons/hicolor/; run from the build, the executable is
// the only way to start it and its icon lies beside it.

#include <QString>

namespace ProgramLocation {

// The reverse-DNS id of the desktop entry, the icon and the AppStream component.
QString appId();
// The program's version ("1.0.0").
QString version();
// The link in <prefix>/bin when the program runs installed, else the executable itself.
QString launcherPath();
// True when the executable is reached through <prefix>/bin/zeblin-keyboard.
bool isInstalled();
// The icon for desktop entries: the theme name when the icon is installed, else the path of
// the picture beside the executable.
QString iconName();

} // namespace ProgramLocation
