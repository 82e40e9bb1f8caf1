#include "keyboardButCustom.h"

#include "ShownLightRevision.h"
#include "dragShowArea.h"
#include "app/widgets/AccessibleControls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

bool isBlack(const QColor &c)
{
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

// A key of the picture to a screen reader: a button named by its key, the picked one selected.
class KeyInterface : public QAccessibleWidget
{
public:
    explicit KeyInterface(keyboardButCustom *key)
        : QAccessibleWidget(key, QAccessible::Button)
    {
    }
    keyboardButCustom *key() const { return static_cast<keyboardButCustom *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = key()->isCurrentKey() || (key()->isSelectionView() && key()->isSelected());
        s.pressed = key()->isDown();
        return s;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (key()->isEnabled())
            key()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *keyFactory(const QString &className, QObject *object)
{
    return className == QLatin1String("keyboardButCustom") ? new KeyInterface(static_cast<keyboardButCustom *>(object))
                                                           : nullptr;
}

} // namespace

keyboardButCustom::keyboardButCustom(QWidget *parent)
    : QToolButton(parent)
{
    static const bool accessible = (QAccessible::installFactory(keyFactory), true);
    Q_UNUSED(accessible)
    ShownLightRevision::bump();
}

keyboardButCustom::~keyboardButCustom()
{
    if (m_bLightColorVisible)
        --ShownLightRevision::keysShowingLight();
    ShownLightRevision::bump();
}

void keyboardButCustom::setHovered(bool on)
{
    m_bHovered = on;
    update();
}

void keyboardButCustom::setSelected(bool on)
{
    const bool changed = on != m_bSelected;
    m_bSelected = on;
    update();
    // Where keys are picked by selection (the light and trigger pages), a screen reader
    // hears the key picked or let go.
    if (changed && m_bSelectionView)
        AccessibleControls::selectionChanged(this);
}

void keyboardButCustom::setKeySize(int w, int h)
{
    m_nWidth = w;
    m_nHeight = h;
    setFixedSize(qMax(0, w), qMax(0, h));
    if (m_bSpecialEnter)
        setEnterNotch(m_nNotchX, m_nNotchY);
}

void keyboardButCustom::setKeyPosition(int x, int y)
{
    m_keyPosition = QPoint(x, y);
}

void keyboardButCustom::setAssignedMarkVisible(bool on)
{
    m_bAssignedMarkVisible = on;
    update();
}

void keyboardButCustom::setCurrentKey(bool on, bool repaint)
{
    const bool changed = on != m_bCurrentKey;
    m_bCurrentKey = on;
    if (repaint)
        update();
    // A screen reader hears the key picked, and the one picked before let go.
    if (changed)
        AccessibleControls::selectionChanged(this);
}

void keyboardButCustom::setGridIndex(int indexX, int indexY)
{
    m_nIndexX = indexX;
    m_nIndexY = indexY;
}

void keyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_nKeyDec = keyDec;
    m_strKeyCharacter = keyCharacter;
    // The picture draws the key cap; a screen reader says it. A lone dash may be left unsaid
    // by a reader's punctuation setting: that key is said by name.
    if (isPlaceholder())
        setAccessibleName(QString());
    else
        setAccessibleName(keyCharacter == QLatin1String("-") ? QStringLiteral("Minus") : keyCharacter);
}

void keyboardButCustom::setRemappable(bool on)
{
    m_bRemappable = on;
    update();
}

void keyboardButCustom::setSpecialEnter(bool on)
{
    m_bSpecialEnter = on;
    updateEnterMask();
}

void keyboardButCustom::setShapeKind(int kind)
{
    m_nEnterShape = kind;
    updateEnterMask();
}

void keyboardButCustom::setEnterNotch(int notchX, int notchY)
{
    m_nNotchX = notchX;
    m_nNotchY = notchY;
    m_nRightWidth = m_nWidth - notchX;
    m_nLowerHeight = m_nHeight - notchY;
    updateEnterMask();
}

void keyboardButCustom::setHighlightEnabled(bool on) { m_bHighlightEnabled = on; }
void keyboardButCustom::setSelectionView(bool on) { m_bSelectionView = on; }

void keyboardButCustom::setCalibrationView(bool on)
{
    m_bCalibrationView = on;
    update();
}

void keyboardButCustom::setLightColorVisible(bool on)
{
    if (on == m_bLightColorVisible)
        return;
    ShownLightRevision::keysShowingLight() += on ? 1 : -1;
    ShownLightRevision::bump();
    m_bLightColorVisible = on;
}

void keyboardButCustom::setHoverFillColor(const QColor &c) { m_hoverFill = withAlpha(c, 50); }
void keyboardButCustom::setHoverBorderColor(const QColor &c) { m_hoverBorder = c; }
void keyboardButCustom::setCurrentKeyFillColor(const QColor &c) { m_currentKeyFill = withAlpha(c, 50); }
void keyboardButCustom::setCurrentKeyBorderColor(const QColor &c) { m_currentKeyBorder = c; }
void keyboardButCustom::setAssignedMarkFillColor(const QColor &c) { m_assignedMarkFill = withAlpha(c, 50); }
void keyboardButCustom::setAssignedMarkBorderColor(const QColor &c) { m_assignedMarkBorder = c; }

void keyboardButCustom::applyTheme(const QColor &currentKeyColour, const QColor &highlightColour)
{
    setHoverFillColor(highlightColour);
    setHoverBorderColor(highlightColour);
    setAssignedMarkFillColor(highlightColour);
    setAssignedMarkBorderColor(highlightColour);
    m_highlightColor = highlightColour;
    setCurrentKeyFillColor(currentKeyColour);
    setCurrentKeyBorderColor(currentKeyColour);
    update();
}

void keyboardButCustom::setShowLightColor(const QColor &c)
{
    if (m_bLightColorVisible) {
        // The preview sets every key at every tick: only a change is painted.
        if (c == m_showLightColor)
            return;
        m_showLightColor = c;
        ShownLightRevision::bump();
        update();
    } else if (m_showLightColor != QColor(0, 0, 0, 0)) {
        m_showLightColor = QColor(0, 0, 0, 0);
        ShownLightRevision::bump();
    }
}

keyboardButCustom *keyboardButCustom::neighbour(int arrowKey) const
{
    QWidget *picture = parentWidget();
    if (!picture)
        return nullptr;
    const auto onScreen = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect from = onScreen(this);
    const QPoint goal = from.center();
    const bool vertical = arrowKey == Qt::Key_Up || arrowKey == Qt::Key_Down;
    // Left and Right stay in the key's row; Up and Down take a key above or below it before
    // any other (a row may have a gap there). The nearest along the arrow, then across it.
    keyboardButCustom *best = nullptr;
    qint64 bestScore = 0;
    for (keyboardButCustom *key : picture->findChildren<keyboardButCustom *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (key == this || key->isPlaceholder() || key->isHidden() || !key->isEnabled())
            continue;
        const QRect r = onScreen(key);
        const QPoint p = r.center();
        const int along = vertical ? p.y() - goal.y() : p.x() - goal.x();
        const int forward = (arrowKey == Qt::Key_Up || arrowKey == Qt::Key_Left) ? -along : along;
        if (forward <= 0)
            continue;
        const int across = qAbs(vertical ? p.x() - goal.x() : p.y() - goal.y());
        const bool inLine = vertical ? (r.left() <= from.right() && from.left() <= r.right())
                                     : (r.top() <= from.bottom() && from.top() <= r.bottom());
        if (!inLine && !vertical)
            continue;
        const qint64 score = inLine ? (qint64(forward) << 20) + across
                                    : (qint64(1) << 50) + qint64(forward) * forward + qint64(across) * across;
        if (!best || score < bestScore) {
            best = key;
            bestScore = score;
        }
    }
    return best;
}

void keyboardButCustom::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        if (keyboardButCustom *next = neighbour(key))
            next->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
    }
    if ((key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier)) {
        QToolButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    // What a click on the key does on the page shown: where the selection overlay lies over
    // the picture (the light and trigger pages), the overlay takes the click.
    const QPoint centre = mapToGlobal(rect().center());
    QWidget *top = window()->childAt(window()->mapFromGlobal(centre));
    if (auto *overlay = top ? qobject_cast<dragShowArea *>(top) : nullptr)
        overlay->clickAt(overlay->mapFromGlobal(centre));
    else if (!top || top == this || isAncestorOf(top))
        click();
}

void keyboardButCustom::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        return;
    }
    QToolButton::keyReleaseEvent(event);
}

void keyboardButCustom::enterEvent(QEvent *event)
{
    m_bHovered = true;
    emit sigCustomButMouseEnter();
    update();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent *event)
{
    m_bHovered = false;
    emit sigCustomButMouseLeave();
    update();
    QToolButton::leaveEvent(event);
}

bool keyboardButCustom::isWheelControl() const
{
    switch (m_nKeyDec) {
    case 800: case 801: case 802: case 850: case 851: case 852:
    case 901: case 902: case 950: case 951:
        return true;
    default:
        return false;
    }
}

void keyboardButCustom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor none(0, 0, 0, 0);
    const bool marked = m_bHovered || m_bSelected;

    if (m_bCalibrationView) {
        drawOutline(painter, m_showLightColor, (m_bCurrentKey || m_bHovered) ? m_highlightColor : none);
        return;
    }
    if (m_bSelectionView && !m_bHighlightEnabled) {
        if (!m_bSpecialEnter && isWheelControl())
            drawOutline(painter, none, none);
        else
            drawOutline(painter, m_showLightColor, m_showLightColor);
        return;
    }
    if (m_bSelectionView) {
        const QColor light = isBlack(m_showLightColor) ? none : m_showLightColor;
        // A picked key is tinted too: it stands apart from the key the pointer or the focus
        // is on, which only the border marks.
        QColor fill = light;
        if (m_bSelected)
            fill = light == none ? m_hoverFill : stackedFill({light, m_hoverFill});
        drawOutline(painter, fill, marked ? m_highlightColor : light);
        return;
    }
    // Normal view: the marks lie on each other; the last one's border shows, and their
    // fills tint the key as one. The pointer's mark has a dashed border, so that a hovered key
    // never looks like an assigned one.
    QVector<QColor> fills;
    QColor border;
    Qt::PenStyle edgeStyle = Qt::SolidLine;
    const auto mark = [&](const QColor &fill, const QColor &edge, Qt::PenStyle style = Qt::SolidLine) {
        fills << fill;
        border = edge;
        edgeStyle = style;
    };
    if (m_bAssignedMarkVisible)
        mark(m_assignedMarkFill, m_assignedMarkBorder);
    if (m_bCurrentKey) {
        if (m_bHovered)
            mark(m_hoverFill, m_hoverBorder, Qt::DashLine);
        else
            mark(m_currentKeyFill, m_currentKeyBorder);
    } else {
        if (m_bHovered && m_bHighlightEnabled)
            mark(m_hoverFill, m_hoverBorder, Qt::DashLine);
        if (!m_bRemappable)
            mark(QColor(200, 0, 0, 50), QColor(200, 0, 0));
    }
    if (!fills.isEmpty())
        drawOutline(painter, stackedFill(fills), border, edgeStyle);
}

QColor keyboardButCustom::stackedFill(const QVector<QColor> &fills)
{
    if (fills.isEmpty())
        return QColor(0, 0, 0, 0);
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const QColor &fill : fills) {
        red += fill.red();
        green += fill.green();
        blue += fill.blue();
        alpha = qMax(alpha, fill.alpha());
    }
    const int n = fills.size();
    return QColor((red + n / 2) / n, (green + n / 2) / n, (blue + n / 2) / n, alpha);
}

void keyboardButCustom::drawOutline(QPainter &painter, const QColor &fill, const QColor &border, Qt::PenStyle edge)
{
    m_drawFill = fill;
    m_drawBorder = border;
    m_drawEdge = edge;
    if (!m_bSpecialEnter)
        drawPlainOutline(painter, fill, border);
    else if (m_nEnterShape == 1)
        drawEnterOutline(painter, fill, border);
}

void keyboardButCustom::drawPlainOutline(QPainter &painter, const QColor &fill, const QColor &border)
{
    painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
    QPen pen(border, 3, m_drawEdge, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, m_nWidth, m_nHeight), 6, 6);
}

void keyboardButCustom::drawEnterOutline(QPainter &painter, const QColor &fill, const QColor &border)
{
    const int a = m_nNotchX;
    const int b = m_nNotchY;
    const int w = m_nWidth;
    const int h = m_nHeight;
    painter.setBrush(Qt::NoBrush);

    painter.setPen(QPen(border, 2, m_drawEdge));
    painter.drawLine(5, b, a - 5, b);
    painter.drawLine(a, b + 5, a, h - 5);

    painter.setPen(QPen(border, 3, m_drawEdge));
    painter.drawLine(a + 5, h, w - 5, h);
    painter.drawLine(w, h - 5, w, 5);
    painter.drawLine(w - 5, 0, 5, 0);
    painter.drawLine(0, b - 5, 0, 5);

    painter.setPen(QPen(border, 2, m_drawEdge));
    painter.drawArc(QRect(0, b - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(a, h - 10, 10, 10), -180 * 16, 90 * 16);
    painter.drawArc(QRect(a - 10, b, 10, 10), 360 * 16, 90 * 16);
    painter.drawArc(QRect(w - 10, 0, 10, 10), 360 * 16, 90 * 16);
    painter.drawArc(QRect(0, 0, 10, 10), 90 * 16, 90 * 16);
    painter.drawArc(QRect(w - 10, h - 10, 10, 10), -90 * 16, 90 * 16);

    painter.setPen(QPen(fill, 2));
    painter.drawArc(QRect(a - 8, b - 1, 10, 10), 360 * 16, 90 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRect(2, 2, w - 4, b - 3), 6, 6, Qt::RelativeSize);
    painter.drawRoundedRect(QRect(a + 1, b - 1, (w - a) - 3, (h - b) - 1), 6, 6, Qt::RelativeSize);
}

// Only the L shape takes mouse events.
void keyboardButCustom::updateEnterMask()
{
    if (!(m_bSpecialEnter && m_nEnterShape == 1)) {
        if (!m_enterMask.isEmpty()) {
            m_enterMask = QRegion();
            clearMask();
        }
        return;
    }
    const int a = m_nNotchX;
    const int b = m_nNotchY;
    const QPolygon shape({QPoint(0, b + 3), QPoint(a - 3, b + 3), QPoint(a - 3, m_nHeight),
                          QPoint(m_nWidth, m_nHeight), QPoint(m_nWidth, 0), QPoint(0, 0), QPoint(0, b)});
    const QRegion mask(shape);
    if (mask != m_enterMask) {
        m_enterMask = mask;
        setMask(mask);
    }
}
