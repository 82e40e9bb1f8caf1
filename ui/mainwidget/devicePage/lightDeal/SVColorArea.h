#pragma once
// The lighting page's colour picker: a colour disc (a hue wheel that fades to white
// towards its centre) inside a value ring with a knob. A press on the disc picks the colour
// the picker shows under the pointer; a press or drag on the ring turns the knob
// (0 at the top, growing counter-clockwise to 100), which the page uses to darken the
// picked colour.
//
// From the keyboard the arrow keys move the pick point over the disc, 4 px a press, and pick
// the colour there; Page Up and Page Down turn the ring 10 back or on, Home and End to 0
// and 100. A key press counts as a press on the picker and its release as the release, so a
// key held down changes the colour as a drag does and the page commits once at the release.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include "app/widgets/AccessibleControls.h"

class SVColorArea : public QWidget, public AccessibleControls::ValueSource
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // Puts the knob back to the top (ring value 0) and repaints.
    void resetValueRing();

    qreal ringValue() const { return m_ringValue; }
    bool isDiscPressed() const { return m_bDiscPressed; }
    int hue() const { return m_nHue; }
    int saturation() const { return m_nSaturation; }
    int value() const { return m_nValue; }

    // The text of a colour as "#" and two upper-case hexadecimal digits per component.
    static QString hexText(int r, int g, int b);

    // The point the keys pick at.
    QPointF keyPoint() const { return m_keyPoint; }
    // What a screen reader reads as the picker's value and its description: the colour being
    // edited.
    void setColourText(const QString &text);
    // The ring's value, 0 to 100.
    int accessibleValue() const override { return int(m_ringValue); }
    int accessibleMinimum() const override { return 0; }
    int accessibleMaximum() const override { return 100; }
    void setAccessibleValue(int value) override;
    QString accessibleValueText() const override { return m_colourText; }

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    // The ring value and the knob's rotation in degrees, at every repaint.
    void sigMoveingStatus(int valueRotate, int degRotate);
    // True at every press on the picker, false at every release.
    void sigMouseIsPress(bool isPress);

public slots:
    void hueChangedSlot(int hue);
    // The eyedropper: the colour the picker shows at the last press point.
    void print2();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void buildDisc();
    // A press on the disc at that point.
    void pickAt(const QPointF &pos);
    // Turns the ring from the keyboard; the page hears it as after a drag.
    void turnRing(qreal value);
    void endKeyPress();
    void setRingValueFromPoint(const QPointF &point);
    qreal knobRotation() const;

    int m_nHue = 0;
    int m_nSaturation = 0;
    int m_nValue = 0;
    int m_nDiscDiameter = 80;
    QPixmap m_discImage;
    QColor m_knobColour1 = QColor(255, 49, 53);
    QColor m_knobColour2 = QColor(250, 250, 250);
    qreal m_ringValue = 0.0;
    qreal m_ringMaximum = 100.0;
    qreal m_ringMinimum = 0.0;
    int m_nRingStartGap = 0;
    int m_nRingEndGap = 0;
    bool m_bDiscPressed = false;
    QPointF m_pressPoint;
    bool m_bSampling = false; // painting for the eyedropper: no status signal
    QPointF m_keyPoint{60, 60};
    bool m_bKeyPressed = false; // a key's press was announced, its release not yet
    QString m_colourText;
};
