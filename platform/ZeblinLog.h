#pragma once
// The program's debug output: the framed lines it writes go to the logging category
// "zeblin" (the SDK library's to "zeblin.sdk"). The program starts them off (warnings
// only); --verbose or QT_LOGGING_RULES="zeblin*.debug=true" turns them on.

#include <QLoggingCategory>

inline const QLoggingCategory &zeblinLog()
{
    static const QLoggingCategory category("zeblin");
    return category;
}
