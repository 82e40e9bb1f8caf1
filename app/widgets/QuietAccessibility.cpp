#include "QuietAccessibility.h"

#include <QAccessible>
#include <QWidget>

namespace {

int depth = 0;
QAccessible::UpdateHandler previous = nullptr;

void drop(QAccessibleEvent *event)
{
    Q_UNUSED(event)
}

} // namespace

QuietAccessibility::QuietAccessibility()
{
    if (depth++ == 0)
        previous = QAccessible::installUpdateHandler(&drop);
}

QuietAccessibility::~QuietAccessibility()
{
    if (--depth == 0)
        QAccessible::installUpdateHandler(previous);
}

bool QuietAccessibility::isQuiet()
{
    return depth > 0;
}

void QuietAccessibility::enabledChanged(QWidget *widget)
{
    if (!widget || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}
