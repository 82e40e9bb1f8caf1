#pragma once
// The desktop's autostart entry of the program: a Desktop Entry file
// "$XDG_CONFIG_HOME/autostart/<application name>.desktop" whose Exec line starts the
// executable with "--AutoUp" (TryExec: the executable; Icon: the program's icon). Written by the main window at its first start and by the
// settings dialog; removing the file switches autostart off.

#include <QString>

class XdgAutostartEntry
{
public:
    // Full path of the entry file.
    static QString filePath();
    static bool exists();
    // Writes (or replaces) the entry for the executable; false when it could not be written.
    static bool write(const QString &executablePath);
    // The entry for the running program: the installed launcher when it runs installed,
    // the build's executable otherwise.
    static bool write();
    // Removes the entry; true when no entry is left.
    static bool remove();

    // The Exec value (as stored in the file, string escapes applied) for the executable.
    static QString execValue(const QString &executablePath);
    // One argument quoted by the Desktop Entry rules: inside double quotes, '"', '`', '$'
    // and '\' get a backslash; '%' is doubled (field codes).
    static QString quoteArgument(const QString &argument);
    // The general string escapes of a Desktop Entry value ('\\', '\n', '\t', '\r').
    static QString escapeValue(const QString &value);
};
