#include "AccessibleTextField.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTextBoundaryFinder>
#include <QVector>

#include <algorithm>

namespace AccessibleTextField {

namespace {

// Where the pieces of the text start, in order: always 0, and the end of the text where an
// empty piece stands there (after a last line feed; a character).
QVector<int> pieceStarts(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int length = text.size();
    QVector<int> starts{0};
    const auto add = [&starts](int position) {
        if (position > starts.last())
            starts.append(position);
    };
    switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const QTextBoundaryFinder::BoundaryType type = boundary == QAccessible::CharBoundary
            ? QTextBoundaryFinder::Grapheme
            : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        // (The finder gives the end of the text once, then -1.)
        for (int position = finder.toNextBoundary(); position > 0 && position < length;
             position = finder.toNextBoundary()) {
            if (boundary != QAccessible::WordBoundary || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                add(position);
        }
        if (boundary == QAccessible::CharBoundary)
            add(length);
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int feed = text.indexOf(QLatin1Char('\n')); feed >= 0; feed = text.indexOf(QLatin1Char('\n'), feed + 1))
            add(feed + 1);
        break;
    case QAccessible::NoBoundary:
        break;
    }
    return starts;
}

// The toolkit's interface of a text field, but for the pieces of its text.
class TextFieldAccessible : public QAccessibleInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit TextFieldAccessible(QAccessibleInterface *toolkit)
        : m_toolkit(toolkit)
        , m_toolkitId(QAccessible::uniqueId(toolkit))
        , m_object(toolkit->object())
    {
    }
    ~TextFieldAccessible() override
    {
        // The toolkit's interface is registered too (its factory registers what it makes), but
        // the widget leads to this one alone: it goes with this one.
        if (QAccessible::accessibleInterface(m_toolkitId) == m_toolkit)
            QAccessible::deleteAccessibleInterface(m_toolkitId);
    }

    bool isValid() const override { return m_toolkit->isValid(); }
    // (Asked of this one when the toolkit's may be gone: as the program ends, the registry
    // deletes every interface, in no order.)
    QObject *object() const override { return m_object.data(); }
    QWindow *window() const override { return m_toolkit->window(); }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_toolkit->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_toolkit->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_toolkit->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_toolkit->parent(); }
    QAccessibleInterface *child(int index) const override { return m_toolkit->child(index); }
    int childCount() const override { return m_toolkit->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_toolkit->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_toolkit->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_toolkit->setText(t, text); }
    QRect rect() const override { return m_toolkit->rect(); }
    QAccessible::Role role() const override { return m_toolkit->role(); }
    QAccessible::State state() const override { return m_toolkit->state(); }
    QColor foregroundColor() const override { return m_toolkit->foregroundColor(); }
    QColor backgroundColor() const override { return m_toolkit->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return m_toolkit->textInterface() ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
        if (type == QAccessible::EditableTextInterface)
            return m_toolkit->editableTextInterface() && m_toolkit->textInterface()
                ? static_cast<QAccessibleEditableTextInterface *>(this)
                : nullptr;
        return m_toolkit->interface_cast(type);
    }
    void virtual_hook(int id, void *data) override { m_toolkit->virtual_hook(id, data); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return around(offset, boundary, Side::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return around(offset, boundary, Side::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return around(offset, boundary, Side::After, start, end);
    }

    // Offsets and ranges from outside, cut to the text (the toolkit takes some as they come: a
    // selection's end past the text, an insertion far past it).
    void selection(int index, int *start, int *end) const override { field()->selection(index, start, end); }
    int selectionCount() const override { return field()->selectionCount(); }
    void addSelection(int start, int end) override
    {
        const Range range = cut(start, end);
        field()->addSelection(range.start, range.end);
    }
    void removeSelection(int index) override { field()->removeSelection(index); }
    void setSelection(int index, int start, int end) override
    {
        const Range range = cut(start, end);
        field()->setSelection(index, range.start, range.end);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(cut(position)); }
    QString text(int start, int end) const override
    {
        // (No text for an end before the start.)
        const Range range = cut(start, end);
        return field()->text(range.start, qMax(range.start, range.end));
    }
    int characterCount() const override { return field()->characterCount(); }
    // (The place after the last character is the caret's there.)
    QRect characterRect(int offset) const override
    {
        return offset >= 0 && offset <= characterCount() ? field()->characterRect(offset) : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override { return field()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override
    {
        const Range range = cut(start, end);
        field()->scrollToSubstring(range.start, range.end);
    }

    void deleteText(int start, int end) override
    {
        const Range range = cut(start, end);
        editable()->deleteText(range.start, range.end);
    }
    void insertText(int offset, const QString &text) override { editable()->insertText(cut(offset), text); }
    void replaceText(int start, int end, const QString &text) override
    {
        const Range range = cut(start, end);
        editable()->replaceText(range.start, range.end, text);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        const QString found = field()->attributes(offset, start, end);
        // The toolkit's line edit tells a run of no character (its text has one style
        // throughout); a screen reader that reads the text run by run would leave out its last
        // character: the run is the whole text.
        const int length = field()->characterCount();
        if (*end <= *start && offset >= 0 && offset < length && !m_toolkit->state().multiLine) {
            *start = 0;
            *end = length;
        }
        return found;
    }

private:
    QAccessibleTextInterface *field() const { return m_toolkit->textInterface(); }
    QAccessibleEditableTextInterface *editable() const { return m_toolkit->editableTextInterface(); }

    struct Range
    {
        int start;
        int end;
    };
    int cut(int offset) const { return qBound(0, offset, characterCount()); }
    // A range's ends within the text; an end of -1 is the end of the text.
    Range cut(int start, int end) const { return {cut(start), end == -1 ? characterCount() : cut(end)}; }

    QString around(int offset, QAccessible::TextBoundaryType boundary, Side side, int *start, int *end) const
    {
        Piece found;
        auto *edit = qobject_cast<QLineEdit *>(object());
        if (!edit || edit->echoMode() == QLineEdit::Normal) {
            const QString all = field()->text(0, field()->characterCount());
            if (offset == -1)
                offset = all.size();
            else if (offset == -2)
                offset = field()->cursorPosition();
            if (boundary == QAccessible::LineBoundary && m_toolkit->state().multiLine && offset >= 0
                && offset <= all.size())
                found = toolkitLine(offset, side);
            else
                found = piece(all, boundary, offset, side);
        }
        *start = found.start;
        *end = found.end;
        return found.text;
    }

    // The lines as laid out in the field (the toolkit finds them, and wraps long lines); the
    // toolkit's lines before the first and after the last are the first and the last again.
    Piece toolkitLine(int offset, Side side) const
    {
        const auto lineAt = [this](int position) {
            Piece line;
            line.text = field()->textAtOffset(position, QAccessible::LineBoundary, &line.start, &line.end);
            return line;
        };
        const Piece here = lineAt(offset);
        const int length = field()->characterCount();
        if (side == Side::At)
            return here;
        if (side == Side::Before)
            return here.start > 0 ? lineAt(here.start - 1) : Piece{QString(), 0, 0};
        // (The line feed between two lines may belong to neither.)
        for (int position = qMax(here.end, offset + 1); position <= length; ++position) {
            const Piece next = lineAt(position);
            if (next.start != here.start)
                return next;
        }
        return Piece{QString(), length, length};
    }

    QAccessibleInterface *m_toolkit;
    QAccessible::Id m_toolkitId;
    QPointer<QObject> m_object;
};

} // namespace

Piece piece(const QString &text, QAccessible::TextBoundaryType boundary, int offset, Side side)
{
    const int length = text.size();
    if (offset < 0 || offset > length)
        return {};
    const QVector<int> starts = pieceStarts(text, boundary);
    const auto at = [&](int index) {
        const int start = starts.at(index);
        const int end = index + 1 < starts.size() ? starts.at(index + 1) : length;
        return Piece{text.mid(start, end - start), start, end};
    };
    const int index = int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    const Piece here = at(index);
    switch (side) {
    case Side::Before:
        return index > 0 ? at(index - 1) : Piece{QString(), 0, 0};
    case Side::At:
        return here;
    case Side::After:
        return here.end < length ? at(index + 1) : Piece{QString(), length, length};
    }
    return here;
}

QAccessibleInterface *create(QObject *object)
{
    static bool askingToolkit = false;
    if (askingToolkit
        || !(qobject_cast<QLineEdit *>(object) || qobject_cast<QAbstractSpinBox *>(object)
             || qobject_cast<QTextEdit *>(object) || qobject_cast<QPlainTextEdit *>(object)))
        return nullptr;
    askingToolkit = true;
    QAccessibleInterface *toolkit = QAccessible::queryAccessibleInterface(object);
    askingToolkit = false;
    return toolkit ? new TextFieldAccessible(toolkit) : nullptr;
}

} // namespace AccessibleTextField
