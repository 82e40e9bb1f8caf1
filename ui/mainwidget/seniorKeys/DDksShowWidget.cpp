#include "ui/mainwidget/seniorKeys/DDksShowWidget.h"

#include "app/DDataManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {
constexpr int NodeHalf = 8;
} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    m_nodePixmap = QPixmap(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_nodeSelPixmap = QPixmap(QStringLiteral(":/images/DKS/addEventSel.png"));
    std::memset(&m_seniorKeyInfo, 0, sizeof m_seniorKeyInfo);
    const QColor accent = ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().TextCheckedColor);
    m_accentRed = accent.red();
    m_accentGreen = accent.green();
    m_accentBlue = accent.blue();
}

void DDksShowWidget::setGeometryGrid(int width, int height)
{
    m_width = width;
    m_height = height;
    m_columnPitch = width / m_columnCount;
    m_rowPitch = height / m_rowCount;
    m_columnXs.clear();
    m_rowYs.clear();
    m_columnMids.clear();
    for (int j = 0; j < m_columnCount; ++j)
        m_columnXs << 20 + j * m_columnPitch;
    for (int i = 0; i < m_rowCount; ++i)
        m_rowYs << 15 + i * m_rowPitch;
    for (int j = 0; j < m_columnCount - 1; ++j)
        m_columnMids << 20 + j * m_columnPitch + m_columnPitch / 2;
    update();
}

QPoint DDksShowWidget::nodeCentre(int column, int row) const
{
    return QPoint(m_columnXs.value(column), m_rowYs.value(row));
}

void DDksShowWidget::setSeniorKeyInfo(SeniorKeyInfo info)
{
    m_seniorKeyInfo = info;
    m_hasSeniorKeyInfo = true;
    copyGridFromRecord();
    update();
}

void DDksShowWidget::copyGridFromRecord()
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m_gridRowMajor[r * 4 + c] = m_seniorKeyInfo.dksGrid[r * 4 + c];
            m_gridColumnMajor[c * 4 + r] = m_seniorKeyInfo.dksGrid[r * 4 + c];
        }
    }
}

void DDksShowWidget::hoverScan(const QPoint &pos)
{
    const int px = pos.x(), py = pos.y();
    m_hoverActive = false;
    for (int j = 0; j < m_columnXs.size() && !m_hoverActive; ++j) {
        for (int i = 0; i < m_rowYs.size(); ++i) {
            const int x = m_columnXs.at(j), y = m_rowYs.at(i);
            if (x - NodeHalf < px && px < x + NodeHalf && y - NodeHalf < py && py < y + NodeHalf) {
                m_hoverX = m_mousePressPosX = x;
                m_hoverY = m_mousePressPosY = y;
                m_hoverColumn = j;
                m_hoverRow = i;
                m_hoverActive = true;
                break;
            }
        }
    }
    m_dragArmed = false;
    if (m_hoverActive) {
        const bool inHandle = m_hoverX + 4 < px && px < m_hoverX + NodeHalf;
        if (inHandle && m_hoverColumn <= 2 && m_gridColumnMajor[m_hoverColumn * 4 + m_hoverRow] == DksSingle) {
            m_maxColumnsRight = 3 - m_hoverColumn;
            m_dragPosX = px;
            m_dragArmed = true;
        }
    }
    setCursor(m_dragArmed ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void DDksShowWidget::dragTo(const QPoint &pos)
{
    m_dragPosX = pos.x();
    m_dragPosY = pos.y();
    m_passedMidpoint = pos.x() > m_mousePressPosX && !m_columnMids.isEmpty() && pos.x() > m_columnMids.first();
    if (!m_dragStarted) {
        m_dragStarted = true;
        m_rowChanged = false;
        m_editedRow = m_hoverRow;
        for (int c = 0; c < 4; ++c)
            m_OneHorizontalKeysTypeTemp[std::size_t(c)] = m_gridRowMajor[m_editedRow * 4 + c];
        m_lastDragWidth = 0;
        m_freeColumns = DksGridRules::freeColumns(m_OneHorizontalKeysTypeTemp, m_hoverColumn);
    }
    // The bar follows the pointer; left of the anchor it is not shown and changes nothing.
    const int a = m_mousePressPosX;
    if (a > m_dragPosX)
        return;
    if (m_dragPosX - a > m_maxColumnsRight * m_columnPitch - 6)
        m_dragPosX = m_columnXs.value(3) - 6;
    const int w = qMin(m_dragPosX - a + 6, m_columnPitch * m_freeColumns);
    if (DksGridRules::applyBarWidth(&m_OneHorizontalKeysTypeTemp, m_hoverColumn, w, m_lastDragWidth, m_columnPitch))
        m_rowChanged = true;
    m_lastDragWidth = w;
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit sigDksPageMouseMovePointXY(event->pos().x(), event->pos().y());
    if (m_mousePressed && m_dragArmed)
        dragTo(event->pos());
    else
        hoverScan(event->pos());
    update();
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    m_mousePressed = true;
    m_dragStarted = false;
    const int hovered = m_hoverColumn * 4 + m_hoverRow;
    if (m_hoverActive && !m_dragArmed
        && (m_gridColumnMajor[hovered] == DksNoAction || m_gridColumnMajor[hovered] == DksSingle)) {
        const int value = m_gridColumnMajor[hovered] == DksNoAction ? DksSingle : DksNoAction;
        m_gridColumnMajor[hovered] = value;
        m_gridRowMajor[m_hoverRow * 4 + m_hoverColumn] = value;
        std::memcpy(m_seniorKeyInfo.dksGrid, m_gridRowMajor, sizeof m_gridRowMajor);
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    } else {
        const int px = event->pos().x(), py = event->pos().y();
        int row = -1, column = -1;
        for (int i = 0; i < m_rowYs.size() && row < 0; ++i) {
            if (m_rowYs.at(i) - 9 < py && py < m_rowYs.at(i) + 9)
                row = i;
        }
        for (int j = 0; j < m_columnXs.size() && column < 0; ++j) {
            if (m_columnXs.at(j) - NodeHalf < px && px < m_columnXs.at(j) + m_columnPitch - NodeHalf)
                column = j;
        }
        if (row >= 0 && column >= 0 && DksGridRules::isHeld(m_gridColumnMajor[column * 4 + row])) {
            DksGridRules::Row values;
            for (int c = 0; c < 4; ++c)
                values[std::size_t(c)] = m_gridRowMajor[row * 4 + c];
            const DksGridRules::Row after = DksGridRules::barClick(values, column);
            if (after != values) {
                m_editedRow = row;
                m_OneHorizontalKeysTypeTemp = after;
                m_rowChanged = true;
            }
        }
    }
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_hoverActive = false;
    m_dragArmed = false;
    m_hoverX = m_hoverY = 0;
    m_mousePressPosX = m_mousePressPosY = 0;
    m_dragPosX = m_dragPosY = 0;
    m_mousePressed = false;
    m_passedMidpoint = false;
    m_maxColumnsRight = 0;
    m_freeColumns = 0;
    setCursor(Qt::ArrowCursor);
    if (m_rowChanged) {
        m_rowChanged = false;
        for (int c = 0; c < 4; ++c)
            m_seniorKeyInfo.dksGrid[m_editedRow * 4 + c] = m_OneHorizontalKeysTypeTemp[std::size_t(c)];
        copyGridFromRecord();
        m_OneHorizontalKeysTypeTemp = {};
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int y : m_rowYs)
        painter.drawLine(0, y, m_width - 50, y);
    for (int x : m_columnXs)
        painter.drawLine(x, 0, x, m_height);
    for (int x : m_columnXs) {
        for (int y : m_rowYs)
            painter.drawPixmap(x - NodeHalf, y - NodeHalf, 16, 16, m_nodePixmap);
    }
    if (m_hoverActive)
        painter.drawPixmap(m_hoverX - NodeHalf, m_hoverY - NodeHalf, 16, 16, m_nodeSelPixmap);

    if (m_mousePressed && m_dragArmed)
        paintDragPreview(painter);
    if (m_hasSeniorKeyInfo)
        paintCells(painter);
    if (m_hoverActive)
        painter.drawPixmap(m_hoverX - NodeHalf, m_hoverY - NodeHalf, 16, 16, m_nodeSelPixmap);
}

void DDksShowWidget::paintCells(QPainter &painter) const
{
    const int P = m_columnPitch;
    for (int r = 0; r < m_rowYs.size(); ++r) {
        const int y = m_rowYs.at(r);
        DksGridRules::Row row;
        for (int c = 0; c < 4; ++c) {
            const int value = m_seniorKeyInfo.dksGrid[r * 4 + c];
            row[std::size_t(c)] = value;
            const int x = m_columnXs.value(c);
            if (value == DksNoAction)
                painter.drawPixmap(x - NodeHalf, y - NodeHalf, 16, 16, m_nodePixmap);
            else if (value >= DksSingle && value <= DksHeldAnew)
                painter.drawPixmap(x - NodeHalf, y - NodeHalf, 16, 16, m_nodeSelPixmap);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(m_accentRed, m_accentGreen, m_accentBlue, 255));
        for (int k = 0; k < 3; ++k) {
            if (DksGridRules::isHeld(row[std::size_t(k)]))
                painter.drawRoundedRect(QRect(m_columnXs.value(k) - NodeHalf, y - NodeHalf, P, 16), 8, 8);
        }
        int start = 0, pitches = 0;
        if (DksGridRules::joinedBar(row, &start, &pitches))
            painter.drawRoundedRect(QRect(m_columnXs.value(start) - NodeHalf, y - NodeHalf, pitches * P, 16), 8, 8);
    }
}

void DDksShowWidget::paintDragPreview(QPainter &painter) const
{
    const int a = m_mousePressPosX, b = m_mousePressPosY, d = m_dragPosX;
    const int P = m_columnPitch;
    if (a > d || P <= 0)
        return;
    painter.setPen(Qt::NoPen);
    const int freeWidth = P * m_freeColumns;
    if (m_passedMidpoint) {
        int n = (d - a) / P;
        if ((d - a) % P > P / 2)
            ++n;
        const int width = d - a + 6 > freeWidth ? freeWidth : n * P;
        painter.setBrush(QColor(m_accentRed, m_accentGreen, m_accentBlue, 160));
        painter.drawRoundedRect(QRect(a - NodeHalf, b - NodeHalf, width, 16), 8, 8);
    }
    painter.setBrush(QColor(m_accentRed, m_accentGreen, m_accentBlue, 255));
    painter.drawRoundedRect(QRect(a - NodeHalf, b - NodeHalf, qMin(d - a + 6, freeWidth), 16), 8, 8);
}
