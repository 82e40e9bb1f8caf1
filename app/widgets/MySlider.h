#pragma once
// A slider that reacts to a press only near its handle (a press never jumps the value) and
// ignores the mouse wheel. An accepted press is announced to the parent widget with an
// event of type QEvent::User + 1. The keys move it as any slider; a value the keys set is
// committed when the key is let go, as a dragged one is when the handle is let go.
// Given a value text with a unit, a screen reader meets a spin box that says it ("1.5mm"),
// else a slider.

#include "AccessibleControls.h"

#include <QSlider>

#include <functional>

class MySlider : public QSlider, public AccessibleControls::ValueSource
{
    Q_OBJECT
public:
    // The event type sent to the parent widget after an accepted press.
    static constexpr int PressAcceptedEvent = 1001;

    explicit MySlider(QWidget *parent = nullptr);

    // Widths of the zone left and right of the handle position where a press counts.
    void setHandleHitZone(int left, int right);
    // The handle position the hit zone is measured from: (width / maximum) * value; 0 when
    // the maximum is 0 or less.
    int handlePosition() const;

    // What a screen reader says for a value; the number when not set. A text with a unit is
    // said by a screen reader only of a spin box: the slider becomes one.
    void setValueText(std::function<QString(int value)> text, bool withUnit = false);
    int accessibleValue() const override { return value(); }
    int accessibleMinimum() const override { return minimum(); }
    int accessibleMaximum() const override { return maximum(); }
    // Sets and commits the value, as a key that moved it and was let go.
    void setAccessibleValue(int value) override;
    QString accessibleValueText() const override;
    QAccessible::Role accessibleRole() const override;

signals:
    // The handle was let go, or a key that changed the value was let go (not while it
    // repeats), or the focus left with such a change.
    void valueCommitted(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_hitZoneLeft = 10;
    int m_hitZoneRight = 5;
    bool m_keyChanged = false;
    std::function<QString(int)> m_valueText;
    bool m_valueWithUnit = false;
};
