#include "sideLightButtonCustom.h"

#include "ShownLightRevision.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    ShownLightRevision::bump();
}

void sideLightButtonCustom::setZoneSize(int w, int h)
{
    m_nWidth = w;
    m_nHeight = h;
    setFixedSize(qMax(0, w), qMax(0, h));
}

void sideLightButtonCustom::setZonePosition(int x, int y)
{
    m_nPosX = x;
    m_nPosY = y;
}

void sideLightButtonCustom::setZoneInfo(int index, int validStatus)
{
    m_nIndex = index;
    m_nValidStatus = validStatus;
}

void sideLightButtonCustom::setLightColor(const QColor &c)
{
    if (c == m_color)
        return; // the preview sets every zone at every tick: only a change is painted
    m_color = c;
    ShownLightRevision::bump();
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    if (m_nWidth == m_nHeight)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const bool horizontal = m_nWidth > m_nHeight;
    QLinearGradient gradient(0, 0, horizontal ? m_nWidth : 0, horizontal ? 0 : m_nHeight);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, m_color);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    const QRect rect(0, 0, m_nWidth, m_nHeight);
    if (horizontal && m_bRounded) {
        const int radius = m_nHeight / 2 - 1;
        painter.drawRoundedRect(rect, radius, radius);
    } else {
        painter.drawRect(rect);
    }
}
