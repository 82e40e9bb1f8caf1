#include "platform/StaleSaveFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace StaleSaveFiles {

namespace {

// The files that processes hold open, as their /proc fd links name them; those of other
// users are not readable and cannot be ours.
QSet<QString> openFiles()
{
    QSet<QString> open;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        QDirIterator fds(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        while (fds.hasNext()) {
            const QString target = QFile::symLinkTarget(fds.next());
            if (!target.isEmpty())
                open.insert(target);
        }
    }
    return open;
}

} // namespace

bool isSaveFileTemporary(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(appProfile_Default|appProfile_FN|appProfile_Magnetic|appMacro|SeniorKeyConfig)\\.xml\\.([A-Za-z]{6})$"));
    static const QRegularExpression wordLike(QStringLiteral("^([a-z]{6}|[A-Z]{6}|[A-Z][a-z]{5})$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() && !wordLike.match(match.captured(2)).hasMatch();
}

QStringList removeStale(const QString &folder)
{
    QStringList candidates;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isSaveFileTemporary(it.fileName()) && !it.fileInfo().isSymLink())
            candidates << QFileInfo(path).canonicalFilePath();
    }
    QStringList removed;
    if (candidates.isEmpty())
        return removed;
    const QSet<QString> open = openFiles();
    for (const QString &path : candidates) {
        if (!path.isEmpty() && !open.contains(path) && QFile::remove(path))
            removed << path;
    }
    return removed;
}

} // namespace StaleSaveFiles
