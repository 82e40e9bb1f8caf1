#include "platform/DApplicationLauncher.h"

#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

DApplicationLauncher::Result DApplicationLauncher::launch(const QString &path)
{
    if (path.isEmpty())
        return Result::NotAFile;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        qCDebug(zeblinLog) << "---------- *** [Launch] not an existing file:" << path << "*** ----------";
        return Result::NotAFile;
    }
    // The absolute path keeps QProcess from looking the name up in PATH.
    const QString file = info.absoluteFilePath();
    if (info.isExecutable()) {
        if (QProcess::startDetached(file, QStringList()))
            return Result::Started;
    } else if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        return Result::Opened;
    }
    qCDebug(zeblinLog) << "---------- *** [Launch] failed:" << file << "*** ----------";
    return Result::Failed;
}
