#include "DSensitivityShowWidget.h"

#include "TriggerSettingsLogic.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

int stepOf(int channel, int n)
{
    const int half = channel / 2;
    return (n > 0 && half > n) ? half / n : 0;
}

} // namespace

DSensitivityShowWidget::DSensitivityShowWidget(QWidget *parent)
    : QWidget(parent)
    , m_pixCommon(QStringLiteral(":/images/device/Sensitivity/slider_C.png"))
    , m_pixPress(QStringLiteral(":/images/device/Sensitivity/slider_L.png"))
    , m_pixRelease(QStringLiteral(":/images/device/Sensitivity/slider_R.png"))
{
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleControls::install();
    setShowColors(m_cellColour, m_liveColour, m_thirdColour, m_markerTextColour, m_backgroundColour);
}

void DSensitivityShowWidget::setShowAreaSize(int width, int height)
{
    m_geometry.setAreaSize(width, height);
}

void DSensitivityShowWidget::setLevelCount(int n)
{
    m_geometry.setLevelCount(n);
}

void DSensitivityShowWidget::setShowColors(QColor cell, QColor live, QColor third, QColor markerText, QColor background)
{
    m_cellColour = cell;
    m_liveColour = live;
    m_thirdColour = third;
    m_markerTextColour = markerText;
    m_backgroundColour = background;
    const int n = m_geometry.levelCount();
    m_nRed = live.red();
    m_nGreen = live.green();
    m_nBlue = live.blue();
    m_nRedStep = stepOf(m_nRed, n);
    m_nGreenStep = stepOf(m_nGreen, n);
    m_nBlueStep = stepOf(m_nBlue, n);
    update();
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    m_geometry.setBarWidth(width);
}

void DSensitivityShowWidget::setStrengthNum_C(int level)
{
    m_nPointerY_C = m_geometry.boundaryY(level);
}

void DSensitivityShowWidget::setStrengthNum_L(int level)
{
    m_nPointerY_L = m_geometry.boundaryY(level);
    m_nLastDrawnY_L = m_nPointerY_L;
}

void DSensitivityShowWidget::setStrengthNum_R(int level)
{
    m_nPointerY_R = m_geometry.boundaryY(level);
    m_nLastDrawnY_R = m_nPointerY_R;
}

void DSensitivityShowWidget::setDynamicDisplayNum(int levels)
{
    const int held = qBound(0, levels, qMax(0, m_geometry.levelCount()));
    const bool changed = held != m_nDynamicDisplayNum;
    m_nDynamicDisplayNum = held;
    // A streamed key repeats and hides nothing: repaint only what would look different, the
    // column.
    if (changed && m_bDynamicDisplayShow)
        update(QRect(m_geometry.barLeft(), 0, m_geometry.barWidth(), height()));
}

void DSensitivityShowWidget::setSecondarySensitivity(int on)
{
    m_nSecondarySensitivity = on;
    update();
}

void DSensitivityShowWidget::setDynamicDisplayShow(bool on)
{
    m_bDynamicDisplayShow = on;
    update();
}

void DSensitivityShowWidget::setQuickTriggerMode(bool on)
{
    m_bQuickTriggerMode = on;
}

int DSensitivityShowWidget::currentLevel(Marker marker) const
{
    switch (marker) {
    case PressMarker:
        return m_nLevel_L;
    case ReleaseMarker:
        return m_nLevel_R;
    default:
        return m_nLevel_C;
    }
}

QColor DSensitivityShowWidget::liveColour(int i) const
{
    return QColor(qMax(0, m_nRed - i * m_nRedStep), qMax(0, m_nGreen - i * m_nGreenStep),
                  qMax(0, m_nBlue - i * m_nBlueStep));
}

int DSensitivityShowWidget::match(Marker marker, int y)
{
    const TravelBarGeometry::Match m = m_geometry.matchLevel(y);
    if (marker == PressMarker)
        m_nLevel_L = m.level;
    else if (marker == ReleaseMarker)
        m_nLevel_R = m.level;
    else
        m_nLevel_C = m.level;
    return m.y;
}

void DSensitivityShowWidget::drawMarkerText(QPainter &painter, const QColor &colour, int x, int y, int level)
{
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(QPoint(x, y), TriggerSettingsLogic::mmText(level));
}

void DSensitivityShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const TravelBarGeometry &g = m_geometry;
    const int n = g.levelCount();
    const int left = g.barLeft();
    const int right = g.barRight();
    const int cx = g.centreX();

    const QRect contents = contentsRect();
    painter.fillRect(QRect(left, contents.top(), g.barWidth(), contents.height()), m_backgroundColour);

    // A column too short for its level count has no room for cells.
    if (g.cellHeight() > 0) {
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < n; ++i) {
            painter.setBrush(i == n - 1 ? QColor(255, 0, 0, 0) : m_cellColour);
            painter.drawRoundedRect(QRect(left, g.cellTop(i), g.barWidth(), g.cellHeight()), 3, 3);
        }
        if (m_bDynamicDisplayShow) {
            for (int i = 0; i < m_nDynamicDisplayNum; ++i) {
                painter.setBrush(liveColour(i));
                painter.drawRoundedRect(QRect(left, g.cellTop(i), g.barWidth(), g.cellHeight()), 3, 3);
            }
        }
    }

    // Markers need a boundary to sit on.
    if (!g.hasBoundaries())
        return;
    QFont font;
    font.setFamilies({QLatin1String(kFamily), QLatin1String(kFallbackFamily)});
    font.setPointSize(9);
    painter.setFont(font);

    if (m_nSecondarySensitivity == 0) {
        const int y = match(CommonMarker, m_nPointerY_C);
        emit sigCurrentStrengthNumBack(CommonMarker, m_nLevel_C);
        painter.drawPixmap(QRect(cx - 5, y - 6, 11, 11), m_pixCommon);
        drawMarkerText(painter, m_markerTextColour, cx + 23, y + 4, m_nLevel_C);
        return;
    }

    const bool locked = m_nSecondarySensitivity == 1 && m_bQuickTriggerMode;
    int y = match(PressMarker, m_nPointerY_L);
    if (locked && y <= m_nLastDrawnY_R) {
        y = m_nLastDrawnY_L;
        m_nLevel_L = m_nSavedLevel_L;
        m_nPointerY_L = y;
    }
    emit sigCurrentStrengthNumBack(PressMarker, m_nLevel_L);
    m_nLastDrawnY_L = y;
    painter.drawPixmap(QRect(left - 19, y - 7, 10, 12), m_pixPress);
    m_nSavedLevel_L = m_nLevel_L;
    drawMarkerText(painter, m_markerTextColour, left - 64, y + 4, m_nLevel_L);

    y = match(ReleaseMarker, m_nPointerY_R);
    if (locked && y >= m_nLastDrawnY_L) {
        y = m_nLastDrawnY_R;
        m_nLevel_R = m_nSavedLevel_R;
        m_nPointerY_R = y;
    }
    emit sigCurrentStrengthNumBack(ReleaseMarker, m_nLevel_R);
    m_nLastDrawnY_R = y;
    painter.drawPixmap(QRect(right + 9, y - 7, 10, 12), m_pixRelease);
    m_nSavedLevel_R = m_nLevel_R;
    drawMarkerText(painter, QColor(255, 49, 53), right + 24, y + 4, n - m_nLevel_R);
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    if (m_nSecondarySensitivity == 0) {
        m_bDragging = true;
        m_nPointerY_C = y;
        update();
        return;
    }
    const TravelBarGeometry::Zone zone = m_geometry.zoneAt(x);
    if (zone != TravelBarGeometry::NoZone) {
        m_nActiveMarker = zone;
        int lastDrawn = 0;
        if (zone == TravelBarGeometry::PressZone) {
            m_nPointerY_L = y;
            lastDrawn = m_nLastDrawnY_L;
        } else {
            m_nPointerY_R = y;
            lastDrawn = m_nLastDrawnY_R;
        }
        if (m_geometry.hitsHandle(zone, x, y, lastDrawn)) {
            m_bDragging = true;
            return;
        }
    }
    update();
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragging)
        return;
    const int y = event->pos().y();
    if (m_nSecondarySensitivity == 0)
        m_nPointerY_C = y;
    else if (m_nActiveMarker == PressMarker)
        m_nPointerY_L = y;
    else if (m_nActiveMarker == ReleaseMarker)
        m_nPointerY_R = y;
    update();
}

DSensitivityShowWidget::Marker DSensitivityShowWidget::keyMarker() const
{
    if (m_nSecondarySensitivity == 0)
        return CommonMarker;
    return m_nActiveMarker == ReleaseMarker ? ReleaseMarker : PressMarker;
}

void DSensitivityShowWidget::setMarkerNames(const QString &common, const QString &press, const QString &release)
{
    m_markerNames[CommonMarker] = common;
    m_markerNames[PressMarker] = press;
    m_markerNames[ReleaseMarker] = release;
}

int DSensitivityShowWidget::pointerLevel(Marker marker) const
{
    const int y = marker == PressMarker ? m_nPointerY_L : marker == ReleaseMarker ? m_nPointerY_R : m_nPointerY_C;
    return m_geometry.matchLevel(y).level;
}

int DSensitivityShowWidget::accessibleValue() const
{
    const Marker marker = keyMarker();
    const int level = pointerLevel(marker);
    return marker == ReleaseMarker ? m_geometry.levelCount() - level : level;
}

void DSensitivityShowWidget::setAccessibleValue(int value)
{
    value = qBound(accessibleMinimum(), value, accessibleMaximum());
    moveKeyMarker(keyMarker() == ReleaseMarker ? m_geometry.levelCount() - value : value);
}

QString DSensitivityShowWidget::accessibleValueText() const
{
    return TriggerSettingsLogic::mmText(accessibleValue());
}

QString DSensitivityShowWidget::accessibleCurrentName() const
{
    return m_markerNames[keyMarker()];
}

void DSensitivityShowWidget::moveKeyMarker(int level)
{
    if (!m_geometry.hasBoundaries())
        return;
    const Marker marker = keyMarker();
    const int y = m_geometry.boundaryY(m_geometry.clampLevel(level));
    if (marker == PressMarker)
        m_nPointerY_L = y;
    else if (marker == ReleaseMarker)
        m_nPointerY_R = y;
    else
        m_nPointerY_C = y;
    // The paint snaps the marker and reports its level, as after a drag.
    if (isVisible())
        repaint();
    else
        update();
    AccessibleControls::valueChanged(this);
}

void DSensitivityShowWidget::keyPressEvent(QKeyEvent *event)
{
    // The keys step the travel the marker's text shows: Up raises it, whichever way the
    // marker moves on the bar for that.
    const int value = accessibleValue();
    switch (event->key()) {
    case Qt::Key_Up:
        setAccessibleValue(value + 1);
        break;
    case Qt::Key_Down:
        setAccessibleValue(value - 1);
        break;
    case Qt::Key_PageUp:
        setAccessibleValue(value + kPageStep);
        break;
    case Qt::Key_PageDown:
        setAccessibleValue(value - kPageStep);
        break;
    case Qt::Key_Home:
        setAccessibleValue(accessibleMinimum());
        break;
    case Qt::Key_End:
        setAccessibleValue(accessibleMaximum());
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_nSecondarySensitivity == 0) {
            setAccessibleValue(value + (event->key() == Qt::Key_Right ? 1 : -1));
            break;
        }
        m_nActiveMarker = event->key() == Qt::Key_Left ? PressMarker : ReleaseMarker;
        AccessibleControls::nameChanged(this);
        AccessibleControls::valueChanged(this);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_bDragging = false;
}
