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
#include <QTimer>
#include <QWidget>

namespace AccessibleControls {

namespace {

const char PressableProperty[] = "zeblinPressable";
const char PressableSelectedProperty[] = "zeblinPressableSelected";
const char AnnouncerName[] = "zeblinAnnouncer";
// The announcer's name, and the texts announced since it last told (a QStringList).
const char AnnouncedProperty[] = "zeblinAnnounced";
const char PendingProperty[] = "zeblinPending";
// A combo box's text as last seen, and whether a change of it is yet to be told.
const char ComboTextProperty[] = "zeblinComboText";
const char ComboTellingProperty[] = "zeblinComboTelling";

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

// The announcer: a notification named by what it announces.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->property(AnnouncedProperty).toString() : QAccessibleWidget::text(t);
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
// by its caption. Its current text is also its text, read-only and selected as a whole:
// where a screen reader finds the value it says after the label and the role (the toolkit's
// box has no text, and its list tells no selection, so the value was left out). A new
// current text while the box has the focus is told as that text inserted, selected: what a
// screen reader speaks of a box whose value changes by arrow (the toolkit tells it as a new
// name and a selection, both of which a reader passes over for a combo box).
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

    // Its text is selected as a whole.
    void selection(int index, int *start, int *end) const override
    {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }

private:
    mutable QAccessible::Id m_caption = 0;
};

// Tells the box's new current text once the turn of events that changed it is over (a list
// filled again passes through texts it does not keep), if it differs from the one before.
void tellComboText(QComboBox *box)
{
    const QString before = box->property(ComboTextProperty).toString();
    box->setProperty(ComboTextProperty, box->currentText());
    if (box->property(ComboTellingProperty).toBool() || !box->hasFocus())
        return;
    box->setProperty(ComboTellingProperty, true);
    QTimer::singleShot(0, box, [box, before] {
        box->setProperty(ComboTellingProperty, false);
        const QString now = box->currentText();
        // (While its list is open, the list's items are what the reader follows.)
        if (now.isEmpty() || now == before || !box->hasFocus() || box->view()->isVisible() || !QAccessible::isActive())
            return;
        QAccessibleTextInsertEvent inserted(box, 0, now);
        QAccessible::updateAccessibility(&inserted);
    });
}

// Follows the box's current text (once, though its interface may be made again).
void followComboText(QComboBox *box)
{
    if (box->property(ComboTextProperty).isValid())
        return;
    box->setProperty(ComboTextProperty, box->currentText());
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box] { tellComboText(box); });
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QComboBox")) {
        auto *box = static_cast<QComboBox *>(widget);
        followComboText(box);
        return new ComboAccessible(box);
    }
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
    if (widget->objectName() == QLatin1String(AnnouncerName) && widget->parentWidget()
        && widget->parentWidget()->isWindow())
        return new AnnouncerAccessible(widget);
    return nullptr;
}

// The object's interface, made again by the factory when the one made before is not of the
// kind wanted (the object's own events may have asked for one before it was marked or named).
template <typename Wanted>
QAccessibleInterface *remadeUnless(QObject *object, Wanted wanted)
{
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
    if (made && !wanted(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        made = QAccessible::queryAccessibleInterface(object);
    }
    return made;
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
    remadeUnless(widget, [](QAccessibleInterface *made) { return made->role() == QAccessible::Button; });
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
        remadeUnless(announcer, [](QAccessibleInterface *made) { return dynamic_cast<AnnouncerAccessible *>(made); });
    }
    // Named by the text at once, without an event; told once the turn of events is over, all
    // that was announced in it at once: a burst of changes makes one notice of two events,
    // after the events of the changes themselves.
    announcer->setProperty(AnnouncedProperty, text);
    QStringList pending = announcer->property(PendingProperty).toStringList();
    if (!pending.isEmpty() && pending.last() == text)
        return;
    pending << text;
    announcer->setProperty(PendingProperty, pending);
    if (pending.size() > 1)
        return;
    QTimer::singleShot(0, announcer, [announcer] {
        const QStringList told = announcer->property(PendingProperty).toStringList();
        announcer->setProperty(PendingProperty, QVariant());
        announcer->setProperty(AnnouncedProperty, told.join(QStringLiteral(". ")));
        if (!QAccessible::isActive())
            return;
        // (Renamed first: a reader that keeps the last name it heard would else say that one.)
        QAccessibleEvent renamed(announcer, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

void nameComboBox(QComboBox *box, const QString &name)
{
    install();
    // (One made before the factory was there is made again as ours.)
    auto *combo = dynamic_cast<ComboAccessible *>(
        remadeUnless(box, [](QAccessibleInterface *made) { return dynamic_cast<ComboAccessible *>(made); }));
    if (box->accessibleName() == name)
        return;
    box->setAccessibleName(name);
    if (combo && QAccessible::isActive()) {
        QAccessibleEvent renamed(combo->caption(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace AccessibleControls
