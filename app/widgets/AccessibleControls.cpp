#include "AccessibleControls.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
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

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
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

} // namespace AccessibleControls
