#include "AccessibleControls.h"

#include "AccessibleTextField.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace AccessibleControls {

namespace {

const char PressableProperty[] = "zeblinPressable";

class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    ValueAccessible(QWidget *widget, ValueSource *source)
        : QAccessibleWidget(widget, source->accessibleRole())
        , m_source(source)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString current = m_source->accessibleCurrentName();
            if (!current.isEmpty())
                return current;
        }
        if (t == QAccessible::Value)
            return m_source->accessibleValueText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return m_source->accessibleValue(); }
    void setCurrentValue(const QVariant &value) override { m_source->setAccessibleValue(value.toInt()); }
    QVariant maximumValue() const override { return m_source->accessibleMaximum(); }
    QVariant minimumValue() const override { return m_source->accessibleMinimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    ValueSource *m_source;
};

class PressAccessible : public QAccessibleWidget
{
public:
    explicit PressAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QPointer<QWidget> w = widget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(w, &press);
        if (!w)
            return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(w, &release);
    }
};

// The label of a combo box: its accessible name, where the box is. It stands for no widget
// and is no one's child; the box alone leads to it, by its labelled-by relation.
class ComboCaption : public QAccessibleInterface
{
public:
    explicit ComboCaption(QComboBox *box)
        : m_box(box)
    {
    }

    bool isValid() const override { return !m_box.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_box ? m_box->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        if (m_box && (match & QAccessible::Labelled))
            found.append({QAccessible::queryAccessibleInterface(m_box.data()), QAccessible::Labelled});
        return found;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_box && m_box->parentWidget() ? QAccessible::queryAccessibleInterface(m_box->parentWidget()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return m_box && t == QAccessible::Name ? m_box->accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_box || !m_box->isVisible())
            return QRect();
        return QRect(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_box || !m_box->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QComboBox> m_box;
};

// A combo box as the toolkit shows it on this desktop (its name is its current text, its
// list and, when editable, its field are its children, the press opens its list), labelled
// by its caption.
class ComboAccessible : public QAccessibleWidget
{
public:
    explicit ComboAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }
    ~ComboAccessible() override
    {
        if (m_caption)
            QAccessible::deleteAccessibleInterface(m_caption);
    }

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QAccessibleInterface *caption() const
    {
        if (!m_caption)
            m_caption = QAccessible::registerAccessibleInterface(new ComboCaption(box()));
        return QAccessible::accessibleInterface(m_caption);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString shown = box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text()
                                                                          : box()->currentText();
            // (An empty box is called by its accessible name, as the toolkit does.)
            if (!shown.isEmpty())
                return shown;
        }
        if (t == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && !box()->accessibleName().isEmpty())
            found.append({caption(), QAccessible::Label});
        return found;
    }

    int childCount() const override { return box()->isEditable() && box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && childCount() == 2)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (childCount() == 2 && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QLineEdit *field = childCount() == 2 ? box()->lineEdit() : nullptr;
        if (field && QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    mutable QAccessible::Id m_caption = 0;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox *>(widget));
    if (QAccessibleInterface *field = AccessibleTextField::create(object))
        return field;
    if (auto *source = dynamic_cast<ValueSource *>(widget))
        return new ValueAccessible(widget, source);
    if (widget->property(PressableProperty).toBool())
        return new PressAccessible(widget);
    return nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&factory);
}

void valueChanged(QWidget *control)
{
    auto *source = dynamic_cast<ValueSource *>(control);
    if (!source || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, source->accessibleValue());
    QAccessible::updateAccessibility(&event);
}

void selectionChanged(QWidget *item)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State selection;
    selection.selected = true;
    QAccessibleStateChangeEvent state(item, selection);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent event(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&event);
}

void markPressable(QWidget *widget)
{
    install();
    widget->setProperty(PressableProperty, true);
    // An interface made before (the widget's own events may have asked for one) is made
    // again as a button's.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void nameComboBox(QComboBox *box, const QString &name)
{
    install();
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    auto *combo = dynamic_cast<ComboAccessible *>(made);
    if (made && !combo) {
        // Made before the factory was there: made again as ours.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        combo = dynamic_cast<ComboAccessible *>(QAccessible::queryAccessibleInterface(box));
    }
    if (box->accessibleName() == name)
        return;
    box->setAccessibleName(name);
    if (combo && QAccessible::isActive()) {
        QAccessibleEvent renamed(combo->caption(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace AccessibleControls
