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
    if (!m_bDragEnabled)
        return;
    if (event->button() == Qt::LeftButton) {
        if (m_bOverOneKey) {
            m_bDragging = false;
            emit sigDragAreaMousePressOrRelease(true);
        } else {
            m_pressPoint = m_currentPoint = m_releasePoint = event->pos();
            m_bDragging = true;
        }
    } else if (event->button() == Qt::RightButton) {
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragEnabled)
        return;
    if (!m_bDragging) {
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_currentPoint = clamped(event->pos());
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bDragEnabled || event->button() != Qt::LeftButton)
        return;
    if (m_bOverOneKey) {
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_releasePoint = event->pos();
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
