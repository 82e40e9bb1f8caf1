#include "ZeblinSettings.h"

#include <QStringList>
#include <QVariant>

namespace ZeblinSettings {

namespace {
QString valueText(const QSettings &settings, const QString &key, bool *isText)
{
    const QVariant v = settings.value(key);
    *isText = false;
    if (!v.isValid())
        return QString();
    if (v.type() == QVariant::StringList) {
        *isText = true;
        return v.toStringList().join(QLatin1Char(','));
    }
    if (v.canConvert<QString>()) {
        *isText = true;
        return v.toString();
    }
    return QString();
}
void setPresent(bool *present, bool value)
{
    if (present)
        *present = value;
}
} // namespace

int readInt(const QSettings &settings, const QString &key, int defaultValue, bool *present)
{
    bool isText = false;
    const QString text = valueText(settings, key, &isText).trimmed();
    bool ok = false;
    const int value = isText ? text.toInt(&ok, 10) : 0;
    setPresent(present, ok);
    return ok ? value : defaultValue;
}

bool readBool(const QSettings &settings, const QString &key, bool defaultValue, bool *present)
{
    bool isText = false;
    const QString text = valueText(settings, key, &isText).trimmed().toLower();
    if (isText && (text == QLatin1String("true") || text == QLatin1String("1"))) {
        setPresent(present, true);
        return true;
    }
    if (isText && (text == QLatin1String("false") || text == QLatin1String("0"))) {
        setPresent(present, true);
        return false;
    }
    setPresent(present, false);
    return defaultValue;
}

QString readString(const QSettings &settings, const QString &key, const QString &defaultValue, bool *present)
{
    bool isText = false;
    const QString text = valueText(settings, key, &isText);
    setPresent(present, isText);
    return isText ? text : defaultValue;
}

void prepareIni(QSettings &settings)
{
    settings.setIniCodec("UTF-8");
}

} // namespace ZeblinSettings
