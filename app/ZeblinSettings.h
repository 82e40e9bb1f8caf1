#pragma once
// Typed reads of ini settings. A key that is missing, or whose text is not of the
// expected type, yields the caller's default and reports it through *present, so the
// caller can write the default back.

#include <QSettings>
#include <QString>

namespace ZeblinSettings {

// Name of the user settings file in the "UserConfig" folder.
inline QString userConfigFileName() { return QStringLiteral("ZeblinConfig.ini"); }
// The default settings resource.
inline QString defaultConfigResource() { return QStringLiteral(":/images/configDir/ZeblinDefaultConfig.ini"); }

// An integer: decimal text, surrounding spaces allowed.
int readInt(const QSettings &settings, const QString &key, int defaultValue, bool *present = nullptr);
// A boolean: "true"/"false" (any letter case) or "1"/"0".
bool readBool(const QSettings &settings, const QString &key, bool defaultValue, bool *present = nullptr);
// A text; a list value (a stray comma in the file) is joined again.
QString readString(const QSettings &settings, const QString &key, const QString &defaultValue,
                   bool *present = nullptr);

// Opens an ini file (user file or resource) read as UTF-8.
void prepareIni(QSettings &settings);

} // namespace ZeblinSettings
