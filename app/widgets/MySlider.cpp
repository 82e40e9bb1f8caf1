#include "MySlider.h"

#include "platform/ZeblinLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

MySlider::MySlider(QWidget *parent)
    : QSlider(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    AccessibleControls::install();
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit valueCommitted(value()); });
}

void MySlider::setHandleHitZone(int left, int right)
{
    m_hitZoneLeft = left;
    m_hitZoneRight = right;
}

int MySlider::handlePosition() const
{
    // A slider without range has its handle at the start.
    if (maximum() <= 0)
        return 0;
    return (width() / maximum()) * value();
}

void MySlider::setValueText(std::function<QString(int)> text, bool withUnit)
{
    m_valueText = std::move(text);
    m_valueWithUnit = withUnit;
    AccessibleControls::roleChanged(this);
}

void MySlider::setAccessibleValue(int value)
{
    const int before = this->value();
    setValue(value);
    if (this->value() != before)
        emit valueCommitted(this->value());
}

QString MySlider::accessibleValueText() const
{
    return m_valueText ? m_valueText(value()) : QString::number(value());
}

QAccessible::Role MySlider::accessibleRole() const
{
    return m_valueWithUnit ? QAccessible::SpinBox : QAccessible::Slider;
}

void MySlider::mousePressEvent(QMouseEvent *event)
{
    const int handle = handlePosition();
    const int x = event->pos().x();
    qCDebug(zeblinLog) << "--------------- currentPosX:" << handle << " currentX:" << x << " width():" << width()
             << " maximum():" << maximum();
    if (x < handle - m_hitZoneLeft || x > handle + m_hitZoneRight) {
        qCDebug(zeblinLog) << "--------------- return ---------------";
        event->accept();
        return;
    }
    qCDebug(zeblinLog) << "--------------- goon ---------------";
    const int before = value();
    QSlider::mousePressEvent(event);
    setValue(before);
    if (QWidget *owner = parentWidget()) {
        QEvent accepted{QEvent::Type(PressAcceptedEvent)};
        QCoreApplication::sendEvent(owner, &accepted);
    }
}

void MySlider::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void MySlider::keyPressEvent(QKeyEvent *event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before)
        m_keyChanged = true;
}

void MySlider::keyReleaseEvent(QKeyEvent *event)
{
    QSlider::keyReleaseEvent(event);
    if (event->isAutoRepeat() || !m_keyChanged)
        return;
    m_keyChanged = false;
    emit valueCommitted(value());
}

void MySlider::focusOutEvent(QFocusEvent *event)
{
    QSlider::focusOutEvent(event);
    if (!m_keyChanged)
        return;
    m_keyChanged = false;
    emit valueCommitted(value());
}
