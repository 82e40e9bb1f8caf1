#include "DeviceListAccessible.h"

#include "DDeviceListItem.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

namespace {

// The device page's form names its device list so (other forms name their own lists so too:
// the macro list, the update window's rows, which are no device list).
const char ListObjectName[] = "scrollArea_2";

bool isDeviceList(const QObject *object)
{
    const auto *area = qobject_cast<const QScrollArea *>(object);
    if (!area || area->objectName() != QLatin1String(ListObjectName))
        return false;
    for (const QObject *above = area->parent(); above; above = above->parent())
        if (above->inherits("DDevicePage"))
            return true;
    return false;
}

// The entries a user sees, top to bottom.
QList<DDeviceListItem *> shownEntries(const QScrollArea *list)
{
    QList<DDeviceListItem *> entries;
    if (!list->widget())
        return entries;
    for (DDeviceListItem *entry : list->widget()->findChildren<DDeviceListItem *>(QString(), Qt::FindDirectChildrenOnly))
        if (!entry->isHidden())
            entries << entry;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    return entries;
}

class DeviceListInterface : public QAccessibleWidget
{
public:
    explicit DeviceListInterface(QScrollArea *list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }

    QScrollArea *list() const { return static_cast<QScrollArea *>(widget()); }

    int childCount() const override { return shownEntries(list()).size(); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<DDeviceListItem *> entries = shownEntries(list());
        return index >= 0 && index < entries.size() ? QAccessible::queryAccessibleInterface(entries.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? shownEntries(list()).indexOf(qobject_cast<DDeviceListItem *>(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (DDeviceListItem *entry : shownEntries(list())) {
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(entry);
            if (item && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!list()->hasFocus())
            return nullptr;
        for (DDeviceListItem *entry : shownEntries(list()))
            if (entry->isSelected())
                return QAccessible::queryAccessibleInterface(entry);
        return nullptr;
    }
};

class DeviceEntryInterface : public QAccessibleWidget
{
public:
    explicit DeviceEntryInterface(DDeviceListItem *entry)
        : QAccessibleWidget(entry, QAccessible::ListItem)
    {
    }

    DDeviceListItem *entry() const { return static_cast<DDeviceListItem *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return entry()->accessibleText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = entry()->isSelected();
        const QWidget *list = DeviceListAccessible::listOf(entry());
        s.focusable = list && list->focusPolicy() != Qt::NoFocus;
        s.focused = s.selected && list && list->hasFocus();
        return s;
    }
    QAccessibleInterface *parent() const override
    {
        if (QWidget *list = DeviceListAccessible::listOf(entry()))
            return QAccessible::queryAccessibleInterface(list);
        return QAccessibleWidget::parent();
    }
    // One item: its picture and labels are read through its name.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            entry()->choose();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The toolkit tells a reader of the focus on the list after the list's focus-in event: the
// chosen entry's focus follows once that is done.
class ChosenOnFocus : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        QPointer<QScrollArea> list = qobject_cast<QScrollArea *>(watched);
        QTimer::singleShot(0, this, [list] {
            if (!list || !list->hasFocus())
                return;
            for (DDeviceListItem *entry : shownEntries(list)) {
                if (entry->isSelected()) {
                    QAccessibleEvent focus(entry, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                }
            }
        });
        return false;
    }
};

QAccessibleInterface *factory(const QString &key, QObject *object)
{
    if (key == QLatin1String("DDeviceListItem"))
        return new DeviceEntryInterface(static_cast<DDeviceListItem *>(object));
    if (key == QLatin1String("QScrollArea") && isDeviceList(object))
        return new DeviceListInterface(static_cast<QScrollArea *>(object));
    return nullptr;
}

} // namespace

namespace DeviceListAccessible {

void install()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed)
}

void focusChosenWithList(QWidget *list)
{
    list->installEventFilter(new ChosenOnFocus(list));
}

QWidget *listOf(const QWidget *entry)
{
    for (QWidget *up = entry ? entry->parentWidget() : nullptr; up; up = up->parentWidget())
        if (qobject_cast<QScrollArea *>(up))
            return up;
    return nullptr;
}

} // namespace DeviceListAccessible
