// What the accessible controls tell a screen reader of changes: a combo box's new value while
// it has the focus, and the announcements, one notice for a burst.

#include "AccessibleControls.h"
#include "ZeblinTestMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct Told
{
    QObject *object;
    QAccessible::Event type;
    QString text; // the text inserted, or the name shown

    bool operator==(const Told &other) const
    {
        return object == other.object && type == other.type && text == other.text;
    }
};

QList<Told> s_told;

void record(QAccessibleEvent *event)
{
    QString text;
    if (event->type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::ObjectShow && event->accessibleInterface())
        text = event->accessibleInterface()->text(QAccessible::Name);
    s_told.append({event->object(), event->type(), text});
}

QList<Told> told(QAccessible::Event type)
{
    QList<Told> found;
    for (const Told &t : qAsConst(s_told))
        if (t.type == type)
            found << t;
    return found;
}

// A turn of the event loop: what waits for the end of the changes' own events is sent.
void finishTurn() { QCoreApplication::processEvents(); }

} // namespace

class TestAccessibleControls : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QAccessible::setActive(true);
        QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bridge on this platform");
        QAccessible::installUpdateHandler(&record);
        s_told.clear();
    }
    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    }

    // The box's new value is told as its text inserted, selected as a whole (what a screen
    // reader speaks of a box changed by arrow), once a turn; not when the value stays or the
    // box has not the focus.
    void comboValueIsToldWhileFocused()
    {
        QWidget window;
        auto *box = new QComboBox(&window);
        auto *other = new QComboBox(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        const QStringList items{QStringLiteral("Profile1"), QStringLiteral("Profile2"), QStringLiteral("Profile3")};
        box->addItems(items);
        other->addItems(items);
        AccessibleControls::nameComboBox(box, QStringLiteral("Profile"));
        AccessibleControls::nameComboBox(other, QStringLiteral("Other"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        finishTurn();
        s_told.clear();

        struct Step
        {
            const char *what;
            std::function<void()> act;
            QStringList inserted;
        };
        const Step steps[] = {
            {"Down", [&] { QTest::keyClick(box, Qt::Key_Down); }, {QStringLiteral("Profile2")}},
            {"Up", [&] { QTest::keyClick(box, Qt::Key_Up); }, {QStringLiteral("Profile1")}},
            {"Up at the top", [&] { QTest::keyClick(box, Qt::Key_Up); }, {}},
            {"set by the program", [&] { box->setCurrentIndex(2); }, {QStringLiteral("Profile3")}},
            {"list filled again, same value", [&] { box->clear(); box->addItems(items); box->setCurrentIndex(2); }, {}},
            {"two changes in a turn", [&] { box->setCurrentIndex(0); box->setCurrentIndex(1); }, {QStringLiteral("Profile2")}},
            {"a box without the focus", [&] { other->setCurrentIndex(1); }, {}},
        };
        for (const Step &step : steps) {
            s_told.clear();
            step.act();
            finishTurn();
            QStringList inserted;
            for (const Told &t : told(QAccessible::TextInserted)) {
                QCOMPARE(t.object, box);
                inserted << t.text;
            }
            QVERIFY2(inserted == step.inserted, qPrintable(QStringLiteral("%1: %2").arg(step.what, inserted.join(','))));
        }
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(text);
        int start = -1, end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, int(box->currentText().size())));
    }

    // The announcer's name is the last text at once; it is renamed and shows once for a burst
    // of texts in a turn (two events, however long the burst), all of them joined, and again
    // for a later one.
    void announcementsOfATurnMakeOneNotice()
    {
        QWidget window;
        auto *control = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        finishTurn();
        s_told.clear();
        const auto name = [&] {
            auto *announcer = window.findChild<QWidget *>(QStringLiteral("zeblinAnnouncer"));
            QAccessibleInterface *iface = announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
            return iface && iface->role() == QAccessible::Notification ? iface->text(QAccessible::Name) : QString();
        };
        for (int i = 0; i < 40; ++i)
            AccessibleControls::announce(control, QStringLiteral("#FF8000"));
        AccessibleControls::announce(control, QStringLiteral("Top color: #FFFF00"));
        QCOMPARE(name(), QStringLiteral("Top color: #FFFF00"));
        QVERIFY(told(QAccessible::ObjectShow).isEmpty());
        finishTurn();
        QCOMPARE(told(QAccessible::ObjectShow).size(), 1);
        QCOMPARE(told(QAccessible::ObjectShow).first().text, QStringLiteral("#FF8000. Top color: #FFFF00"));
        QCOMPARE(told(QAccessible::NameChanged).size(), 1);
        QVERIFY(s_told.indexOf(told(QAccessible::NameChanged).first()) < s_told.indexOf(told(QAccessible::ObjectShow).first()));
        s_told.clear();
        AccessibleControls::announce(control, QStringLiteral("#FF8000"));
        finishTurn();
        QCOMPARE(told(QAccessible::ObjectShow).size(), 1);
        QCOMPARE(told(QAccessible::ObjectShow).first().text, QStringLiteral("#FF8000"));
    }
};

ZEBLIN_TEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
