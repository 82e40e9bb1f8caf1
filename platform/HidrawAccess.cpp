#include "platform/HidrawAccess.h"

#include "sdk/ZeblinModelCatalog.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <unistd.h>

namespace HidrawAccess {

namespace {

Roots &currentRoots()
{
    static Roots roots;
    return roots;
}

quint32 idKey(int vendorId, int productId)
{
    return (quint32(vendorId & 0xFFFF) << 16) | quint32(productId & 0xFFFF);
}

QSet<quint32> ourIds()
{
    QSet<quint32> ids;
    for (const ModelEntry &model : ModelCatalog::instance().models()) {
        ids.insert(idKey(model.usb.vendorId, model.usb.productId));
        if (model.hasReceiver)
            ids.insert(idKey(model.receiver.vendorId, model.receiver.productId));
    }
    return ids;
}

// HID_ID=<bus>:<vendor>:<product>, each in hex; -1 when the file has none.
qint64 hidIdOf(const QString &ueventPath)
{
    QFile file(ueventPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.read(16 * 1024).split('\n')) {
        if (!line.startsWith("HID_ID="))
            continue;
        const QList<QByteArray> parts = line.mid(7).split(':');
        bool okVendor = false;
        bool okProduct = false;
        if (parts.size() != 3)
            return -1;
        const uint vendor = parts[1].toUInt(&okVendor, 16);
        const uint product = parts[2].toUInt(&okProduct, 16);
        if (!okVendor || !okProduct || vendor > 0xFFFF || product > 0xFFFF)
            return -1;
        return idKey(int(vendor), int(product));
    }
    return -1;
}

bool systemCanOpen(const QString &node)
{
    return ::access(QFile::encodeName(node).constData(), R_OK | W_OK) == 0;
}

} // namespace

QStringList unopenableNodes(const Roots &roots)
{
    const QSet<quint32> ids = ourIds();
    QStringList nodes;
    const QDir classDir(roots.classDir);
    for (const QString &name : classDir.entryList({QStringLiteral("hidraw*")}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const qint64 id = hidIdOf(classDir.filePath(name + QStringLiteral("/device/uevent")));
        if (id < 0 || !ids.contains(quint32(id)))
            continue;
        const QString node = QDir(roots.devDir).filePath(name);
        if (!QFile::exists(node))
            continue;
        if (!(roots.canOpen ? roots.canOpen(node) : systemCanOpen(node)))
            nodes << node;
    }
    return nodes;
}

QStringList unopenableNodes()
{
    return unopenableNodes(currentRoots());
}

void setRoots(const Roots &roots)
{
    currentRoots() = roots;
}

} // namespace HidrawAccess
