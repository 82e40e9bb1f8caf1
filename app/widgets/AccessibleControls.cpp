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
const char PressableSelectedProperty[] = "zeblinPressableSelected";
const char AnnouncerName[] = "zeblinAnnouncer";

// A text a control shows, read-only, to a screen reader: as one piece (one character for a
// character), no caret, no selection, one run of attributes.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    virtual QString shownText() const = 0;

    QString text(int start, int end) const override
    {
        const QString shown = shownText();
        start = qBound(0, start, shown.size());
        end = end < 0 ? shown.size() : qBound(start, end, shown.size());
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return shownText().size(); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return piece(offset, boundary, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return piece(offset, boundary, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return piece(offset, boundary, 1, start, end);
    }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    // The piece at the offset (step 0), before it (-1) or after it (1): the character there,
    // or else the whole text; none outside the text.
    QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int *start, int *end) const
    {
        const QString shown = shownText();
        *start = *end = -1;
        if (offset == -1 || offset == -2)
            offset = offset == -1 ? shown.size() : 0;
        if (boundary == QAccessible::CharBoundary) {
            const int at = offset + step;
            if (at < 0 || at >= shown.size())
                return QString();
            *start = at;
            *end = at + 1;
            return shown.mid(at, 1);
        }
        if (step != 0 || offset < 0 || offset > shown.size())
            return QString();
        *start = 0;
        *end = shown.size();
        return shown;
    }
};

// A value control. One that steps a value with a unit (a spin box) also has its value text as
// its text, read-only: the text a screen reader says for such a control's value (for a slider
// it says the bare number, and the toolkit's bridge carries no value text).
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText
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
        if (type == QAccessible::TextInterface && role() == QAccessible::SpinBox)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString shownText() const override { return m_source->accessibleValueText(); }
    using ReadOnlyText::text;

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

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant selected = widget()->property(PressableSelectedProperty);
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        return s;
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
// by its caption. Its current text is also its text, read-only: where a screen reader finds
// the value it says after the label and the role (the toolkit's box has no text, and its
// list tells no selection, so the value was left out).
class ComboAccessible : public QAccessibleWidget, public ReadOnlyText
{
public:
    explicit ComboAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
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

    QString shownText() const override
    {
        return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
    }
    using ReadOnlyText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString shown = shownText();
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

    // (And the focus a screen reader moves to it.)
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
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
    // A stack of pages is a mere container, as a plain widget: a filler on the accessibility
    // bus, which a screen reader passes over (not a "layered pane", which it says).
    if (className == QLatin1String("QStackedWidget"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (QAccessibleInterface *field = AccessibleTextField::create(object))
        return field;
    if (auto *source = dynamic_cast<ValueSource *>(widget))
        return new ValueAccessible(widget, source);
    if (widget->property(PressableProperty).toBool())
        return new PressAccessible(widget);
    // (The announcer is named by its last announcement.)
    if (widget->objectName() == QLatin1String(AnnouncerName) && widget->parentWidget()
        && widget->parentWidget()->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Notification);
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

void nameChanged(QWidget *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void roleChanged(QWidget *control)
{
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control);
    auto *source = dynamic_cast<ValueSource *>(control);
    if (made && source && made->role() != source->accessibleRole())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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

void setPressableSelected(QWidget *widget, bool selected)
{
    const QVariant before = widget->property(PressableSelectedProperty);
    widget->setProperty(PressableSelectedProperty, selected);
    if (before.isValid() && before.toBool() != selected)
        selectionChanged(widget);
}

void announce(QWidget *widget, const QString &text)
{
    if (!widget || text.isEmpty())
        return;
    install();
    QWidget *window = widget->window();
    auto *announcer = window->findChild<QWidget *>(QLatin1String(AnnouncerName), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new QWidget(window);
        announcer->setObjectName(QLatin1String(AnnouncerName));
        announcer->hide();
    }
    // (Renamed first: a reader that keeps the last name it heard would else say that one.)
    announcer->setAccessibleName(text);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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
