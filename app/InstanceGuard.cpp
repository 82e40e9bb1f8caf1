#include "InstanceGuard.h"

#include "platform/ZeblinLog.h"

#include <QDebug>
#include "platform/InstanceSegment.h"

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

bool takeKey(InstanceSegment &segment)
{
    if (segment.name().isEmpty())
        segment.setName(sharedMemoryKey());
    return segment.take();
}

bool recoverStaleKey(InstanceSegment &segment)
{
    if (segment.isTaken())
        return true;
    if (segment.name().isEmpty())
        segment.setName(sharedMemoryKey());
    if (!segment.recoverStale())
        return false;
    qCDebug(zeblinLog) << "--------------- stale instance key cleared -----------------";
    return true;
}

} // namespace InstanceGuard
