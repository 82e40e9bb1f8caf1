#include "QuietAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

int depth = 0;
QAccessible::UpdateHandler previous = nullptr;
QPointer<QWidget> focusBefore;

void drop(QAccessibleEvent *event)
{
    Q_UNUSED(event)
}

} // namespace

QuietAccessibility::QuietAccessibility()
{
    if (depth++ == 0) {
        previous = QAccessible::installUpdateHandler(&drop);
        focusBefore = QApplication::focusWidget();
    }
}

QuietAccessibility::~QuietAccessibility()
{
    if (--depth != 0)
        return;
    QAccessible::installUpdateHandler(previous);
    // A focus that moved meanwhile (off a control greyed) is told all the same.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != focusBefore) {
        QAccessibleEvent moved(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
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
