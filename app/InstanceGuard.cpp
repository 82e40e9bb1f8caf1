#include "InstanceGuard.h"

#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QSharedMemory>

#include <unistd.h>

namespace InstanceGuard {

namespace {
QString userSuffix()
{
    return QStringLiteral("_%1%2")
        .arg(static_cast<qulonglong>(getuid()))
        .arg(QString::fromLocal8Bit(qgetenv("ZEBLIN_INSTANCE_SUFFIX")));
}
} // namespace

QString sharedMemoryKey()
{
    return baseKey() + userSuffix();
}

QString localServerName(const QString &executableFileName)
{
    return executableFileName + userSuffix();
}

bool takeKey(QSharedMemory &memory)
{
    if (memory.key().isEmpty())
        memory.setKey(sharedMemoryKey());
    return memory.create(1, QSharedMemory::ReadWrite);
}

bool recoverStaleKey(QSharedMemory &memory)
{
    if (memory.isAttached())
        return true;
    // Attaching and detaching again removes a segment that nobody else has attached.
    if (memory.attach(QSharedMemory::ReadWrite))
        memory.detach();
    if (!takeKey(memory))
        return false;
    qCDebug(zeblinLog) << "--------------- stale instance key cleared -----------------";
    return true;
}

} // namespace InstanceGuard
