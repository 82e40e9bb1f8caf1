#pragma once
// A small self-painted slider with a fixed number of steps, tick marks and a circular knob
// that reports the step it snapped to. The arrow keys move the knob one step (Left and Down
// down, Right and Up up), Page Up and Page Down two, Home and End to the ends; each step
// taken is reported as a mouse snap reports it. A screen reader sees a slider of the steps,
// or a spin box that says each step's text where the steps' texts have a unit.

#include "AccessibleControls.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class sliderCustomWidget : public QWidget, public AccessibleControls::ValueSource
{
    Q_OBJECT
public:
    explicit sliderCustomWidget(QWidget *parent = nullptr);

    void setWidgetSize(int w, int h);
    // Ticks at margin + i * step width for i = 0..steps; 0 is ignored.
    void setSteps(int steps);
    // Moves the knob to the tick of that index; no signal.
    void setCurrentPosition(int index);
    // Used by later calls; nothing is recomputed now.
    void setMargin(int px);
    void setLineColor(QColor colour);
    void setTickColor(QColor colour);
    void setKnobColor(QColor colour);

    int steps() const { return m_steps; }
    QList<int> tickPositions() const { return m_ticks; }
    int lineEndX() const { return m_lineEndX; }
    int lineY() const { return m_lineY; }
    int knobX() const { return m_knobX; }
    int knobY() const { return m_knobY; }
    // The step the knob stands on.
    int currentIndex() const { return m_index; }
    // What a screen reader reads for a step; the step's number when not set. A text with a
    // unit ("8K") is said by a screen reader only of a spin box: the slider becomes one.
    void setValueText(std::function<QString(int index)> text, bool withUnit = false);
    QAccessible::Role accessibleRole() const override;

    int accessibleValue() const override { return m_index; }
    int accessibleMinimum() const override { return 0; }
    int accessibleMaximum() const override { return m_steps; }
    void setAccessibleValue(int index) override;
    QString accessibleValueText() const override;

signals:
    void sigBackCurrentPositionNum(int currPositionIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The first tick within 5 px of x, or -1.
    int tickNear(int x) const;
    void snapTo(int index);

    int m_steps = 5;
    int m_lineEndX = 120;
    QList<int> m_ticks;
    int m_lineY = 15;
    int m_knobX = 10;
    int m_knobY = 14;
    int m_lastPressX = 0;
    int m_margin = 10;
    int m_index = 0;
    std::function<QString(int)> m_valueText;
    bool m_valueWithUnit = false;
    QColor m_lineColour{138, 128, 128, 255};
    QColor m_tickColour{138, 128, 128, 255};
    QColor m_knobColour{255, 143, 31, 255};
};
