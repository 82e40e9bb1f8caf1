// Editing in the macro editor on real macro files: creating, deleting and clearing macros,
// selecting events with their pairs, inserting, changing, moving and deleting presses, and
// the signal that makes the profile's bound copy follow each change.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"
#include "../widgets/WidgetShots.h"

#include "macro/DCatchKeyAndMouseItem.h"
#include "app/widgets/FocusFrame.h"

#include <QAccessible>
#include <QApplication>
#include <array>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// A dialog on one file whose macro "1" holds these events, loaded.
struct Editor
{
    MacroFile file;
    std::unique_ptr<DMacroPage> page;
    std::unique_ptr<QSignalSpy> changed;

    explicit Editor(const std::vector<MacroEventItem> &list)
    {
        file.add("1", "One", list);
        page = openDialog(file);
        changed.reset(new QSignalSpy(page.get(), &DMacroPage::sigMacroListHaveChanged));
    }
    bool ready() { return QTest::qWaitFor([&] { return !page->macroRows().isEmpty(); }, 15000); }
    DCatchKeyAndMouseItem *row(int i) const { return page->eventRows().at(i); }
    void select(int i) { QTest::mousePress(row(i), Qt::LeftButton); }
    template <class T> T *find(const char *name) const { return page->findChild<T *>(name); }
    void click(const char *button) { find<QPushButton>(button)->click(); }
    void check(const char *radio) { find<QRadioButton>(radio)->click(); }
    // A key caught for the key fields, as the hook names it while nothing records.
    void catchKey(int vk)
    {
        emit GlobalHooks::instance()->hook().sigMacroKeyboardEvent(vk, 0, 1, 0);
        emit GlobalHooks::instance()->hook().sigMacroKeyboardEvent(vk, 0, 0, 0x80);
    }
    QStringList shown() const
    {
        QStringList out;
        for (const DCatchKeyAndMouseItem *r : page->eventRows())
            out << QStringList({r->getMark(), r->getDelay(), r->getType(), r->getKeyCode(), r->getCodeName(),
                                r->getOperateExplain()})
                       .join(' ');
        return out;
    }
    QString notice() const { return noticeText(page.get()); }
};

// Key presses A (4), B (5), C (6) with marks 1, 2, 3 and delays 10, 20 ...
std::vector<MacroEventItem> keyPresses(int count)
{
    std::vector<MacroEventItem> out;
    const char *names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < count; ++i) {
        const QString mark = QString::number(i + 1), code = QString::number(4 + i);
        out.push_back(MacroRecords::makeEvent(mark, QString::number(20 * i + 10), "key", code, names[i], "down"));
        out.push_back(MacroRecords::makeEvent(mark, QString::number(20 * i + 20), "key", code, names[i], "up"));
    }
    return out;
}

// "One" (a press of A), "Two" (two presses) and "Three" (no events).
void addThreeMacros(MacroFile &file)
{
    file.add("1", "One", kPressA);
    file.add("2", "Two", keyPresses(2));
    file.add("3", "Three");
}

} // namespace

class TestMacroEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DDataManager *data = DDataManager::getInstance();
        data->loadTheme(0);
    }

    void createTakesTheSmallestFreeIndex_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("created");
        QTest::newRow("empty file") << QStringList() << "1";
        QTest::newRow("gap") << QStringList({"1", "2", "4"}) << "3";
        QTest::newRow("no gap") << QStringList({"1", "2", "3"}) << "4";
        QTest::newRow("unordered") << QStringList({"10", "2"}) << "1";
    }
    void createTakesTheSmallestFreeIndex()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, created);
        MacroFile file;
        for (const QString &index : existing)
            file.add(index.toLatin1(), "M" + index);
        auto page = openDialog(file);
        QVERIFY(QTest::qWaitFor([&] { return page->macroRows().size() == existing.size(); }, 15000));
        QTest::qWait(250);
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);
        page->findChild<QPushButton *>("pushButton_Add")->click();
        QCOMPARE(noticeText(page.get()), QStringLiteral("Add macro successful"));
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(file.path(), &list);
        QCOMPARE(QString::fromStdString(list.back().index), created);
        QCOMPARE(QString::fromStdString(list.back().name), "Macro" + created);
        QCOMPARE(page->macroRows().size(), existing.size() + 1);
        QCOMPARE(page->currentMacroIndex(), existing.isEmpty() ? created : existing.first());
        QCOMPARE(changed.count(), 0);
    }

    // A list built again (after an import, a new macro): its rows show the file's macros
    // in order, the first selected, none left renaming, and a press on any of them (or Return
    // on it) selects its own macro; rows left over go.
    void rebuiltList()
    {
        MacroFile file;
        addThreeMacros(file);
        auto page = openDialog(file);
        QVERIFY(loaded(page, 3));
        QTest::mouseDClick(page->macroRows().at(1), Qt::LeftButton); // renaming
        QTest::mousePress(page->macroRows().at(2), Qt::LeftButton);
        QVERIFY(CZeblinXML_DeleteMacroNode(file.path(), "1"));
        file.add("4", "Four");
        file.add("5", "Five");

        const auto check = [&](const QStringList &names, const QStringList &indexes) {
            QCOMPARE(page->macroRows().size(), names.size());
            for (int i = 0; i < names.size(); ++i) {
                DMacroListItem *row = page->macroRows().at(i);
                QCOMPARE(row->getMacroName(), names.at(i));
                QCOMPARE(row->getMacroIndex(), indexes.at(i));
                QCOMPARE(row->isSelected(), i == 0);
                QCOMPARE(row->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
                         QStringLiteral("page_Default"));
            }
            QCOMPARE(page->currentMacroIndex(), indexes.first());
            QTest::mousePress(page->macroRows().last(), Qt::LeftButton);
            QCOMPARE(page->currentMacroIndex(), indexes.last());
            // From the keyboard: a row is a button named by its macro that Return and Space press.
            QAccessibleInterface *first = QAccessible::queryAccessibleInterface(page->macroRows().first());
            QCOMPARE(first->role(), QAccessible::Button);
            QCOMPARE(first->text(QAccessible::Name), names.first());
            QTest::keyClick(page->macroRows().first(), Qt::Key_Return);
            QCOMPARE(page->currentMacroIndex(), indexes.first());
            QTest::keyClick(page->macroRows().last(), Qt::Key_Space);
            QCOMPARE(page->currentMacroIndex(), indexes.last());
        };
        page->onLoadMacroList();
        check({"Two", "Three", "Four", "Five"}, {"2", "3", "4", "5"});
        QCOMPARE(page->eventRows().size(), 0); // "Five" has none

        for (const char *index : {"2", "3", "4"})
            QVERIFY(CZeblinXML_DeleteMacroNode(file.path(), index));
        page->onLoadMacroList();
        check({"Five"}, {"5"});
        QTRY_COMPARE(page->findChildren<DMacroListItem *>().size(), 1);
    }

    void deleteMacros()
    {
        MacroFile file;
        addThreeMacros(file);
        auto page = openDialog(file);
        QVERIFY(loaded(page, 3));
        QSignalSpy changed(page.get(), &DMacroPage::sigMacroListHaveChanged);

        // Another macro: the shown events stay, nothing is emitted.
        emit page->macroRows().at(1)->sigDeleteMacro("2", "Two");
        QCOMPARE(noticeText(page.get()), QStringLiteral("Delete macro successful"));
        QCOMPARE(page->macroRows().size(), 2);
        QCOMPARE(page->eventRows().size(), 2);
        QCOMPARE(changed.count(), 0);

        // The current one: the first left is selected and marked.
        QTest::mousePress(page->macroRows().at(1), Qt::LeftButton);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("3"));
        emit page->macroRows().at(1)->sigDeleteMacro("3", "Three");
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("1"));
        QVERIFY(page->macroRows().at(0)->isSelected());
        QCOMPARE(page->eventRows().size(), 2);
        QCOMPARE(changed.count(), 0);

        // The only one: an empty editor and two empty texts.
        emit page->macroRows().at(0)->sigDeleteMacro("1", "One");
        QCOMPARE(page->currentMacroIndex(), QString());
        QVERIFY(page->eventRows().isEmpty());
        QCOMPARE(page->findChild<QLabel *>("label_TotalTime")->text(), QStringLiteral("0 MS"));
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
                 QStringLiteral("page_isEmpty"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), QList<QVariant>({"", ""}));
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(file.path(), &list);
        QVERIFY(list.empty());
        page->findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
        QCOMPARE(noticeText(page.get()), QStringLiteral("Please select a macro first"));
    }

    void clearKeepsTheMacro()
    {
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        e.click("pushButton_ClearMacroLst");
        QCOMPARE(e.notice(), QStringLiteral("Clear record macro successful"));
        QVERIFY(storedEvents(e.file, "1").isEmpty());
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(e.file.path(), &list);
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(list[0].name), QStringLiteral("One"));
        QCOMPARE(e.page->macroRows().size(), 1);
        QCOMPARE(e.page->currentMacroName(), QStringLiteral("One"));
        QCOMPARE(e.find<QLabel>("label_TotalTime")->text(), QStringLiteral("0 MS"));
        QCOMPARE(e.page->totalTime(), 0);
        QCOMPARE(e.find<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
        QCOMPARE(e.changed->count(), 1);
    }

    void selectionMarksThePair()
    {
        // A down, B down, A up, B up: nested presses.
        std::vector<MacroEventItem> list = keyPresses(2);
        std::swap(list[1], list[2]);
        Editor e(list);
        QVERIFY(e.ready());
        e.select(2); // A up
        QCOMPARE(e.page->selectedRowIndex(), 2);
        QList<int> looks;
        for (const DCatchKeyAndMouseItem *r : e.page->eventRows())
            looks << r->markLook();
        QCOMPARE(looks, QList<int>({1, 0, 2, 0}));
        QCOMPARE(e.find<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("A"));
        QCOMPARE(e.find<QLineEdit>("lineEdit_DelayNum")->text(), QStringLiteral("20"));
        QVERIFY(e.find<QRadioButton>("radioButton_KeyboardEvent")->isChecked());
        // Hovering a row marks its other half.
        emit e.row(1)->sigMouseEnter("2", "down");
        QCOMPARE(e.row(3)->markLook(), 1);
        emit e.row(1)->sigMouseLeave("2", "down");
        QCOMPARE(e.row(3)->markLook(), 0);
        // Leaving the selected row keeps its pair marked; hovering the pair keeps the selection.
        emit e.row(2)->sigMouseLeave("1", "up");
        QCOMPARE(e.row(0)->markLook(), 1);
        emit e.row(0)->sigMouseEnter("1", "down");
        emit e.row(0)->sigMouseLeave("1", "down");
        QCOMPARE(e.row(2)->markLook(), 2);
        if (WidgetShots::enabled()) {
            QTest::qWait(300);
            WidgetShots::save(e.page.get(), QStringLiteral("macro-dialog-selection"));
        }
    }

    void insertRefusals()
    {
        Editor e(keyPresses(1));
        QVERIFY(e.ready());
        e.click("pushButton_InsertMacro");
        QCOMPARE(e.notice(), QStringLiteral("Please select a specific location first"));
        for (const char *button : {"pushButton_ModifyMacro", "pushButton_MoveUp", "pushButton_MoveDown"}) {
            e.page->findChild<CbNotice *>()->showNotice("-", QPoint());
            e.click(button);
            QCOMPARE(e.notice(), QStringLiteral("Please select a specific location first"));
        }
        e.select(0);
        e.click("pushButton_InsertMacro");
        QCOMPARE(e.notice(), QStringLiteral("Please enter a key"));
        QCOMPARE(storedEvents(e.file, "1").size(), 2);
        QCOMPARE(e.changed->count(), 0);
    }

    void insertAtTheRowLimit_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("after");
        QTest::newRow("38 rows: 40") << 38 << 40;
        QTest::newRow("39 rows: would be 41") << 39 << 39;
        QTest::newRow("40 rows") << 40 << 40;
    }
    void insertAtTheRowLimit()
    {
        QFETCH(int, rows);
        QFETCH(int, after);
        std::vector<MacroEventItem> list = mouseClicks((rows + 1) / 2);
        if (rows % 2)
            list.pop_back();
        Editor e(list);
        QVERIFY(e.ready());
        e.select(0);
        e.check("radioButton_Mouse");
        e.click("pushButton_InsertMacro");
        QCOMPARE(e.page->eventRows().size(), after);
        QCOMPARE(storedEvents(e.file, "1").size(), after);
        QCOMPARE(e.notice(), after > rows ? QStringLiteral("Insert successful")
                                          : QStringLiteral("The record of events has reached the limit"));
    }

    void insertsAfterAndBefore()
    {
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        e.catchKey(66); // B
        e.select(0);    // A down
        e.click("pushButton_InsertMacro");
        QCOMPARE(e.notice(), QStringLiteral("Insert successful"));
        e.check("radioButton_Mouse");
        e.check("radioButton_MouseRight");
        e.click("pushButton_InsertMacro"); // the newer press right below the selected event
        const QStringList afterTwo({"1 10 key 4 A down", "4 0 mouse 516 Right Click down", "4 0 mouse 517 Right Click up",
                                    "3 0 key 5 B down", "3 0 key 5 B up", "1 20 key 4 A up", "2 30 key 5 B down",
                                    "2 40 key 5 B up"});
        QCOMPARE(e.shown(), afterTwo);
        QCOMPARE(storedEvents(e.file, "1"), afterTwo);
        QCOMPARE(e.page->selectedRowIndex(), 0);
        QCOMPARE(e.page->pressCount(), 4);
        QCOMPARE(e.page->totalTime(), 100);
        QCOMPARE(e.changed->count(), 2);

        // Before B up (the last row): both above it, the newer nearer.
        e.select(7);
        e.check("radioButton_InsertBefore");
        e.check("radioButton_MouseCenter");
        e.click("pushButton_InsertMacro");
        e.check("radioButton_Key");
        e.click("pushButton_InsertMacro");
        QCOMPARE(storedEvents(e.file, "1").mid(6), QStringList({"2 30 key 5 B down", "5 0 mouse 519 Center Click down",
                                                                 "5 0 mouse 520 Center Click up", "6 0 key 5 B down",
                                                                 "6 0 key 5 B up", "2 40 key 5 B up"}));
        QCOMPARE(e.page->selectedRowIndex(), 11);
        QCOMPARE(e.page->selectedEventRow(), e.row(11));
    }

    void changeAPress()
    {
        std::vector<MacroEventItem> list = keyPresses(1);
        list.push_back(MacroRecords::makeEvent("2", "5", "mouse", "513", "Left Click", "down"));
        list.push_back(MacroRecords::makeEvent("2", "7", "mouse", "514", "Left Click", "up"));
        Editor e(list);
        QVERIFY(e.ready());

        // A mouse up to the middle button: both halves change, only the up takes the delay.
        e.select(3);
        QVERIFY(e.find<QRadioButton>("radioButton_1left")->isChecked());
        e.check("radioButton_2center");
        e.find<QLineEdit>("lineEdit_DelayNum")->setText("300");
        e.click("pushButton_ModifyMacro");
        QCOMPARE(e.notice(), QStringLiteral("Modify successful"));
        QCOMPARE(storedEvents(e.file, "1").mid(2),
                 QStringList({"2 5 mouse 519 Center Click down", "2 300 mouse 520 Center Click up"}));
        QCOMPARE(e.page->totalTime(), 10 + 20 + 5 + 300);

        // A key press to the left button.
        e.select(0);
        e.check("radioButton_MouseEvent");
        e.click("pushButton_ModifyMacro");
        QCOMPARE(storedEvents(e.file, "1").mid(0, 2),
                 QStringList({"1 10 mouse 513 Left Click down", "1 20 mouse 514 Left Click up"}));

        // Back to a key: only a caught key counts, never typed text.
        e.select(1);
        e.check("radioButton_KeyboardEvent");
        e.find<QLineEdit>("lineEdit_PressKey")->setText("Q");
        e.click("pushButton_ModifyMacro");
        QCOMPARE(e.notice(), QStringLiteral("Please enter a key"));
        QCOMPARE(storedEvents(e.file, "1").at(1), QStringLiteral("1 20 mouse 514 Left Click up"));
        e.catchKey(81);
        QCOMPARE(e.find<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("Q"));
        // An empty delay is stored as 0.
        e.find<QLineEdit>("lineEdit_DelayNum")->clear();
        e.click("pushButton_ModifyMacro");
        QCOMPARE(storedEvents(e.file, "1").mid(0, 2), QStringList({"1 10 key 20 Q down", "1 0 key 20 Q up"}));
        QCOMPARE(e.page->totalTime(), 10 + 0 + 5 + 300);
        QCOMPARE(e.changed->count(), 3);

        // Unchanged name: the row's own key stays, the caught one is not used.
        e.catchKey(65);
        e.select(0);
        e.click("pushButton_ModifyMacro");
        QCOMPARE(storedEvents(e.file, "1").at(0), QStringLiteral("1 10 key 20 Q down"));
    }

    void moves()
    {
        std::vector<MacroEventItem> list = keyPresses(2);
        Editor e(list);
        QVERIFY(e.ready());
        const QStringList start = storedEvents(e.file, "1");
        e.select(1); // A up below its own down
        e.click("pushButton_MoveUp");
        e.select(0);
        e.click("pushButton_MoveUp"); // first row
        e.click("pushButton_MoveDown"); // above its own up
        e.select(3);
        e.click("pushButton_MoveDown"); // last row
        QCOMPARE(storedEvents(e.file, "1"), start);
        QCOMPARE(e.changed->count(), 0);

        e.select(2); // B down above A up
        e.click("pushButton_MoveUp");
        const QStringList moved({"1 10 key 4 A down", "2 30 key 5 B down", "1 20 key 4 A up", "2 40 key 5 B up"});
        QCOMPARE(e.shown(), moved);
        QCOMPARE(storedEvents(e.file, "1"), moved);
        QCOMPARE(e.page->selectedRowIndex(), 1);
        e.click("pushButton_MoveUp"); // would go above A down: allowed, another press
        QCOMPARE(storedEvents(e.file, "1").at(0), QStringLiteral("2 30 key 5 B down"));
        QCOMPARE(e.changed->count(), 2);
    }

    void deletePresses()
    {
        Editor e(keyPresses(3));
        QVERIFY(e.ready());
        e.select(0);
        emit e.row(3)->sigDeleteKeyAndMouseEvent(); // B up, not the selected event
        QCOMPARE(e.page->selectedEventRow(), nullptr);
        QCOMPARE(storedEvents(e.file, "1"),
                 QStringList({"1 10 key 4 A down", "1 20 key 4 A up", "3 50 key 6 C down", "3 60 key 6 C up"}));
        QCOMPARE(e.page->eventRows().size(), 4);
        QCOMPARE(e.page->totalTime(), 140);
        QCOMPARE(e.page->pressCount(), 2);
        QCOMPARE(e.changed->count(), 1);
        e.click("pushButton_MoveUp");
        QCOMPARE(e.notice(), QStringLiteral("Please select a specific location first"));
    }

    void deleteEventsByKeyboard_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("deleted"); // the row whose press goes
        QTest::addColumn<QString>("how"); // a key on the row's delete button, or Delete on the row
        QTest::addColumn<QStringList>("left"); // the marks of the rows left, in order
        QTest::addColumn<int>("focused"); // the row with the focus after, -1 the record button
        QTest::newRow("first, Space") << 2 << 0 << "Space" << QStringList({"2", "2"}) << 0;
        QTest::newRow("middle, Return") << 3 << 2 << "Return" << QStringList({"1", "1", "3", "3"}) << 2;
        QTest::newRow("middle up half, Delete on the button") << 3 << 3 << "Delete button"
                                                              << QStringList({"1", "1", "3", "3"}) << 2;
        QTest::newRow("last, Delete on the row") << 3 << 5 << "Delete" << QStringList({"1", "1", "2", "2"}) << 3;
        QTest::newRow("the only one, Enter") << 1 << 1 << "Enter" << QStringList() << -1;
    }
    // A press deleted by a key from one of its rows: the file and the list keep the others,
    // and the focus goes, framed and told to a screen reader, to the row that took its place
    // (or the one above, or the record button when none is left), to its delete button when
    // the delete button was used.
    void deleteEventsByKeyboard()
    {
        QFETCH(int, presses);
        QFETCH(int, deleted);
        QFETCH(QString, how);
        QFETCH(QStringList, left);
        QFETCH(int, focused);
        FocusFrame::install(); // as the program does
        Editor e(keyPresses(presses));
        QVERIFY(e.ready());
        e.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.page.get()));

        DCatchKeyAndMouseItem *row = e.row(deleted);
        QTRY_VERIFY(row->isVisible()); // the first rows are shown from the event loop
        QWidget *remove = row->deleteButton();
        QVERIFY(!remove->isVisible());
        row->setFocus(Qt::TabFocusReason);
        QVERIFY(remove->isVisible()); // shown while the focus is in the row
        const bool byButton = how != QLatin1String("Delete");
        if (byButton) {
            QTest::keyClick(row, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), remove);
        }
        const Qt::Key key = how == "Space" ? Qt::Key_Space
                          : how == "Return" ? Qt::Key_Return
                          : how == "Enter" ? Qt::Key_Enter
                                           : Qt::Key_Delete;
        QTest::keyClick(QApplication::focusWidget(), key, how == "Enter" ? Qt::KeypadModifier : Qt::NoModifier);

        QStringList marks;
        for (const DCatchKeyAndMouseItem *r : e.page->eventRows())
            marks << r->getMark();
        QCOMPARE(marks, left);
        QStringList stored;
        for (const QString &line : storedEvents(e.file, "1"))
            stored << line.section(' ', 0, 0);
        QCOMPARE(stored, left);
        QCOMPARE(e.changed->count(), 1);

        QWidget *expected = e.find<QWidget>("frame_Record");
        if (focused >= 0)
            expected = byButton ? e.row(focused)->deleteButton() : e.row(focused);
        QCOMPARE(QApplication::focusWidget(), expected);
        QVERIFY(expected->isVisible());
        QTRY_COMPARE(FocusFrame::framedWidget(), expected);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(e.page.get());
        QVERIFY(window && window->focusChild());
        QCOMPARE(window->focusChild()->object(), expected);
        if (focused >= 0) {
            QVERIFY(e.row(focused)->deleteButton()->isVisible());
            // Leaving the row by the keyboard hides its delete button again.
            e.find<QWidget>("pushButton_Add")->setFocus(Qt::TabFocusReason);
            QVERIFY(!e.row(focused)->deleteButton()->isVisible());
        }
    }

    // The event rows from the keyboard and for a screen reader: each row, then its delete
    // button, is a Tab stop in the order shown (rows inserted later too), the row named by its
    // event and chosen by Space as by a click; a click focuses neither, and the icons are no stops.
    void eventRowsFromTheKeyboard()
    {
        FocusFrame::install(); // as the program does
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        e.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.page.get()));
        QCOMPARE(e.row(0)->accessibleName(), QStringLiteral("A down"));
        QCOMPARE(e.row(0)->accessibleDescription(), QStringLiteral("delay in milliseconds 10"));
        QCOMPARE(e.row(3)->deleteButton()->accessibleName(), QStringLiteral("Delete B up"));
        QAccessibleInterface *first = QAccessible::queryAccessibleInterface(e.row(0));
        QCOMPARE(first->role(), QAccessible::Button);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("A down"));

        QTRY_VERIFY(e.row(3)->isVisible()); // the first rows are shown from the event loop
        e.select(1);
        QCOMPARE(e.page->selectedEventRow(), e.row(1));
        QWidget *outside = QApplication::focusWidget();
        QVERIFY(outside && !e.row(1)->isAncestorOf(outside) && outside != e.row(1));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(e.row(2), &enter);
        QTest::mouseClick(static_cast<QPushButton *>(e.row(2)->deleteButton()), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), outside);
        QCOMPARE(e.page->eventRows().size(), 2); // the click deleted B; A is left

        QTest::keyClick(e.row(0), Qt::Key_Space);
        QCOMPARE(e.page->selectedEventRow(), e.row(0));
        e.catchKey(67); // C, inserted before A down: its rows are made last, shown first
        e.check("radioButton_InsertBefore");
        e.click("pushButton_InsertMacro");
        QCOMPARE(e.row(0)->getCodeName(), QStringLiteral("C"));
        QCOMPARE(e.page->eventRows().size(), 4);
        QVERIFY(QTest::qWaitFor([&] { return e.row(3)->isVisible(); }, 5000));

        QTRY_VERIFY(e.row(0)->isVisible() && e.row(1)->isVisible());
        e.row(0)->setFocus(Qt::TabFocusReason);
        QList<QWidget *> walked;
        for (int i = 0; i < 8; ++i) {
            walked << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QList<QWidget *> rows;
        for (DCatchKeyAndMouseItem *r : e.page->eventRows())
            rows << r << r->deleteButton();
        QCOMPARE(walked, rows);
        // Shift+Tab comes back over the last delete button and its row (leaving the row hides
        // the button), and Tab from a row goes to its delete button again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.row(3)->deleteButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.row(3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.row(2)->deleteButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.row(2));
        QVERIFY(!e.row(3)->deleteButton()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.row(2)->deleteButton());
        QCOMPARE(FocusFrame::framedWidget(), e.row(2)->deleteButton());
        if (WidgetShots::enabled())
            WidgetShots::save(e.page.get(), QStringLiteral("macro-event-delete-focus"));
    }

    // The event list's own stop leads into its rows, which Tab reaches right after it (made
    // when the macro is shown, they would come last in the dialog): Down, Space and Return go
    // to the chosen row or else the first, Up to the chosen or else the last; on a row Up and
    // Down go to the row above or below, staying at the ends. Space chooses a row, which a
    // screen reader sees selected, and the row chosen before no longer.
    void eventListFromTheKeyboard()
    {
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        e.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.page.get()));
        QTRY_VERIFY(e.row(3)->isVisible()); // the first rows are shown from the event loop
        auto *list = e.find<QWidget>("scrollArea_3");
        QCOMPARE(list->accessibleName(), QStringLiteral("Event List"));
        const auto selected = [&](int i) {
            return QAccessible::queryAccessibleInterface(e.row(i))->state().selected;
        };
        const int onList = -1;
        const auto walk = [&](const char *chosen, std::initializer_list<std::array<int, 3>> steps) {
            for (const std::array<int, 3> &step : steps) {
                QWidget *from = step[0] == onList ? list : static_cast<QWidget *>(e.row(step[0]));
                from->setFocus(Qt::TabFocusReason);
                QTest::keyClick(from, Qt::Key(step[1]));
                QVERIFY(e.page->isVisible());
                QVERIFY2(QApplication::focusWidget() == e.row(step[2]),
                         qPrintable(QStringLiteral("%1: key %2 from %3").arg(chosen).arg(step[1], 0, 16).arg(step[0])));
            }
        };
        walk("none chosen", {{onList, Qt::Key_Tab, 0}, {onList, Qt::Key_Down, 0}, {onList, Qt::Key_Space, 0},
                             {onList, Qt::Key_Return, 0}, {onList, Qt::Key_Up, 3}, {0, Qt::Key_Down, 1},
                             {1, Qt::Key_Up, 0}, {0, Qt::Key_Up, 0}, {3, Qt::Key_Down, 3}});
        QVERIFY(!selected(0));
        QTest::keyClick(e.row(0), Qt::Key_Space);
        QVERIFY(selected(0));
        QTest::keyClick(e.row(2), Qt::Key_Space);
        QCOMPARE(e.page->selectedEventRow(), e.row(2));
        QVERIFY(selected(2) && !selected(0) && !selected(3));
        walk("row 2 chosen", {{onList, Qt::Key_Down, 2}, {onList, Qt::Key_Up, 2}, {onList, Qt::Key_Return, 2}});
    }

    // Shift+Tab mirrors Tab over the event rows: from the control after the list it reaches,
    // upwards, each row's delete button (shown and framed) and then the row; the button of
    // the row left behind hides again; past the first row it leaves the list, and Tab comes back.
    void eventRowsBackwardsFromTheKeyboard()
    {
        FocusFrame::install(); // as the program does
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        e.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.page.get()));
        QTRY_VERIFY(e.row(3)->isVisible()); // the first rows are shown from the event loop
        QList<QWidget *> stops;
        for (DCatchKeyAndMouseItem *r : e.page->eventRows())
            stops << r << r->deleteButton();
        e.row(3)->focusDeleteButton(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!stops.contains(QApplication::focusWidget()));
        for (int i = stops.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), stops.at(i));
            QVERIFY(stops.at(i)->isVisible());
            QTRY_COMPARE(FocusFrame::framedWidget(), stops.at(i));
            if (i % 2 && i + 2 < stops.size())
                QVERIFY(!stops.at(i + 2)->isVisible()); // the delete button of the row below
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!stops.contains(QApplication::focusWidget()));
        QVERIFY(!stops.at(1)->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stops.at(0));
    }

    // The file became unreadable behind the dialog: nothing claims success, nothing is
    // signalled (the bound copy stays), the file stays as it is and the rows show it.
    void unreadableFileBehindTheDialog_data()
    {
        QTest::addColumn<int>("operation");
        const char *names[] = {"insert", "modify", "move", "delete press", "clear", "create", "delete macro"};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void unreadableFileBehindTheDialog()
    {
        QFETCH(int, operation);
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        QTest::qWait(250);
        e.catchKey(65);
        e.select(2);
        {
            QFile file(QFile::decodeName(e.file.path()));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("<macros><not closed");
        }
        const QByteArray before = e.file.bytes();
        e.page->findChild<CbNotice *>()->showNotice("-", QPoint());
        switch (operation) {
        case 0: e.click("pushButton_InsertMacro"); break;
        case 1: e.click("pushButton_ModifyMacro"); break;
        case 2: e.click("pushButton_MoveUp"); break;
        case 3: emit e.row(0)->sigDeleteKeyAndMouseEvent(); break;
        case 4: e.click("pushButton_ClearMacroLst"); break;
        case 5: e.click("pushButton_Add"); break;
        case 6: emit e.page->macroRows().at(0)->sigDeleteMacro("1", "One"); break;
        }
        QVERIFY2(!e.notice().contains("successful"), qPrintable(e.notice()));
        QCOMPARE(e.changed->count(), 0);
        QCOMPARE(e.file.bytes(), before);
        if (operation < 5) {
            QVERIFY(e.page->eventRows().isEmpty());
            QCOMPARE(e.find<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(),
                     QStringLiteral("page_isEmpty"));
        } else {
            QVERIFY(e.page->macroRows().isEmpty());
        }
    }

    void everyChangeNamesTheCurrentMacro()
    {
        Editor e(keyPresses(2));
        QVERIFY(e.ready());
        e.catchKey(65);
        e.select(0);
        e.click("pushButton_InsertMacro");
        e.click("pushButton_ModifyMacro");
        e.click("pushButton_MoveDown");
        emit e.row(5)->sigDeleteKeyAndMouseEvent();
        e.click("pushButton_ClearMacroLst");
        QCOMPARE(e.changed->count(), 5);
        for (const QList<QVariant> &args : *e.changed)
            QCOMPARE(args, QList<QVariant>({"1", "One"}));
    }
};

ZEBLIN_TEST_MAIN(TestMacroEditing)
#include "tst_macroediting.moc"
