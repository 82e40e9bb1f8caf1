#include "HookObjectRegistry.h"

#include <QMap>

namespace HookObjectRegistry {

namespace {
QMap<QString, WindowsHookInterface *> &registry()
{
    static QMap<QString, WindowsHookInterface *> map;
    return map;
}
} // namespace

void enter(const QString &key, WindowsHookInterface *object)
{
    registry().insert(key, object);
}

void leave(const QString &key, WindowsHookInterface *object)
{
    auto it = registry().find(key);
    if (it != registry().end() && it.value() == object)
        registry().erase(it);
}

WindowsHookInterface *lookup(const QString &key)
{
    return registry().value(key, nullptr);
}

} // namespace HookObjectRegistry
