#include "dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void dragShowArea::setRectColor(int r, int g, int b)
{
    m_nRed = r;
    m_nGreen = g;
    m_nBlue = b;
}

QPoint dragShowArea::clamped(const QPoint &p) const
{
    const QRect area = contentsRect();
    return QPoint(qBound(0, p.x(), area.width()), qBound(0, p.y(), area.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    pressAt(event->pos(), event->button());
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    moveTo(event->pos());
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    releaseAt(event->pos(), event->button());
}

void dragShowArea::clickAt(const QPoint &pos)
{
    moveTo(pos);
    pressAt(pos, Qt::LeftButton);
    releaseAt(pos, Qt::LeftButton);
}

void dragShowArea::pressAt(const QPoint &pos, Qt::MouseButton button)
{
    if (!m_bDragEnabled)
        return;
    if (button == Qt::LeftButton) {
        if (m_bOverOneKey) {
            m_bDragging = false;
            emit sigDragAreaMousePressOrRelease(true);
        } else {
            m_pressPoint = m_currentPoint = m_releasePoint = pos;
            m_bDragging = true;
        }
    } else if (button == Qt::RightButton) {
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::moveTo(const QPoint &pos)
{
    if (!m_bDragEnabled)
        return;
    if (!m_bDragging) {
        emit sigDragShowAreaMouseMovePoint(pos.x(), pos.y());
        return;
    }
    m_currentPoint = clamped(pos);
    update();
}

void dragShowArea::releaseAt(const QPoint &pos, Qt::MouseButton button)
{
    if (!m_bDragEnabled || button != Qt::LeftButton)
        return;
    if (m_bOverOneKey) {
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(pos.x(), pos.y());
        return;
    }
    m_releasePoint = pos;
    m_bDragging = false;
    update();
    m_releasePoint = clamped(m_releasePoint);
    emit sigDragArea(m_pressPoint.x(), m_pressPoint.y(), m_releasePoint.x(), m_releasePoint.y());
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_bDragEnabled || !m_bDragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    int w = m_currentPoint.x() - m_pressPoint.x();
    int h = m_currentPoint.y() - m_pressPoint.y();
    if (w < 0)
        w += 2;
    if (h < 0)
        h += 2;
    if (w > 0)
        w -= 2;
    if (h > 0)
        h -= 2;
    const QRect band(m_pressPoint.x(), m_pressPoint.y(), w, h);
    painter.fillRect(band, QColor(m_nRed, m_nGreen, m_nBlue, 100));
    painter.setPen(QPen(QColor(m_nRed, m_nGreen, m_nBlue, 255), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
}
