#include "XdgAutostartEntry.h"

#include "app/ProgramLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString XdgAutostartEntry::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + QCoreApplication::applicationName() + QStringLiteral(".desktop");
}

bool XdgAutostartEntry::exists()
{
    return QFileInfo(filePath()).isFile();
}

QString XdgAutostartEntry::quoteArgument(const QString &argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 8);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString XdgAutostartEntry::escapeValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

QString XdgAutostartEntry::execValue(const QString &executablePath)
{
    return escapeValue(quoteArgument(executablePath) + QStringLiteral(" --AutoUp"));
}

bool XdgAutostartEntry::write(const QString &executablePath)
{
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QString name = escapeValue(QCoreApplication::applicationName());
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + name + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + execValue(executablePath) + QLatin1Char('\n');
    text += QStringLiteral("TryExec=") + escapeValue(executablePath) + QLatin1Char('\n');
    text += QStringLiteral("Icon=") + escapeValue(ProgramLocation::iconName()) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

bool XdgAutostartEntry::write()
{
    return write(ProgramLocation::launcherPath());
}

bool XdgAutostartEntry::remove()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}
