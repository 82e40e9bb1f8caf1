#include "app/ProgramLocation.h"

#include "ZeblinAppId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramLocation {

namespace {

QString executable()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

// <prefix> when the executable lies in <prefix>/lib/zeblin-keyboard/ and the link in
// <prefix>/bin leads to it; empty otherwise.
QString installPrefix()
{
    const QString exe = executable();
    if (exe.isEmpty())
        return QString();
    const QFileInfo info(exe);
    QDir dir = info.absoluteDir();
    if (dir.dirName() != QLatin1String("zeblin-keyboard") || !dir.cdUp() || dir.dirName() != QLatin1String("lib")
        || !dir.cdUp())
        return QString();
    const QFileInfo link(dir.filePath(QStringLiteral("bin/") + info.fileName()));
    if (!link.exists() || link.canonicalFilePath() != exe)
        return QString();
    return dir.absolutePath();
}

} // namespace

QString appId()
{
    return QStringLiteral(ZEBLIN_APP_ID);
}

QString version()
{
    return QStringLiteral(ZEBLIN_VERSION);
}

QString launcherPath()
{
    const QString prefix = installPrefix();
    if (prefix.isEmpty())
        return QCoreApplication::applicationFilePath();
    return prefix + QStringLiteral("/bin/") + QFileInfo(executable()).fileName();
}

bool isInstalled()
{
    return !installPrefix().isEmpty();
}

QString iconName()
{
    const QString prefix = installPrefix();
    if (!prefix.isEmpty()
        && QFileInfo::exists(prefix + QStringLiteral("/share/icons/hicolor/256x256/apps/") + appId()
                             + QStringLiteral(".png")))
        return appId();
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/images/") + appId()
        + QStringLiteral(".png");
    return QFileInfo::exists(beside) ? beside : appId();
}

} // namespace ProgramLocation
