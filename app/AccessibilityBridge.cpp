#include "AccessibilityBridge.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>

namespace {

// Where the address of the accessibility bus is not on the X root window (a Wayland
// session), the bridge asks the session bus for it and, in the same breath, queues a call to
// itself that turns it on when the screen reader is. That call runs before the answer
// is in: the bridge then puts its objects on a bus it is not connected to, and never again
// once it is connected; the program is on the bus, yet a screen reader finds nothing of it.
// Held back, the answer turns the bridge on by itself as soon as it is connected. Where the
// bridge is connected already (the address on the root window, X11), the call goes through.
class EarlyTurnOn : public QObject
{
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::MetaCall || !receiver->inherits("QSpiAccessibleBridge"))
            return false;
        // The bridge's own name for its connection.
        return !QDBusConnection(QStringLiteral("a11y")).isConnected();
    }
};

} // namespace

void AccessibilityBridge::start()
{
    auto *hold = new EarlyTurnOn;
    QCoreApplication::instance()->installEventFilter(hold);
    // Asking makes the bridge, which queues its call now.
    QAccessible::isActive();
    // Queued after it, so the filter is gone once the call has come by (or when there is no
    // bridge on this platform).
    hold->deleteLater();
}
