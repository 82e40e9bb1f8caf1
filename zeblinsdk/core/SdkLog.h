#pragma once
// The SDK library's debug output: the logging category "zeblin.sdk", on by default.

#include <QLoggingCategory>

inline const QLoggingCategory &zeblinSdkLog()
{
    static const QLoggingCategory category("zeblin.sdk");
    return category;
}
