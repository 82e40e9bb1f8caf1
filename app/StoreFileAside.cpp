#include "app/StoreFileAside.h"

#include "platform/ZeblinLog.h"
#include "sdk/ZeblinSdkXml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <vector>

namespace StoreFileAside {

namespace {

bool readable(const char *path, Kind kind)
{
    if (kind == Kind::Macro) {
        std::vector<IndexNamePair> macros;
        return CZeblinXML_SelectMacroAllNodes(path, &macros);
    }
    std::vector<SeniorKeyInfo> records;
    return CZeblinXML_SeniorKey_SelectAllInfoItem(path, &records) & 0xff;
}

bool create(const char *path, Kind kind)
{
    if (kind == Kind::Macro)
        return CZeblinXML_CreateXMLFile(path);
    return CZeblinXML_SeniorKey_CreateXMLFile(path) && CZeblinXML_SeniorKey_CreateProFileXmlParentNode(path);
}

} // namespace

QString keepAside(const QString &file)
{
    const QString base = file + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > 100)
            return QString();
        target = base + QStringLiteral("-%1").arg(n);
    }
    return QFile::rename(file, target) ? target : QString();
}

QString renewUnreadable(const char *path, Kind kind)
{
    if (!path || !*path)
        return QString();
    const QString file = QFile::decodeName(path);
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) {
        create(path, kind);
        return QString();
    }
    if (readable(path, kind))
        return QString();
    const QString kept = keepAside(file);
    if (kept.isEmpty()) {
        qCDebug(zeblinLog) << "---------- *** [Store file] unreadable and cannot be kept aside:" << file << "*** ----------";
        return QString();
    }
    qCDebug(zeblinLog) << "---------- *** [Store file] unreadable, kept as" << kept << "*** ----------";
    if (!create(path, kind))
        qCDebug(zeblinLog) << "---------- *** [Store file] cannot be created:" << file << "*** ----------";
    return kept;
}

QString keptAsideText(Kind kind, const QString &keptFile)
{
    const QString shown = QDir::toNativeSeparators(keptFile);
    return kind == Kind::Macro ? QObject::tr("The macro file could not be read, it was kept as %1").arg(shown)
                               : QObject::tr("The senior keys file could not be read, it was kept as %1").arg(shown);
}

} // namespace StoreFileAside
