#pragma once
// Starts the application or opens the document that a launch key names. The path
// comes from a profile file and is taken literally: it is never handed to a shell
// and never split into words. Only an existing regular file is started.

#include <QString>

class DApplicationLauncher
{
public:
    enum class Result { Started, Opened, NotAFile, Failed };

    // An executable file is started detached without arguments; any other regular
    // file is opened with the desktop's handler for its type.
    static Result launch(const QString &path);
};
