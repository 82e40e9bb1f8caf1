#include "AccessibleBusGuard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QRect>

namespace AccessibleBusGuard {

namespace {

// A piece of text on the bus: its start and end, its text and a value of no use here.
struct TextRange
{
    int start = 0;
    int end = 0;
    QString text;
    // (A variant holding nothing has no type on the bus.)
    QDBusVariant data = QDBusVariant(QString());
};

QDBusArgument &operator<<(QDBusArgument &argument, const TextRange &range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.text << range.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TextRange &range)
{
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> range.data;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace AccessibleBusGuard

Q_DECLARE_METATYPE(AccessibleBusGuard::TextRange)

namespace AccessibleBusGuard {

namespace {

// Where the toolkit's bridge speaks: its own connection to the accessibility bus, and the path
// below which every accessible object is (".../<unique id>", ".../root").
const char BridgeConnection[] = "a11y";
const char AccessiblePath[] = "/org/a11y/atspi/accessible";
const char TextInterface[] = "org.a11y.atspi.Text";
const char EditableTextInterface[] = "org.a11y.atspi.EditableText";
// The coordinates of the bus, for a rectangle relative to its window.
const uint WindowCoordinates = 1;

// The arguments each text question takes (what the bridge reads of it, unchecked).
const QHash<QString, QString> &textArguments()
{
    static const QHash<QString, QString> arguments{
        {QStringLiteral("GetText"), QStringLiteral("ii")},
        {QStringLiteral("SetCaretOffset"), QStringLiteral("i")},
        {QStringLiteral("GetTextBeforeOffset"), QStringLiteral("iu")},
        {QStringLiteral("GetTextAtOffset"), QStringLiteral("iu")},
        {QStringLiteral("GetTextAfterOffset"), QStringLiteral("iu")},
        {QStringLiteral("GetCharacterAtOffset"), QStringLiteral("i")},
        {QStringLiteral("GetAttributeValue"), QStringLiteral("is")},
        {QStringLiteral("GetAttributes"), QStringLiteral("i")},
        {QStringLiteral("GetAttributeRun"), QStringLiteral("ib")},
        {QStringLiteral("GetDefaultAttributes"), QString()},
        {QStringLiteral("GetDefaultAttributeSet"), QString()},
        {QStringLiteral("GetCharacterExtents"), QStringLiteral("iu")},
        {QStringLiteral("GetOffsetAtPoint"), QStringLiteral("iiu")},
        {QStringLiteral("GetNSelections"), QString()},
        {QStringLiteral("GetSelection"), QStringLiteral("i")},
        {QStringLiteral("AddSelection"), QStringLiteral("ii")},
        {QStringLiteral("RemoveSelection"), QStringLiteral("i")},
        {QStringLiteral("SetSelection"), QStringLiteral("iii")},
        {QStringLiteral("GetRangeExtents"), QStringLiteral("iiu")},
        {QStringLiteral("GetBoundedRanges"), QStringLiteral("iiiiuuu")},
    };
    return arguments;
}

const QHash<QString, QString> &editingArguments()
{
    static const QHash<QString, QString> arguments{
        {QStringLiteral("SetTextContents"), QStringLiteral("s")},
        {QStringLiteral("InsertText"), QStringLiteral("isi")},
        {QStringLiteral("CopyText"), QStringLiteral("ii")},
        {QStringLiteral("CutText"), QStringLiteral("ii")},
        {QStringLiteral("DeleteText"), QStringLiteral("ii")},
        {QStringLiteral("PasteText"), QStringLiteral("i")},
    };
    return arguments;
}

// The accessible object a path names, as the bridge finds it; nullptr for the application's
// root and for an id no object has.
QAccessibleInterface *objectAt(const QString &path)
{
    const QString prefix = QLatin1String(AccessiblePath) + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return nullptr;
    bool number = false;
    const QAccessible::Id id = path.midRef(prefix.size()).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

QRect inWindow(QAccessibleInterface *object, const QRect &rect)
{
    for (QAccessibleInterface *up = object; up; up = up->parent()) {
        if (up->role() == QAccessible::Window)
            return rect.translated(-up->rect().topLeft());
    }
    return rect;
}

class Guard : public QDBusVirtualObject
{
public:
    Guard(QDBusVirtualObject *bridge, QObject *parent)
        : QDBusVirtualObject(parent)
        , m_bridge(bridge)
    {
    }

    QString introspect(const QString &path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() == QDBusMessage::MethodCallMessage && answered(message, connection))
            return true;
        return m_bridge && m_bridge->handleMessage(message, connection);
    }

private:
    bool answered(const QDBusMessage &message, const QDBusConnection &connection) const
    {
        const bool text = message.interface() == QLatin1String(TextInterface);
        const bool editing = message.interface() == QLatin1String(EditableTextInterface);
        if (!text && !editing)
            return false;
        const QHash<QString, QString> &kinds = text ? textArguments() : editingArguments();
        const auto kind = kinds.constFind(message.member());
        // (The bridge tells a question it does not know.)
        if (kind == kinds.constEnd())
            return false;
        if (message.signature() != *kind) {
            refuse(message, connection, QDBusError::InvalidArgs,
                   QStringLiteral("%1 takes (%2)").arg(message.member(), *kind));
            return true;
        }
        QAccessibleInterface *object = objectAt(message.path());
        return editing ? answeredEditing(object, message, connection) : answeredText(object, message, connection);
    }

    static bool answeredText(QAccessibleInterface *object, const QDBusMessage &message,
                             const QDBusConnection &connection)
    {
        if (!object || !object->textInterface())
            return false;
        const QString &member = message.member();
        if (member == QLatin1String("GetRangeExtents")) {
            rangeExtents(object, message, connection);
            return true;
        }
        // The toolkit finds no pieces within a rectangle, and fails to send the empty list it
        // means to (the client waits for its time-out): the list is sent here.
        if (member == QLatin1String("GetBoundedRanges")) {
            static const bool registered =
                (qDBusRegisterMetaType<TextRange>(), qDBusRegisterMetaType<QList<TextRange>>(), true);
            Q_UNUSED(registered)
            connection.send(message.createReply(QVariant::fromValue(QList<TextRange>())));
            return true;
        }
        // (The toolkit takes a point in a window as in the object's window, which a window never
        // shown has not.)
        if (member == QLatin1String("GetOffsetAtPoint") && message.arguments().at(2).toUInt() == WindowCoordinates
            && !object->window()) {
            connection.send(message.createReply(-1));
            return true;
        }
        return false;
    }

    static bool answeredEditing(QAccessibleInterface *object, const QDBusMessage &message,
                                const QDBusConnection &connection)
    {
        if (!object || !object->editableTextInterface() || !object->textInterface()) {
            refuse(message, connection, QDBusError::NotSupported, QStringLiteral("This object has no text to edit"));
            return true;
        }
        if (message.member() == QLatin1String("InsertText")) {
            insert(object, message, connection);
            return true;
        }
        return false;
    }

    static void refuse(const QDBusMessage &message, const QDBusConnection &connection,
                       QDBusError::ErrorType type, const QString &why)
    {
        connection.send(message.createErrorReply(type, why));
    }

    // The union of the characters' rectangles over the range cut to the text.
    static void rangeExtents(QAccessibleInterface *object, const QDBusMessage &message,
                             const QDBusConnection &connection)
    {
        QAccessibleTextInterface *text = object->textInterface();
        const QVariantList arguments = message.arguments();
        const int length = text->characterCount();
        const int start = qBound(0, arguments.at(0).toInt(), length);
        const int asked = arguments.at(1).toInt();
        const int end = asked == -1 ? length : qBound(0, asked, length);
        QRect rect;
        for (int offset = start; offset < end; ++offset)
            rect |= text->characterRect(offset);
        if (end <= start || !rect.isValid()) {
            connection.send(message.createReply(QVariantList{-1, -1, 0, 0}));
            return;
        }
        if (arguments.at(2).toUInt() == WindowCoordinates)
            rect = inWindow(object, rect);
        connection.send(message.createReply(QVariantList{rect.x(), rect.y(), rect.width(), rect.height()}));
    }

    // The text sent, up to the length given, at the offset cut to the text.
    static void insert(QAccessibleInterface *object, const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QVariantList arguments = message.arguments();
        const int length = object->textInterface()->characterCount();
        const int position = qBound(0, arguments.at(0).toInt(), length);
        const QString inserted = arguments.at(1).toString().left(qMax(0, arguments.at(2).toInt()));
        object->editableTextInterface()->insertText(position, inserted);
        connection.send(message.createReply(true));
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

// Puts the guard in the place of the bridge's object, where the bridge has one and it is not
// taken in yet.
void takeIn()
{
    QDBusConnection connection(QString::fromLatin1(BridgeConnection));
    if (!connection.isConnected())
        return;
    const QString path = QString::fromLatin1(AccessiblePath);
    auto *bridge = qobject_cast<QDBusVirtualObject *>(connection.objectRegisteredAt(path));
    if (!bridge || dynamic_cast<Guard *>(bridge))
        return;
    auto *guard = new Guard(bridge, qApp);
    connection.unregisterObject(path);
    if (!connection.registerVirtualObject(path, guard, QDBusConnection::SubPath)) {
        // (Not to leave the bus without the program's objects.)
        connection.registerVirtualObject(path, bridge, QDBusConnection::SubPath);
        delete guard;
        qWarning("The accessibility bus's text questions are answered by the toolkit alone");
    }
}

// The bridge registers its object right after it turns accessibility active.
class Activation : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &takeIn, Qt::QueuedConnection);
    }
};

} // namespace

void install()
{
    static Activation *activation = nullptr;
    if (activation || !qApp)
        return;
    activation = new Activation;
    QAccessible::installActivationObserver(activation);
    QMetaObject::invokeMethod(qApp, &takeIn, Qt::QueuedConnection);
}

} // namespace AccessibleBusGuard
