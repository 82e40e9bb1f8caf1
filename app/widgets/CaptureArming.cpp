#include "CaptureArming.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace CaptureArming {

bool isArmingEvent(const QEvent *event)
{
    // A second click soon after the first comes as a double click: it is a press all the same.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || key->isAutoRepeat())
        return false;
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

void setArmedLook(QWidget *field, bool armed)
{
    if (field->property("armed").toBool() == armed)
        return;
    field->setProperty("armed", armed);
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

QString armedRule(const QString &colour)
{
    return QStringLiteral("QLineEdit[armed=\"true\"]{border: 2px solid %1;}").arg(colour);
}

} // namespace CaptureArming
