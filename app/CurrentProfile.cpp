#include "app/CurrentProfile.h"

#include <QVector>

namespace {

QVector<CurrentProfile *> &entered()
{
    static QVector<CurrentProfile *> list;
    return list;
}

} // namespace

void CurrentProfile::enter(CurrentProfile *profile)
{
    if (!profile)
        return;
    entered().removeAll(profile);
    entered().append(profile);
}

void CurrentProfile::leave(CurrentProfile *profile)
{
    entered().removeAll(profile);
}

CurrentProfile *CurrentProfile::current()
{
    return entered().isEmpty() ? nullptr : entered().constLast();
}

QByteArray CurrentProfile::path()
{
    const CurrentProfile *profile = current();
    return profile ? profile->profilePath() : QByteArray();
}

int CurrentProfile::index()
{
    const CurrentProfile *profile = current();
    return profile ? profile->profileIndex() : 1;
}

QByteArray CurrentProfile::heavyPress()
{
    const CurrentProfile *profile = current();
    return profile ? profile->heavyPressPath() : QByteArray();
}
