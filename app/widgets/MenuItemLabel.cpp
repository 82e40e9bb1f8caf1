#include "MenuItemLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QTextLayout>

#include <algorithm>

namespace {

class MenuItemAccessible : public QAccessibleWidget
{
public:
    explicit MenuItemAccessible(MenuItemLabel *item)
        : QAccessibleWidget(item, QAccessible::MenuItem)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *item = static_cast<MenuItemLabel *>(widget());
        if (t == QAccessible::Name && item->accessibleName().isEmpty())
            return item->text();
        if (t == QAccessible::Accelerator && !item->mnemonic().isNull())
            return QString(item->mnemonic().toUpper());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            QMetaObject::invokeMethod(static_cast<MenuItemLabel *>(widget()), &MenuItemLabel::trigger, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *menuItemInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("MenuItemLabel") && object && object->isWidgetType())
        return new MenuItemAccessible(static_cast<MenuItemLabel *>(object));
    return nullptr;
}

// A letter a user types without an input method.
bool typeable(QChar c)
{
    if (!c.isLetterOrNumber())
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return false;
    default:
        return true;
    }
}

} // namespace

MenuItemLabel::MenuItemLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(menuItemInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setFocusPolicy(Qt::StrongFocus);
}

void MenuItemLabel::assignMnemonics(const QList<MenuItemLabel *> &items)
{
    QSet<QChar> taken;
    for (MenuItemLabel *item : items) {
        const QString text = item->text();
        int chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (int i = 0; i < text.size() && chosen < 0; ++i) {
                const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
                if ((pass == 0 && !wordStart) || !typeable(text.at(i)) || taken.contains(text.at(i).toLower()))
                    continue;
                chosen = i;
            }
        }
        if (chosen >= 0)
            taken.insert(text.at(chosen).toLower());
        if (item->m_mnemonic != chosen) {
            item->m_mnemonic = chosen;
            item->update();
        }
    }
}

void MenuItemLabel::trigger()
{
    emit triggered();
}

QList<MenuItemLabel *> MenuItemLabel::menuItems() const
{
    QList<MenuItemLabel *> items;
    if (!parentWidget())
        return items;
    for (MenuItemLabel *item : parentWidget()->findChildren<MenuItemLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (item->isVisibleTo(parentWidget()) && item->isEnabled())
            items << item;
    std::stable_sort(items.begin(), items.end(), [](const MenuItemLabel *a, const MenuItemLabel *b) { return a->y() < b->y(); });
    return items;
}

void MenuItemLabel::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const QList<MenuItemLabel *> items = menuItems();
    const int at = items.indexOf(this);
    if (mods == Qt::NoModifier && at >= 0) {
        int next = -1;
        switch (event->key()) {
        case Qt::Key_Up:
            next = (at + items.size() - 1) % items.size();
            break;
        case Qt::Key_Down:
            next = (at + 1) % items.size();
            break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            next = 0;
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            next = items.size() - 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!event->isAutoRepeat())
                trigger();
            event->accept();
            return;
        default:
            break;
        }
        if (next >= 0) {
            items.at(next)->setFocus(event->key() == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            event->accept();
            return;
        }
    }
    const QString typed = event->text();
    if ((mods == Qt::NoModifier || mods == Qt::AltModifier || mods == Qt::ShiftModifier) && typed.size() == 1
        && typed.at(0).isLetterOrNumber()) {
        for (MenuItemLabel *item : items) {
            if (!item->mnemonic().isNull() && item->mnemonic().toLower() == typed.at(0).toLower()) {
                if (!event->isAutoRepeat()) {
                    item->setFocus(Qt::ShortcutFocusReason);
                    item->trigger();
                }
                event->accept();
                return;
            }
        }
    }
    QLabel::keyPressEvent(event);
}

void MenuItemLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    const QString shown = text();
    if (m_mnemonic < 0 || m_mnemonic >= shown.size())
        return;
    // The underline under the entry's letter, where the label draws it (centred, in the
    // direction of the text, so right to left in Arabic).
    QTextOption option(alignment());
    option.setTextDirection(layoutDirection());
    QTextLayout layout(shown, font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    const qreal natural = line.naturalTextWidth();
    line.setLineWidth(natural);
    layout.endLayout();
    const qreal from = line.cursorToX(m_mnemonic), to = line.cursorToX(m_mnemonic + 1);
    const QRect area = contentsRect();
    const qreal left = area.left() + (area.width() - natural) / 2;
    const QFontMetricsF metrics(font());
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    QPainter painter(this);
    const qreal thickness = std::max<qreal>(1.0, metrics.lineWidth());
    painter.fillRect(QRectF(left + std::min(from, to), baseline + metrics.underlinePos(), std::abs(to - from), thickness),
                     palette().color(foregroundRole()));
}
