#include "FocusFrame.h"

#include "DDataManager.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace FocusFrame {

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The backgrounds a focused control of the theme can stand on.
QList<QColor> backgrounds(const ThemeColourRecord &theme)
{
    QList<QColor> list;
    for (const QString *text : {&theme.AllBgColor, &theme.MainWidgetBgColor, &theme.SettingsBgColor,
                                &theme.MacroLeftBgColor, &theme.UpgradeBgColor, &theme.DeviceSoftkeyboardButColor})
        if (!text->isEmpty())
            list << ThemeColourRecord::colour(*text);
    return list;
}

double weakest(const QColor &ring, const QList<QColor> &around)
{
    double least = 21;
    for (const QColor &c : around)
        least = std::min(least, contrast(ring, c));
    return least;
}

class Ring : public QWidget
{
public:
    Ring()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusFrame"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor ring = ringColour(DDataManager::getInstance()->getThemeColors());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(innerColour(ring), 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

// The checked button of the exclusive group a button belongs to (its button group, or its
// auto-exclusive siblings), when that is another shown one; else null.
QAbstractButton *checkedOfGroup(QAbstractButton *button)
{
    if (!button->isCheckable() || button->isChecked())
        return nullptr;
    QList<QAbstractButton *> members;
    const bool grouped = button->group() && button->group()->exclusive();
    if (grouped)
        members = button->group()->buttons();
    else if (button->autoExclusive() && !button->group() && button->parentWidget())
        for (QAbstractButton *sibling :
             button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive() && !sibling->group())
                members << sibling;
    for (QAbstractButton *member : qAsConst(members))
        if (member != button && member->isChecked() && member->isVisible() && member->isEnabled())
            return member;
    return nullptr;
}

class Watcher : public QObject
{
public:
    explicit Watcher(QObject *parent)
        : QObject(parent)
    {
    }
    ~Watcher() override { delete m_ring; }

    QWidget *framed() const { return m_ring && m_ring->isVisible() ? m_ring->parentWidget() : nullptr; }

    void keyBrought(QWidget *widget)
    {
        m_keyWindow = widget->window();
        m_byKey = true;
        if (widget->hasFocus())
            focusIn(widget, Qt::ShortcutFocusReason);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Only a real one: a dialog shown without being activated (a tip) is sent one of
            // its own while the focus stays where it was.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->hasFocus())
                return focusIn(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            if (m_ring && watched == m_ring->parentWidget())
                m_ring->hide();
            break;
        case QEvent::KeyPress:
            if (watched->isWidgetType()) {
                m_keyWindow = static_cast<QWidget *>(watched)->window();
                m_byKey = true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_byKey = false;
            if (watched->isWidgetType())
                m_keyboardFocus.remove(static_cast<QWidget *>(watched)->window());
            if (m_ring)
                m_ring->hide();
            break;
        case QEvent::WindowActivate:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                auto *window = static_cast<QWidget *>(watched);
                // The window that was active when this one came is the one it goes back to.
                if (m_activeWindow && m_activeWindow != window && !m_openers.contains(window))
                    m_openers.insert(window, m_activeWindow);
                m_activeWindow = window;
            }
            break;
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                auto *window = static_cast<QWidget *>(watched);
                const QPointer<QWidget> opener = m_openers.take(window);
                if (window == m_activeWindow)
                    windowHidden(window, opener);
            }
            break;
        case QEvent::Resize:
            if (m_ring && watched == m_ring->parentWidget())
                m_ring->setGeometry(m_ring->parentWidget()->rect());
            break;
        case QEvent::ChildAdded:
            // A child added later to the framed control would cover the frame.
            if (m_ring && watched == m_ring->parentWidget() && m_ring->isVisible())
                m_ring->raise();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // True when the focus is sent on instead.
    bool focusIn(QWidget *widget, Qt::FocusReason reason)
    {

        // Tab into a group of which one is chosen goes to the chosen one.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                if (QAbstractButton *checked = checkedOfGroup(button)) {
                    checked->setFocus(reason);
                    announceFocus(checked);
                    return true;
                }
            }
        }
        QWidget *window = widget->window();
        // Back in its window (after another window or a menu had the focus), the control framed
        // there before is framed again.
        const bool returning = (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                               && widget == m_keyboardFocus.value(window);
        // Moved by what a key did (an arrow in a group, a window or a menu opened or closed by
        // a key), as long as the window that had that key is still there.
        const bool afterKey = m_byKey && m_keyWindow && reason != Qt::MouseFocusReason;
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                                || reason == Qt::ShortcutFocusReason || returning || afterKey;
        pruneWindows();
        // The buttons of a group other than the one with the focus take no Tab focus (the
        // toolkit's own rule), and without it they may have none at all: the arrows still go there.
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool grouped = button && (button->group() || button->autoExclusive());
        if (!byKeyboard || (widget->focusPolicy() == Qt::NoFocus && !grouped) || widget->isWindow()) {
            m_keyboardFocus.remove(window);
            if (m_ring)
                m_ring->hide();
            return false;
        }
        m_keyboardFocus.insert(window, widget);
        showInScrollAreas(widget);
        if (!m_ring)
            m_ring = new Ring;
        if (m_ring->parentWidget() != widget)
            m_ring->setParent(widget);
        m_ring->setGeometry(widget->rect());
        m_ring->raise();
        m_ring->show();
        return false;
    }

    // A control the keyboard put the focus on inside a scrolled list (the key picker, the
    // macro rows) is scrolled into view: the toolkit does so only for Tab from within the
    // list, not for Tab into it nor for an arrow.
    static void showInScrollAreas(QWidget *widget)
    {
        for (QWidget *above = widget->parentWidget(); above && !above->isWindow(); above = above->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(above))
                if (area->widget() && area->widget()->isAncestorOf(widget))
                    area->ensureWidgetVisible(widget, 0, 0);
    }

    // The toolkit tells a screen reader of the button Tab went to only after this watch has
    // sent the focus on from it: the one that has it is told of again, afterwards.
    void announceFocus(QAbstractButton *button)
    {
        QTimer::singleShot(0, button, [button] {
            if (!button->hasFocus())
                return;
            QAccessibleEvent event(button, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        });
    }

    // A window of ours that closes while it is the active one gives the activation back to the
    // window it belongs to: without a window manager nothing else does, and the keyboard would
    // reach no window at all.
    void windowHidden(QWidget *widget, QWidget *opener)
    {
        m_activeWindow = nullptr;
        QWidget *owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
        if (opener && opener != owner && opener->isVisible() && !opener->isMinimized()) {
            // The window it was opened from (the settings for the update window they open),
            // once the toolkit has handed the activation to the window it belongs to.
            QTimer::singleShot(0, opener, [opener, owner = QPointer<QWidget>(owner)] {
                const QWidget *active = QApplication::activeWindow();
                if (opener->isVisible() && (!active || active == owner))
                    opener->activateWindow();
            });
            return;
        }
        // (The toolkit has already let go of it as the active window.)
        if (QApplication::activeWindow() || !owner)
            return;
        if (owner->isVisible() && !owner->isMinimized())
            owner->activateWindow();
    }

    void pruneWindows()
    {
        for (auto it = m_keyboardFocus.begin(); it != m_keyboardFocus.end();)
            it = it.value() ? std::next(it) : m_keyboardFocus.erase(it);
    }

    QPointer<Ring> m_ring;
    // Per window, the control the keyboard last put the focus on.
    QHash<QWidget *, QPointer<QWidget>> m_keyboardFocus;
    QPointer<QWidget> m_keyWindow;
    QPointer<QWidget> m_activeWindow;
    // Per window shown, the window that was active when it was first activated.
    QHash<QWidget *, QPointer<QWidget>> m_openers;
    bool m_byKey = false;
};

QPointer<Watcher> &watcher()
{
    static QPointer<Watcher> instance;
    return instance;
}

} // namespace

void install()
{
    if (watcher() || !qApp)
        return;
    watcher() = new Watcher(qApp);
    qApp->installEventFilter(watcher());
}

QWidget *framedWidget()
{
    return watcher() ? watcher()->framed() : nullptr;
}

void showAfterKey(QWidget *widget)
{
    if (watcher() && widget)
        watcher()->keyBrought(widget);
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ringColour(const ThemeColourRecord &theme)
{
    const QList<QColor> around = backgrounds(theme);
    const QColor accent = ThemeColourRecord::colour(theme.TextCheckedColor);
    if (weakest(accent, around) >= 3.0)
        return accent;
    const QColor black(0, 0, 0), white(255, 255, 255);
    return weakest(black, around) >= weakest(white, around) ? black : white;
}

QColor innerColour(const QColor &ring)
{
    return luminance(ring) > 0.18 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

} // namespace FocusFrame
