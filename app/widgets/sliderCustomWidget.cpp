#include "sliderCustomWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

sliderCustomWidget::sliderCustomWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(130, 30);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleControls::install();
}

void sliderCustomWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
    m_lineEndX = w - m_margin;
    m_knobY = h / 2 - 1;
    m_lineY = h / 2;
}

void sliderCustomWidget::setSteps(int steps)
{
    if (steps == 0)
        return;
    m_steps = steps;
    m_ticks.clear();
    const int stepWidth = (width() - 2 * m_margin) / steps;
    for (int i = 0; i <= steps; ++i)
        m_ticks.append(m_margin + i * stepWidth);
    m_lineEndX = m_margin + steps * stepWidth;
}

void sliderCustomWidget::setCurrentPosition(int index)
{
    m_index = index;
    m_knobX = index * ((width() - 2 * m_margin) / m_steps) + m_margin;
    update();
    AccessibleControls::valueChanged(this);
}

void sliderCustomWidget::setMargin(int px)
{
    m_margin = px;
}

void sliderCustomWidget::setLineColor(QColor colour)
{
    m_lineColour = colour;
    update();
}

void sliderCustomWidget::setTickColor(QColor colour)
{
    m_tickColour = colour;
    update();
}

void sliderCustomWidget::setKnobColor(QColor colour)
{
    m_knobColour = colour;
    update();
}

void sliderCustomWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(m_lineColour, 3, Qt::SolidLine));
    painter.drawLine(m_margin, m_lineY, m_lineEndX, m_lineY);

    painter.setPen(QPen(m_tickColour, 3));
    for (int tick : qAsConst(m_ticks))
        painter.drawLine(tick, m_lineY - 3, tick, m_lineY - 1);

    painter.setPen(Qt::NoPen);
    QRadialGradient gradient(m_knobX, m_knobY, 6, m_knobX, m_knobY);
    gradient.setColorAt(0, m_knobColour);
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(QRect(m_knobX - 6, m_knobY - 6, 12, 12));
    painter.end();

    QWidget::paintEvent(event);
}

int sliderCustomWidget::tickNear(int x) const
{
    for (int i = 0; i < m_ticks.size(); ++i) {
        const int tick = m_ticks.at(i);
        if (x - 5 < tick && tick < x + 5)
            return i;
    }
    return -1;
}

void sliderCustomWidget::snapTo(int index)
{
    m_knobX = m_ticks.at(index);
    m_index = index;
    AccessibleControls::valueChanged(this);
    emit sigBackCurrentPositionNum(index);
}

void sliderCustomWidget::setValueText(std::function<QString(int)> text, bool withUnit)
{
    m_valueText = std::move(text);
    m_valueWithUnit = withUnit;
    AccessibleControls::roleChanged(this);
}

QAccessible::Role sliderCustomWidget::accessibleRole() const
{
    return m_valueWithUnit ? QAccessible::SpinBox : QAccessible::Slider;
}

QString sliderCustomWidget::accessibleValueText() const
{
    return m_valueText ? m_valueText(m_index) : QString::number(m_index);
}

void sliderCustomWidget::setAccessibleValue(int index)
{
    if (m_ticks.isEmpty())
        return;
    index = qBound(0, index, m_ticks.size() - 1);
    if (index == m_index)
        return;
    snapTo(index);
    update();
}

void sliderCustomWidget::keyPressEvent(QKeyEvent *event)
{
    int target = m_index;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        target -= 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        target += 1;
        break;
    case Qt::Key_PageDown:
        target -= 2;
        break;
    case Qt::Key_PageUp:
        target += 2;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = m_ticks.size() - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    setAccessibleValue(target);
}

void sliderCustomWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    m_lastPressX = x;
    const int near = tickNear(x);
    if (near >= 0) {
        snapTo(near);
    } else if (m_knobX < x) {
        // One tick to the right of the knob.
        for (int i = 0; i < m_ticks.size(); ++i) {
            if (m_ticks.at(i) > m_knobX) {
                snapTo(i);
                break;
            }
        }
    } else if (m_knobX > x) {
        // One tick to the left of the knob.
        for (int i = m_ticks.size() - 1; i >= 0; --i) {
            if (m_ticks.at(i) < m_knobX) {
                snapTo(i);
                break;
            }
        }
    } else {
        return;
    }
    update();
}

void sliderCustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int near = tickNear(event->pos().x());
    if (near >= 0)
        snapTo(near);
    update();
}
