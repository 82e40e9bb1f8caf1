#pragma once
// What the widget benchmarks start from: a home of their own, and macro events.

#include "ZeblinTestMain.h"
#include "macro/MacroRecords.h"

#include <QtGlobal>

#include <vector>

namespace Bench {

// Own HOME and XDG folders, as a test program has; the offscreen platform unless one is
// set. Made before the application.
struct WidgetHome
{
    WidgetHome()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ZeblinTest::IsolatedHome home;
};

// presses key presses, each a down (12 ms) and an up (30 ms) of its own key, marks 1 on.
inline std::vector<MacroEventItem> keyPresses(int presses)
{
    std::vector<MacroEventItem> out;
    for (int press = 1; press <= presses; ++press) {
        const QString mark = QString::number(press);
        const QString code = QString::number(3 + press);
        out.push_back(MacroRecords::makeEvent(mark, "12", "key", code, "K", "down"));
        out.push_back(MacroRecords::makeEvent(mark, "30", "key", code, "K", "up"));
    }
    return out;
}

} // namespace Bench
