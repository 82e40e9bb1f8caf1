#pragma once
// Types a stored text into the focused window: the text goes onto the system
// clipboard (where it stays) and a synthetic Ctrl+V pastes it.

#include <QString>

class DClipboardTextPaster
{
public:
    // Returns false when the paste keys could not be sent (the clipboard is set anyway).
    static bool paste(const QString &text);
};
