#include "sideLightButtonCustom.h"

#include "ShownLightRevision.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    ShownLightRevision::bump();
    setFocusPolicy(Qt::ClickFocus);
}

void sideLightButtonCustom::arrangeStrip(const QList<sideLightButtonCustom *> &zones)
{
    if (zones.isEmpty())
        return;
    const QList<sideLightButtonCustom *> ordered = zones.first()->strip();
    for (int i = 0; i < ordered.size(); ++i) {
        ordered.at(i)->m_nPlace = i + 1;
        ordered.at(i)->nameByPlace();
    }
    if (!ordered.isEmpty())
        ordered.first()->takeTabStop();
}

QList<sideLightButtonCustom *> sideLightButtonCustom::strip() const
{
    QList<sideLightButtonCustom *> zones;
    if (!parentWidget())
        return zones;
    for (sideLightButtonCustom *zone :
         parentWidget()->findChildren<sideLightButtonCustom *>(QString(), Qt::FindDirectChildrenOnly))
        if (zone->m_nValidStatus == 1)
            zones << zone;
    std::stable_sort(zones.begin(), zones.end(), [](const sideLightButtonCustom *a, const sideLightButtonCustom *b) {
        return a->m_nIndex < b->m_nIndex;
    });
    return zones;
}

void sideLightButtonCustom::takeTabStop()
{
    for (sideLightButtonCustom *zone : strip())
        zone->setFocusPolicy(zone == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void sideLightButtonCustom::nameByPlace()
{
    setAccessibleName(QObject::tr("Side light %1").arg(m_nPlace));
}

void sideLightButtonCustom::keyPressEvent(QKeyEvent *event)
{
    const QList<sideLightButtonCustom *> zones = strip();
    const int at = zones.indexOf(this);
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        next = at - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        next = at + 1;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = zones.size() - 1;
        break;
    default:
        QToolButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (at < 0 || next < 0 || next >= zones.size() || next == at)
        return;
    zones.at(next)->takeTabStop();
    zones.at(next)->setFocus(Qt::TabFocusReason);
}

void sideLightButtonCustom::focusInEvent(QFocusEvent *event)
{
    takeTabStop();
    QToolButton::focusInEvent(event);
}

void sideLightButtonCustom::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_nPlace > 0)
        nameByPlace();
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
