#include "ui/mainwidget/seniorKeys/DDksShowWidget.h"

#include "app/DDataManager.h"

#include <QKeyEvent>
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
    setFocusPolicy(Qt::StrongFocus);
    AccessibleControls::install();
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
        clickNode(m_hoverRow, m_hoverColumn);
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
        if (row >= 0 && column >= 0)
            clickBar(row, column);
    }
    update();
}

int DDksShowWidget::cellValue(int row, int column) const
{
    return m_gridRowMajor[row * 4 + column];
}

void DDksShowWidget::clickNode(int row, int column)
{
    const int value = cellValue(row, column) == DksNoAction ? DksSingle : DksNoAction;
    m_gridColumnMajor[column * 4 + row] = value;
    m_gridRowMajor[row * 4 + column] = value;
    std::memcpy(m_seniorKeyInfo.dksGrid, m_gridRowMajor, sizeof m_gridRowMajor);
    emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
}

void DDksShowWidget::clickBar(int row, int column)
{
    if (!DksGridRules::isHeld(cellValue(row, column)))
        return;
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

void DDksShowWidget::reportEditedRow()
{
    if (!m_rowChanged)
        return;
    m_rowChanged = false;
    for (int c = 0; c < 4; ++c)
        m_seniorKeyInfo.dksGrid[m_editedRow * 4 + c] = m_OneHorizontalKeysTypeTemp[std::size_t(c)];
    copyGridFromRecord();
    m_OneHorizontalKeysTypeTemp = {};
    emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
}

int DDksShowWidget::accessibleValue() const
{
    return cellValue(m_keyRow, m_keyColumn);
}

void DDksShowWidget::setAccessibleValue(int value)
{
    const int now = accessibleValue();
    if (now == value || DksGridRules::isHeld(now) || (value != DksNoAction && value != DksSingle))
        return;
    clickNode(m_keyRow, m_keyColumn);
    update();
    tellCell();
}

QString DDksShowWidget::accessibleValueText() const
{
    return cellText();
}

QString DDksShowWidget::cellText() const
{
    static const char *const stages[] = {QT_TRANSLATE_NOOP("QObject", "Light Press"),
                                         QT_TRANSLATE_NOOP("QObject", "Heavy Press"),
                                         QT_TRANSLATE_NOOP("QObject", "Released from the bottom"),
                                         QT_TRANSLATE_NOOP("QObject", "Fully released")};
    const auto withDetail = [](QString text, const QString &detail) {
        return detail.isEmpty() ? text : text + QLatin1Char(' ') + detail;
    };
    const int value = accessibleValue();
    const QString state = value == DksNoAction ? tr("No action") : value == DksSingle ? tr("Single action") : tr("Held");
    return QStringLiteral("%1, %2: %3")
        .arg(withDetail(QObject::tr("Key %1").arg(m_keyRow + 1), m_rowKeys.value(m_keyRow)),
             withDetail(QObject::tr(stages[m_keyColumn]), m_stageTravels.value(m_keyColumn)), state);
}

QString DDksShowWidget::accessibleCurrentName() const
{
    return m_namedByCell ? cellText() : QString();
}

void DDksShowWidget::setRowKeys(const QStringList &keys)
{
    m_rowKeys = keys;
}

void DDksShowWidget::setStageTravels(const QStringList &travels)
{
    m_stageTravels = travels;
}

// One stage more (step 1) or less (step -1) of the bar held from the cursor's node, with
// the widths a drag from its handle passes through.
void DDksShowWidget::keyDrag(int step)
{
    const int P = m_columnPitch;
    if (!m_keyDragActive) {
        if (step < 0 || m_keyColumn > 2 || cellValue(m_keyRow, m_keyColumn) != DksSingle || P <= 0)
            return;
        m_keyDragActive = true;
        m_keyDragPitches = 0;
        m_editedRow = m_keyRow;
        m_rowChanged = false;
        for (int c = 0; c < 4; ++c)
            m_OneHorizontalKeysTypeTemp[std::size_t(c)] = cellValue(m_keyRow, c);
        m_freeColumns = DksGridRules::freeColumns(m_OneHorizontalKeysTypeTemp, m_keyColumn);
        m_lastDragWidth = 0;
    }
    const int most = qMin(m_freeColumns, 3 - m_keyColumn);
    const int pitches = qBound(0, m_keyDragPitches + step, most);
    if (pitches == m_keyDragPitches)
        return;
    m_keyDragPitches = pitches;
    // Just short of the next node, or just past the smallest width counted, at none.
    const int w = pitches == 0 ? 11 : pitches * P - 2;
    if (DksGridRules::applyBarWidth(&m_OneHorizontalKeysTypeTemp, m_keyColumn, w, m_lastDragWidth, P))
        m_rowChanged = true;
    m_lastDragWidth = w;
    update();
}

void DDksShowWidget::endKeyDrag()
{
    if (!m_keyDragActive)
        return;
    m_keyDragActive = false;
    m_keyDragPitches = 0;
    m_freeColumns = 0;
    reportEditedRow();
    update();
    tellCell();
}

void DDksShowWidget::tellCell()
{
    if (m_namedByCell)
        AccessibleControls::nameChanged(this);
    else
        AccessibleControls::valueChanged(this);
}

void DDksShowWidget::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (shift) {
            keyDrag(event->key() == Qt::Key_Right ? 1 : -1);
            break;
        }
        endKeyDrag();
        m_keyColumn = qBound(0, m_keyColumn + (event->key() == Qt::Key_Right ? 1 : -1), 3);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        endKeyDrag();
        m_keyRow = qBound(0, m_keyRow + (event->key() == Qt::Key_Down ? 1 : -1), 3);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        endKeyDrag();
        if (event->isAutoRepeat())
            break;
        const int value = cellValue(m_keyRow, m_keyColumn);
        if (value == DksNoAction || value == DksSingle) {
            clickNode(m_keyRow, m_keyColumn);
        } else {
            clickBar(m_keyRow, m_keyColumn);
            reportEditedRow();
        }
        break;
    }
    case Qt::Key_Shift:
        QWidget::keyPressEvent(event);
        return;
    default:
        endKeyDrag();
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    update();
    // A screen reader says the cell the cursor stands on now, by its new name (of a grid's
    // new value it would say the grid's name alone).
    m_namedByCell = true;
    tellCell();
}

void DDksShowWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        endKeyDrag();
    QWidget::keyReleaseEvent(event);
}

void DDksShowWidget::focusInEvent(QFocusEvent *event)
{
    // The focus coming is heard with the grid's own name.
    m_namedByCell = false;
    QWidget::focusInEvent(event);
}

void DDksShowWidget::focusOutEvent(QFocusEvent *event)
{
    endKeyDrag();
    QWidget::focusOutEvent(event);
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
    reportEditedRow();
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
    // The keys' cursor, while they reach the grid.
    if (hasFocus() && !m_columnXs.isEmpty() && !m_rowYs.isEmpty()) {
        const QPoint c = nodeCentre(m_keyColumn, m_keyRow);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(m_accentRed, m_accentGreen, m_accentBlue), 2));
        painter.drawRoundedRect(QRect(c.x() - NodeHalf - 4, c.y() - NodeHalf - 4, 24, 24), 6, 6);
    }
}

void DDksShowWidget::paintCells(QPainter &painter) const
{
    const int P = m_columnPitch;
    for (int r = 0; r < m_rowYs.size(); ++r) {
        const int y = m_rowYs.at(r);
        DksGridRules::Row row;
        // A bar being grown with the keys shows as it would be stored.
        const bool edited = m_keyDragActive && r == m_editedRow;
        for (int c = 0; c < 4; ++c) {
            const int value = edited ? m_OneHorizontalKeysTypeTemp[std::size_t(c)] : m_seniorKeyInfo.dksGrid[r * 4 + c];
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
