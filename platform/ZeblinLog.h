#pragma once
// The program's debug output: the framed lines it writes go to the logging category
// "zeblin", on by default. QT_LOGGING_RULES="zeblin.debug=false" turns them off (and
// "zeblin*.debug=false" the SDK library's "zeblin.sdk" lines as well).

#include <QLoggingCategory>

inline const QLoggingCategory &zeblinLog()
{
    static const QLoggingCategory category("zeblin");
    return category;
}
