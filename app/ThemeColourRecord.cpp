#include "ThemeColourRecord.h"

namespace {

// Component i of a colour text, held to 0..255; -1 when the text has no such component.
int component(const QStringList &parts, int i)
{
    if (i >= parts.size())
        return -1;
    return qBound(0, parts.at(i).trimmed().toInt(nullptr, 10), 255);
}

} // namespace

QColor ThemeColourRecord::colour(const QString &text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return QColor(qMax(0, component(parts, 0)), qMax(0, component(parts, 1)), qMax(0, component(parts, 2)),
                  qBound(0, alpha, 255));
}

QString ThemeColourRecord::styleColour(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() >= 4)
        return styleColour(text, component(parts, 3));
    const QColor c = colour(text);
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString ThemeColourRecord::styleColour(const QString &text, int alpha)
{
    const QColor c = colour(text, alpha);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
