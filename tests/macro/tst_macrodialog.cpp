// The macro editor on real macro files in a temporary folder: the list and event rows, the
// row menu, the dialog's form, list loading and closing, export and import.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"
#include "MenuLetters.h"
#include "NotAFile.h"

#include "DDataManager.h"
#include "DFileChooser.h"
#include "QtLinguist.h"
#include "app/hooks/GlobalHooks.h"
#include "../widgets/WidgetShots.h"
#include "app/keyfunction/KeyRecord.h"
#include "macro/DCatchKeyAndMouseItem.h"
#include "macro/DMacroListItem.h"
#include "macro/DMacroPage.h"
#include "macro/MacroExportFile.h"
#include "macro/MacroRecords.h"
#include "macro/macroMenuToolWidget.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "app/widgets/FocusFrame.h"
#include "app/widgets/MenuItemLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

class TestMacroDialog : public QObject
{
    Q_OBJECT
    // What is no regular file: a FIFO nobody writes to, a folder, a device, a link loop and
    // a huge sparse file, chosen for Import like the broken files.
    ZeblinTest::NotAFile m_notAFile;

private slots:
    void initTestCase() { DDataManager::getInstance()->loadTheme(0); }
    void cleanup()
    {
        DFileChooser::setFolderChooser(nullptr);
        DFileChooser::setFileChooser(nullptr);
    }

    // ---- the macro row and its menu

    void listRowPressesAndDoubleClick()
    {
        DMacroListItem row;
        QCOMPARE(row.getMacroIndex(), QStringLiteral("-1"));
        QCOMPARE(row.getMacroName(), QString());
        row.setIndexAndName("4", "Four");
        row.resize(300, 46);
        row.show();
        QSignalSpy clicked(&row, &DMacroListItem::sigMacroItemMouseClicked);
        QTest::mousePress(row.findChild<QLabel *>("label_MacroName"), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), QList<QVariant>({"4", "Four"}));
        QTest::mousePress(row.findChild<QPushButton *>("pushButton_MacroOperate"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // press, release, double-click, release: one click, then edit mode with the name.
        clicked.clear();
        QLabel *label = row.findChild<QLabel *>("label_MacroName");
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease})
            sendMouse(label, t);
        QCOMPARE(clicked.count(), 1);
        auto *stack = row.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_ModifyName"));
        QCOMPARE(row.findChild<QLineEdit *>("lineEdit_MacroName")->text(), QStringLiteral("Four"));
        row.findChild<QPushButton *>("pushButton_Cancel")->click();
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Default"));
    }

    void listRowRename()
    {
        MacroFile file;
        file.add("1", "Old");
        DMacroListItem row;
        row.setXmlPath(file.path());
        row.setIndexAndName("1", "Old");
        QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
        QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
        auto *stack = row.findChild<QStackedWidget *>("stackedWidget");
        auto *edit = row.findChild<QLineEdit *>("lineEdit_MacroName");
        auto *save = row.findChild<QPushButton *>("pushButton_Save");
        stack->setCurrentIndex(1);

        edit->clear();
        save->click();
        QCOMPARE(empty.count(), 1);
        QCOMPARE(stack->currentIndex(), 1);

        // A macro the store does not have: refused, nothing changes.
        row.setIndexAndName("9", "Old");
        edit->setText("New");
        save->click();
        QCOMPARE(success.count(), 0);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(row.findChild<QLabel *>("label_MacroName")->text(), QStringLiteral("Old"));

        row.setIndexAndName("1", "Old");
        edit->setText("  ");
        save->click();
        QCOMPARE(success.count(), 1);
        QCOMPARE(row.getMacroName(), QStringLiteral("  "));
        QCOMPARE(stack->currentIndex(), 0);
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(file.path(), &list);
        QCOMPARE(QString::fromStdString(list.at(0).name), QStringLiteral("  "));
    }

    void menuEntries()
    {
        // Any button's release on a label closes first, then names the entry.
        macroMenuToolWidget menu;
        QStringList log;
        connect(&menu, &macroMenuToolWidget::sigCloseMenuWidow, [&] { log << "close"; });
        connect(&menu, &macroMenuToolWidget::sigMacroExport, [&] { log << "export"; });
        connect(&menu, &macroMenuToolWidget::sigMacroDelete, [&] { log << "delete"; });
        connect(&menu, &macroMenuToolWidget::sigMacroModifyNanme, [&] { log << "rename"; });
        sendMouse(menu.findChild<QLabel *>("label_Export"), QEvent::MouseButtonRelease, Qt::RightButton);
        sendMouse(menu.findChild<QLabel *>("label_Delete"), QEvent::MouseButtonRelease);
        sendMouse(menu.findChild<QLabel *>("label_ModifyNanme"), QEvent::MouseButtonRelease, Qt::MiddleButton);
        QCOMPARE(log, QStringList({"close", "export", "close", "delete", "close", "rename"}));
    }

    void menuPopupFromRow()
    {
        DMacroListItem row;
        row.setIndexAndName("2", "Two");
        row.resize(300, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy deleted(&row, &DMacroListItem::sigDeleteMacro);
        row.findChild<QPushButton *>("pushButton_MacroOperate")->click();
        ArrowWidget *popup = row.currentPopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->size(), QSize(160, 130));
        QCOMPARE(popup->arrowStartX(), 73);
        QLabel *entry = popup->findChild<QLabel *>("label_Delete");
        QVERIFY(entry);
        sendMouse(entry, QEvent::MouseButtonRelease);
        QVERIFY(!popup->isVisible());
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0), QList<QVariant>({"2", "Two"}));
        // Every opening builds a fresh pop-up.
        row.findChild<QPushButton *>("pushButton_MacroOperate")->click();
        QVERIFY(row.currentPopup() != popup);
    }

    void menuFromTheKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys"); // typed one after the other where the focus is, after Space opened the menu
        QTest::addColumn<QString>("focused"); // the widget with the focus afterwards
        QTest::addColumn<QStringList>("log"); // what the menu and the row did
        QTest::addColumn<bool>("open");       // the menu still shown
        const QList<int> none;
        QTest::newRow("opens on the first") << none << "label_Export" << QStringList() << true;
        QTest::newRow("Return on the first") << QList<int>({Qt::Key_Return}) << "pushButton_MacroOperate"
                                             << QStringList({"close", "export"}) << false;
        QTest::newRow("Down, Space") << QList<int>({Qt::Key_Down, Qt::Key_Space}) << "pushButton_MacroOperate"
                                     << QStringList({"close", "delete"}) << false;
        QTest::newRow("Up wraps to the last") << QList<int>({Qt::Key_Up, Qt::Key_Enter}) << "lineEdit_MacroName"
                                              << QStringList({"close", "rename"}) << false;
        QTest::newRow("Down wraps to the first") << QList<int>({Qt::Key_End, Qt::Key_Down}) << "label_Export" << QStringList() << true;
        QTest::newRow("End, Home") << QList<int>({Qt::Key_End, Qt::Key_Home}) << "label_Export" << QStringList() << true;
        QTest::newRow("underlined letter") << QList<int>({Qt::Key_D}) << "pushButton_MacroOperate"
                                           << QStringList({"close", "delete"}) << false;
        QTest::newRow("letter with Alt") << QList<int>({int(Qt::AltModifier) | Qt::Key_M}) << "lineEdit_MacroName"
                                         << QStringList({"close", "rename"}) << false;
        QTest::newRow("a letter of none") << QList<int>({Qt::Key_Z}) << "label_Export" << QStringList() << true;
        QTest::newRow("Escape") << QList<int>({Qt::Key_Down, Qt::Key_Escape}) << "pushButton_MacroOperate" << QStringList()
                                << false;
    }
    // The row's menu from the keyboard: Space on the row's menu button opens it with the focus
    // on its first entry; the arrows go from entry to entry, Return, Enter, Space and an
    // underlined letter choose (the menu is closed first); Escape or a choice gives the focus
    // back to the button, and a rename to the name field. Screen readers meet menu items.
    void menuFromTheKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(QStringList, log);
        QFETCH(bool, open);
        DMacroListItem row;
        row.setIndexAndName("2", "Two");
        row.resize(300, 46);
        row.show();
        row.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&row));
        QStringList got;
        connect(&row, &DMacroListItem::sigExportMacroChildList, [&] { got << "export"; });
        connect(&row, &DMacroListItem::sigDeleteMacro, [&] { got << "delete"; });
        auto *button = row.findChild<QPushButton *>("pushButton_MacroOperate");
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QPointer<ArrowWidget> popup = row.currentPopup();
        QVERIFY(popup && popup->isVisible());
        auto *menu = popup->findChild<macroMenuToolWidget *>();
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, [&] { got << "close"; });
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, [&] { got << "rename"; });
        // Where the keys go: the pop-up's focus while it is shown (this platform does not
        // activate a pop-up window; under X it is the active window), else the application's.
        const auto focus = [&]() -> QWidget * {
            return popup && popup->isVisible() ? popup->focusWidget() : QApplication::focusWidget();
        };
        QVERIFY(focus());
        QCOMPARE(focus()->objectName(), QStringLiteral("label_Export"));

        ZeblinTest::checkMenuItems(*menu, {"Export", "Delete", "Modify Name"}, {"E", "D", "M"});
        if (QTest::currentTestFailed())
            return;

        for (int key : keys)
            QTest::keyClick(focus(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QTRY_COMPARE(focus() ? focus()->objectName() : QString(), focused);
        QCOMPARE(got, log);
        QCOMPARE(bool(popup && popup->isVisible()), open);
        if (focused == QLatin1String("lineEdit_MacroName")) {
            // The name stands selected; leaving the form gives the focus to the menu button.
            auto *edit = row.findChild<QLineEdit *>("lineEdit_MacroName");
            QCOMPARE(edit->selectedText(), QStringLiteral("Two"));
            auto *cancel = row.findChild<QPushButton *>("pushButton_Cancel");
            cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cancel, Qt::Key_Space);
            QCOMPARE(QApplication::focusWidget(), button);
            QCOMPARE(row.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("page_Default"));
        }
    }

    void menuLettersInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = QtLinguist::Zh_SM; language <= QtLinguist::Czech; ++language)
            QTest::newRow(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)) << language;
    }
    // In every language each entry of the row's menu that has a letter has its own, a letter
    // of its text, and typing it chooses that entry; in the languages written with letters
    // every entry has one.
    void menuLettersInEveryLanguage()
    {
        QFETCH(int, language);
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
        macroMenuToolWidget menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        int chosen = 0;
        connect(&menu, &macroMenuToolWidget::sigCloseMenuWidow, [&] { ++chosen; });
        ZeblinTest::checkMenuLetters(menu, language, [&] { menu.focusFirstItem(); }, [&] {
            const bool once = chosen == 1;
            chosen = 0;
            return once;
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(menu.accessibleName(), QCoreApplication::translate("QObject", "Macro menu"));
        if (language != QtLinguist::English)
            QVERIFY(menu.accessibleName() != QLatin1String("Macro menu"));
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty())
            menu.grab().save(QStringLiteral("%1/macro-menu-letters_%2.png").arg(dir, QTest::currentDataTag()));
    }

    // In the languages of the longest item texts every item of the row's menu shows its whole
    // text, and the box's arrow still points at the button's middle.
    void menuItemsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Spanish") << int(QtLinguist::Spanish);
        QTest::newRow("Russian") << int(QtLinguist::Russian);
        QTest::newRow("Ukrainian") << int(QtLinguist::Ukrainian);
    }
    void menuItemsWhole()
    {
        QFETCH(int, language);
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
        DMacroListItem row;
        row.setIndexAndName("2", "Two");
        row.resize(300, 46);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        auto *button = row.findChild<QPushButton *>("pushButton_MacroOperate");
        button->click();
        ArrowWidget *popup = row.currentPopup();
        QVERIFY(popup && popup->isVisible());
        for (QLabel *item : popup->findChildren<QLabel *>())
            QVERIFY2(item->width() >= item->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(item->text()).arg(item->width()).arg(item->sizeHint().width())));
        const int tip = popup->mapToGlobal(QPoint(popup->arrowStartX() + 7, 0)).x();
        QVERIFY(qAbs(tip - button->mapToGlobal(QPoint(button->width() / 2, 0)).x()) <= 1);
    }

    void deleteFromTheMenuMovesTheFocus_data()
    {
        QTest::addColumn<QStringList>("macros");
        QTest::addColumn<int>("deleted"); // the row whose menu deletes it
        QTest::addColumn<QString>("focused"); // the macro whose menu button has the focus after, or "create"
        QTest::newRow("first (the current one)") << QStringList({"One", "Two", "Three"}) << 0 << "Two";
        QTest::newRow("middle") << QStringList({"One", "Two", "Three"}) << 1 << "Three";
        QTest::newRow("last") << QStringList({"One", "Two", "Three"}) << 2 << "Two";
        QTest::newRow("the only one") << QStringList({"One"}) << 0 << "create";
    }
    // A macro deleted from its row's menu by the keyboard hands the focus to the row that took
    // its place (or the one above, or the create button when none is left), framed and the
    // one a screen reader finds focused; Tab goes on from there.
    void deleteFromTheMenuMovesTheFocus()
    {
        QFETCH(QStringList, macros);
        QFETCH(int, deleted);
        QFETCH(QString, focused);
        FocusFrame::install(); // as the program does
        MacroFile file;
        for (int i = 0; i < macros.size(); ++i)
            file.add(QByteArray::number(i + 1), macros.at(i));
        auto page = openDialog(file);
        QVERIFY(loaded(page, macros.size()));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));

        DMacroListItem *row = page->macroRows().at(deleted);
        QWidget *button = row->menuButton();
        QTRY_VERIFY(button->isVisible()); // the first rows are shown from the event loop
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QPointer<ArrowWidget> popup = row->currentPopup();
        QVERIFY(popup && popup->isVisible() && popup->focusWidget());
        QTest::keyClick(popup->focusWidget(), Qt::Key_D);
        QCOMPARE(page->macroRows().size(), macros.size() - 1);
        QCOMPARE(noticeText(page.get()), QStringLiteral("Delete macro successful"));

        QWidget *expected = page->findChild<QWidget *>("pushButton_Add");
        for (DMacroListItem *other : page->macroRows())
            if (other->getMacroName() == focused)
                expected = other->menuButton();
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        QCOMPARE(FocusFrame::framedWidget(), expected);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(page.get());
        QVERIFY(window && window->focusChild());
        QCOMPARE(window->focusChild()->object(), expected);

        // Tab and Shift+Tab lead back to it: the focus sits in the dialog's chain.
        QTest::keyClick(expected, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget() != expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    // The macro list from the keyboard: Tab goes from the list's own stop ("Macro Group")
    // through its rows, each then its menu button, top to bottom (a row added later too),
    // before any other control; Return on that stop goes to the current macro and leaves the
    // dialog open.
    void macroRowsFollowTheirListInTheTabOrder()
    {
        FocusFrame::install(); // as the program does
        MacroFile file;
        file.add("1", "One");
        file.add("2", "Two");
        auto page = openDialog(file);
        QVERIFY(loaded(page, 2));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->findChild<QPushButton *>("pushButton_Add")->click();
        QVERIFY(loaded(page, 3));
        const QList<DMacroListItem *> rows = page->macroRows();
        QTRY_VERIFY(rows.last()->isVisible()); // the first rows are shown from the event loop
        auto *list = page->findChild<QScrollArea *>("scrollArea_2");
        QCOMPARE(list->accessibleName(), QStringLiteral("Macro Group"));

        list->setFocus(Qt::TabFocusReason);
        QList<QWidget *> walked;
        for (int i = 0; i < 2 * rows.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        QList<QWidget *> expected;
        for (DMacroListItem *row : rows)
            expected << row << row->menuButton();
        QCOMPARE(walked, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!list->isAncestorOf(QApplication::focusWidget()));

        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QVERIFY(page->isVisible());
            QCOMPARE(QApplication::focusWidget(), rows.first()); // the current macro
        }
    }

    // ---- the event row

    void eventRowNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left") << "mouse" << "Left Click" << "Left Click";
        QTest::newRow("right") << "mouse" << "Right Click" << "Right Click";
        QTest::newRow("center") << "mouse" << "Center Click" << "Center Click";
        QTest::newRow("left and right") << "mouse" << "Right+Left" << "Left Click";
        QTest::newRow("no button") << "mouse" << "Wheel" << "";
        QTest::newRow("key with Left") << "key" << "Left Shift" << "Left Shift";
    }
    void eventRowNames()
    {
        QFETCH(QString, type);
        QFETCH(QString, codeName);
        QFETCH(QString, shown);
        DCatchKeyAndMouseItem row("3");
        row.setEventInfo(0, type, 513, codeName, "down");
        QCOMPARE(row.findChild<QLabel *>("label_CatchEventExplain")->text(), shown);
        QCOMPARE(row.getCodeName(), codeName);
    }

    void eventRowValuesAndHover()
    {
        DCatchKeyAndMouseItem row("7");
        QCOMPARE(row.getDelay(), QString());
        row.setEventInfo(0, "key", 4, "A", "down");
        auto *status = row.findChild<QPushButton *>("pushButton_EventStatus");
        const QString downIcon = status->styleSheet();
        QVERIFY(downIcon.contains("keyDownSel.png"));
        row.setEventInfo(0, "key", 4, "A", "press");
        QCOMPARE(status->styleSheet(), downIcon); // an unknown direction keeps the icon
        QVERIFY(row.findChild<QPushButton *>("pushButton_EventSelect")->styleSheet().contains("keyboardSel.png"));
        row.setEventInfo(0, "delay", 4, "A", "up");
        QVERIFY(row.findChild<QPushButton *>("pushButton_EventSelect")->styleSheet().contains("timeSel.png"));
        QCOMPARE(status->styleSheet(), downIcon);
        row.setEventInfo(5, "mouse", 514, "Left Click", "up");
        QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), QStringLiteral("5 MS"));
        row.setDelayTime(250);
        QCOMPARE(row.findChild<QLabel *>("label_DelayTime")->text(), QStringLiteral("250 MS"));
        QCOMPARE(QStringList({row.getMark(), row.getDelay(), row.getType(), row.getKeyCode(), row.getOperateExplain()}),
                 QStringList({"7", "250", "mouse", "514", "up"}));

        row.resize(300, 46);
        row.show();
        auto *remove = row.findChild<QPushButton *>("pushButton_Delete");
        QVERIFY(!remove->isVisible());
        QSignalSpy enter(&row, &DCatchKeyAndMouseItem::sigMouseEnter);
        QSignalSpy leave(&row, &DCatchKeyAndMouseItem::sigMouseLeave);
        QEvent in(QEvent::Enter), out(QEvent::Leave);
        QApplication::sendEvent(&row, &in);
        QVERIFY(remove->isVisible());
        QCOMPARE(enter.at(0), QList<QVariant>({"7", "up"}));
        QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        QSignalSpy deleteAsked(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(deleteAsked.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(row.findChild<QLabel *>("label_DelayTime"), Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), QList<QVariant>({"250", "mouse", "514", "Left Click", "up"}));
        QApplication::sendEvent(&row, &out);
        QVERIFY(!remove->isVisible());
        QCOMPARE(leave.at(0), QList<QVariant>({"7", "up"}));
    }

    // ---- the dialog

    void formAfterConstruction()
    {
        MacroFile file;
        DMacroPage page;
        QCOMPARE(page.size(), QSize(1050, 690));
        QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(page.testAttribute(Qt::WA_DeleteOnClose));
        page.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Key"));
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget_Property")->currentIndex(), 0);
        QVERIFY(page.findChild<QRadioButton *>("radioButton_Delay")->isHidden());
        QVERIFY(!page.findChild<QPushButton *>("pushButton_2")->isEnabled());
        QCOMPARE(page.findChild<QLabel *>("label")->text(), QStringLiteral("Start record"));
        QCOMPARE(page.findChild<QLabel *>("label_14")->text(), QStringLiteral("Record is empty"));
        QCOMPARE(page.findChild<QLabel *>("label_TotalTime")->text(), QStringLiteral("0 MS"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_EnterKey")->maxLength(), 128);
        QCOMPARE(page.findChild<QPushButton *>("pushButton_Add")->toolTip(), QStringLiteral("Create"));
        QVERIFY(page.findChild<QPushButton *>("pushButton_Import")->text().isEmpty());
        for (const char *name : {"radioButton_RecordDelay", "radioButton_InsertAfter", "radioButton_Key",
                                 "radioButton_MouseLeft", "radioButton_KeyboardEvent"})
            QVERIFY2(page.findChild<QRadioButton *>(name)->isChecked(), name);
        for (const char *name : {"radioButton_1left", "radioButton_2center", "radioButton_3right"})
            QVERIFY2(!page.findChild<QRadioButton *>(name)->isChecked(), name);
        // The delay choice is one of three across two frames.
        page.findChild<QRadioButton *>("radioButton_DefaultDelay")->click();
        QVERIFY(!page.findChild<QRadioButton *>("radioButton_RecordDelay")->isChecked());
        // Delay fields take 0..65535 only.
        auto *delay = page.findChild<QLineEdit *>("lineEdit_DelayNum");
        QTest::keyClicks(delay, "70000");
        QVERIFY(!delay->hasAcceptableInput());
        delay->setText("65535");
        QVERIFY(delay->hasAcceptableInput());

        page.show();
        QCOMPARE(page.findChild<QWidget *>("frame_Left")->maximumWidth(), 315);
        QCOMPARE(page.findChild<QWidget *>("frame_Center")->maximumWidth(), 420);
        QCOMPARE(page.findChild<QWidget *>("frame_Right")->maximumWidth(), 315);
    }

    void loadsFirstMacroInStoreOrder()
    {
        MacroFile file;
        file.add("10", "Ten", events({{"0", "0", "mouse", "516", "Right Click", "down"},
                                       {"0", "40", "mouse", "517", "Right Click", "up"},
                                       {"1", "5", "key", "-1", "", "down"}}));
        file.add("2", "Two", kPressA);
        DMacroPage *raw = new DMacroPage;
        raw->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<DMacroPage> page(raw);
        page->setXmlPath(file.path());
        page->show();
        QVERIFY(page->macroRows().isEmpty()); // nothing before the timer
        QTRY_COMPARE(page->macroRows().size(), 2);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("10"));
        QCOMPARE(page->macroRows().at(0)->getMacroName(), QStringLiteral("Ten"));
        QCOMPARE(page->eventRows().size(), 3);
        QCOMPARE(page->eventRows().at(1)->getDelay(), QStringLiteral("40"));
        QCOMPARE(page->pressCount(), 2);
        QCOMPARE(page->findChild<QLabel *>("label_TotalTime")->text(), QStringLiteral("45 MS"));
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
                 QStringLiteral("page_catchList"));
        QCOMPARE(page->nextMark(), 2);
        // Rows sit before the trailing spacer of each list.
        auto *macroLayout = page->findChild<QVBoxLayout *>("verticalLayout_17");
        auto *eventLayout = page->findChild<QVBoxLayout *>("verticalLayout_20");
        QCOMPARE(macroLayout->count(), 3);
        QVERIFY(macroLayout->itemAt(2)->spacerItem());
        QCOMPARE(eventLayout->count(), 4);
        QVERIFY(eventLayout->itemAt(3)->spacerItem());

        // Clicking the second row selects it and shows its events; the old rows go later.
        QPointer<DCatchKeyAndMouseItem> old = page->eventRows().at(0);
        QTest::mousePress(page->macroRows().at(1), Qt::LeftButton);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("2"));
        QCOMPARE(page->eventRows().size(), 2);
        QCOMPARE(eventLayout->count(), 3);
        QTRY_VERIFY(old.isNull());

        // Reloading keeps exactly one spacer and makes the first macro current again.
        page->onLoadMacroList();
        QCOMPARE(macroLayout->count(), 3);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("10"));

        if (WidgetShots::enabled()) {
            page->findChild<QScrollArea *>("scrollArea_3")->setFocus();
            QTest::qWait(300); // the list's scroll-bar look arrives 200 ms after construction
            WidgetShots::save(page.get(), QStringLiteral("macro-dialog"));
        }
    }

    void emptyFileShowsEmptyNotice()
    {
        MacroFile file;
        auto page = openDialog(file);
        QTRY_COMPARE(page->findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
                     QStringLiteral("page_isEmpty"));
        QVERIFY(page->macroRows().isEmpty());
        QCOMPARE(page->currentMacroIndex(), QString());
        if (WidgetShots::enabled())
            WidgetShots::save(page.get(), QStringLiteral("macro-dialog-empty"));
    }

    // A toast shown while "Record is empty" stands in the middle of the dialog leaves that
    // text readable: it sits above or below it, over no control, inside the dialog.
    void noticeLeavesTheEmptyRecordReadable_data()
    {
        QTest::addColumn<bool>("withMacro");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no macro") << false << "Please select a macro first";
        QTest::newRow("record cleared") << true << "Clear record macro successful";
    }
    void noticeLeavesTheEmptyRecordReadable()
    {
        QFETCH(bool, withMacro);
        QFETCH(QString, notice);
        MacroFile file;
        if (withMacro)
            file.add("1", "One", kPressA);
        auto page = openDialog(file);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(loaded(page, withMacro ? 1 : 0));
        QTRY_COMPARE(page->findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
                     QString(withMacro ? "page_catchList" : "page_isEmpty"));
        page->findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
        QCOMPARE(noticeText(page.get()), notice);
        auto *toast = page->findChild<CbNotice *>();
        auto *empty = page->findChild<QLabel *>("label_14");
        QVERIFY(toast->isVisible() && empty->isVisible());
        const QRect label(empty->mapTo(page.get(), QPoint(0, 0)), empty->size());
        QVERIFY2(!toast->geometry().intersects(label),
                 qPrintable(QStringLiteral("toast %1,%2 %3x%4 over the label at %5,%6 %7x%8")
                                .arg(toast->x()).arg(toast->y()).arg(toast->width()).arg(toast->height())
                                .arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height())));
        QVERIFY(page->rect().contains(toast->geometry()));
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (button->isVisible())
                QVERIFY2(!toast->geometry().intersects(QRect(button->mapTo(page.get(), QPoint(0, 0)), button->size())),
                         qPrintable(button->objectName()));
        }
        if (WidgetShots::enabled())
            WidgetShots::save(page.get(), QStringLiteral("macro-dialog-empty-notice-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    }

    void escapeClosesAndReleasesTheHook()
    {
        MacroFile file;
        file.add("1", "One", kPressA);
        auto *page = new DMacroPage;
        page->setXmlPath(file.path());
        page->show();
        QTRY_COMPARE(page->eventRows().size(), 2);
        QPointer<DMacroPage> guard(page);
        QSignalSpy hook(GlobalHooks::instance(), &GlobalHooks::macroRecordingRequested);
        QSignalSpy closed(page, &DMacroPage::sigMacroPageClose);
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(hook.count(), 1);
        QCOMPARE(hook.at(0).at(0).toBool(), false);
        QTRY_VERIFY(guard.isNull());
    }

    // ---- export and import

    void exportAsDocumented()
    {
        MacroFile file;
        file.add("3", "Macro3", kPressA);
        auto page = openDialog(file);
        QVERIFY(loaded(page, 1));
        QTemporaryDir out;
        QString title;
        DFileChooser::setFolderChooser([&](QWidget *, const QString &t, const QString &) {
            title = t;
            return out.path();
        });
        page->onExportMacroChildList("3", "Macro3");
        QCOMPARE(title, QStringLiteral("Save directory"));
        QCOMPARE(noticeText(page.get()), QStringLiteral("Export macro successful"));

        const QByteArray doc = readAll(qEnvironmentVariable("ZEBLIN_SOURCE_DIR") + "/docs/store-format.md");
        const int section = doc.indexOf("## Macro export file");
        const int start = doc.indexOf("```xml\n", section) + 7;
        const QByteArray example = doc.mid(start, doc.indexOf("```", start) - start);
        QVERIFY(example.startsWith("<?xml"));
        QCOMPARE(readAll(out.filePath("Macro3.xml")), example);

        // Exporting again replaces the file; no folder chosen: a notice and no file.
        page->onExportMacroChildList("3", "Macro3");
        QCOMPARE(readAll(out.filePath("Macro3.xml")), example);
        DFileChooser::setFolderChooser([](QWidget *, const QString &, const QString &) { return QString(); });
        page->onExportMacroChildList("3", "Macro3");
        QCOMPARE(noticeText(page.get()), QStringLiteral("Please select save directory first"));
    }

    void exportNamesStayInTheFolder()
    {
        MacroFile file;
        file.add("3", "Macro3", kPressA);
        auto page = openDialog(file);
        QVERIFY(loaded(page, 1));
        QTemporaryDir root;
        QDir(root.path()).mkpath("chosen");
        const QString chosen = root.filePath("chosen");
        DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &) { return chosen; });
        page->onExportMacroChildList("3", "../x");
        QCOMPARE(noticeText(page.get()), QStringLiteral("Export macro successful"));
        QVERIFY(!QFile::exists(root.filePath("x.xml")));
        QVERIFY(QFile::exists(chosen + "/.._x.xml"));
        page->onExportMacroChildList("3", "..");
        QVERIFY(QFile::exists(chosen + "/Macro3.xml"));

        // A folder in the file's place: the export fails and says so (works as root too).
        QDir(chosen).mkpath("Blocked.xml");
        page->onExportMacroChildList("3", "Blocked");
        QCOMPARE(noticeText(page.get()), QStringLiteral("Export macro failed"));
    }

    // Names of 252 to 255 bytes (a file name holds 255) export under a shortened file name,
    // cut at a character boundary, and keep their whole name inside the file; an imported
    // file whose name holds line breaks gives a one-line macro name.
    void longAndMultiLineNames()
    {
        MacroFile file;
        file.add("3", "Macro3", kPressA);
        auto page = openDialog(file);
        QVERIFY(loaded(page, 1));
        QTemporaryDir out;
        DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &) { return out.path(); });
        const QString euro = QStringLiteral("\u20ac"); // three bytes
        struct Case { QString name; QString fileBase; };
        const Case cases[] = {
            {QString(252, 'a'), QString(251, 'a')},
            {QString(255, 'b'), QString(251, 'b')},
            {QString(249, 'c') + euro, QString(249, 'c')},
            {QString(250, 'd') + QStringLiteral("\U0001F600"), QString(250, 'd')},
            {QString(251, 'e'), QString(251, 'e')},
        };
        for (const Case &c : cases) {
            page->onExportMacroChildList("3", c.name);
            QCOMPARE(noticeText(page.get()), QStringLiteral("Export macro successful"));
            const QString exported = out.filePath(c.fileBase + ".xml");
            QVERIFY2(QFile::exists(exported), qPrintable(c.name));
            QVERIFY(readAll(exported).contains("name=\"" + c.name.toUtf8() + "\""));
            QFile::remove(exported);
        }

        const QString broken = out.filePath(QStringLiteral("two\nlines\r\nand\rmore.xml"));
        page->onExportMacroChildList("3", "Macro3");
        QVERIFY(QFile::rename(out.filePath("Macro3.xml"), broken));
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return broken; });
        page->on_pushButton_Import_clicked();
        QCOMPARE(noticeText(page.get()), QStringLiteral("Import macro successful"));
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(file.path(), &list);
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(list[1].name), QStringLiteral("two lines and more"));
    }

    void importRoundTripAndNames()
    {
        MacroFile file;
        file.add("2", "Two", events({{"4", "3", "key", "51", "Ö;", "down"}, {"4", "9", "key", "51", "Ö;", "up"}}));
        auto page = openDialog(file);
        QVERIFY(loaded(page, 1));
        QTemporaryDir out;
        DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &) { return out.path(); });
        page->onExportMacroChildList("2", QStringLiteral("Makro \u00c4\u20ac"));
        const QString exported = out.filePath(QStringLiteral("Makro \u00c4\u20ac.xml"));
        QVERIFY(QFile::exists(exported));
        QFile::copy(exported, out.filePath("my.macro.xml"));
        QFile::copy(exported, out.filePath(".xml"));

        QString title, filter;
        QString chosen = exported;
        DFileChooser::setFileChooser([&](QWidget *, const QString &t, const QString &, const QString &f) {
            title = t;
            filter = f;
            return chosen;
        });
        page->on_pushButton_Import_clicked();
        QCOMPARE(title, QStringLiteral("Open macro file"));
        QCOMPARE(filter, QStringLiteral("Macro files(*.xml)"));
        QCOMPARE(noticeText(page.get()), QStringLiteral("Import macro successful"));
        chosen = out.filePath("my.macro.xml");
        page->on_pushButton_Import_clicked();
        chosen = out.filePath(".xml");
        page->on_pushButton_Import_clicked();

        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(file.path(), &list);
        QStringList seen;
        for (const IndexNamePair &p : list)
            seen << QString::fromStdString(p.index) + ":" + QString::fromStdString(p.name);
        QCOMPARE(seen, QStringList({"2:Two", QStringLiteral("3:Makro \u00c4\u20ac"), "4:my", "5:Macro5"}));
        std::vector<MacroEventItem> imported;
        QVERIFY(CZeblinXML_SelectAllKeyOrMouseEvent(file.path(), "3", &imported));
        QCOMPARE(imported.size(), std::size_t(2));
        QCOMPARE(QString::fromUtf8(KeyRecord::text(imported[0].codeName)), QStringLiteral("Ö;"));
        QCOMPARE(KeyRecord::text(imported[1].delay), QByteArray("9"));
        QCOMPARE(KeyRecord::text(imported[1].mark), QByteArray("1"));
        // The list was rebuilt: four rows, the first macro current.
        QCOMPARE(page->macroRows().size(), 4);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("2"));
    }

    // An unreadable macro file (cut short, or garbage) is no dead end: at the dialog's opening,
    // or at an import when it broke behind the open dialog, it is kept beside byte for byte
    // under the name the toast gives, and the import goes into a new file.
    void unreadableMacroFileThenImport_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<bool>("behindTheDialog");
        const QByteArray cut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\">\n  <macro ind";
        QTest::newRow("cut at opening") << cut << false;
        QTest::newRow("garbage at opening") << QByteArray("\x00\x13garbage\xff", 11) << false;
        QTest::newRow("cut behind the dialog") << cut << true;
    }
    void unreadableMacroFileThenImport()
    {
        QFETCH(QByteArray, damage);
        QFETCH(bool, behindTheDialog);
        MacroFile file;
        file.add("2", "Two", kPressA);
        const QString path = QFile::decodeName(file.path());
        auto breakFile = [&] {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(damage), qint64(damage.size()));
        };
        if (!behindTheDialog)
            breakFile();
        auto keptFiles = [&] { return QDir(file.folder()).entryList({"appMacro.xml.unreadable-*"}, QDir::Files); };
        const QString keptText = QStringLiteral("The macro file could not be read, it was kept as %1");
        auto page = openDialog(file);
        if (behindTheDialog) {
            QVERIFY(loaded(page, 1));
            breakFile();
        }
        if (!behindTheDialog) {
            QTRY_COMPARE(keptFiles().size(), 1);
            QCOMPARE(noticeText(page.get()),
                     keptText.arg(QDir::toNativeSeparators(QDir(file.folder()).filePath(keptFiles().first()))));
        } else {
            QVERIFY(keptFiles().isEmpty());
        }

        QTemporaryDir out;
        const QString valid = out.filePath("Imported.xml");
        {
            QFile f(valid);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(MacroExportFile::write("7", "Imported", kPressA));
        }
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return valid; });
        page->on_pushButton_Import_clicked();
        QCOMPARE(keptFiles().size(), 1);
        const QString keptPath = QDir(file.folder()).filePath(keptFiles().first());
        QCOMPARE(readAll(keptPath), damage);
        const QString success = QStringLiteral("Import macro successful");
        QCOMPARE(noticeText(page.get()),
                 behindTheDialog ? keptText.arg(QDir::toNativeSeparators(keptPath)) + "\n" + success : success);
        std::vector<IndexNamePair> list;
        QVERIFY(CZeblinXML_SelectMacroAllNodes(file.path(), &list));
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(list[0].name), QStringLiteral("Imported"));
        QCOMPARE(page->macroRows().size(), 1);
        // Imported again: the file is readable now, nothing more is kept aside.
        page->on_pushButton_Import_clicked();
        QCOMPARE(noticeText(page.get()), success);
        QCOMPARE(keptFiles().size(), 1);
    }

    void importRefusalLeavesTheFileAlone_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"not-well-formed.xml", "dtd.xml", "type-unknown.xml", "keycode-unknown.xml",
                                 "mouse-code-direction.xml", "delay-negative.xml", "too-many-presses.xml", "missing.xml"})
            QTest::newRow(name) << QStringLiteral(ZEBLIN_MACRO_IMPORT_DIR "/") + QString::fromLatin1(name);
        // Refused at once, without waiting for a writer on the FIFO.
        for (const QString &kind : ZeblinTest::NotAFile::kinds())
            QTest::newRow(qPrintable(kind)) << m_notAFile.path(kind);
    }
    void importRefusalLeavesTheFileAlone()
    {
        QFETCH(QString, file);
        MacroFile macros;
        macros.add("1", "One", kPressA);
        auto page = openDialog(macros);
        QVERIFY(loaded(page, 1));
        const QByteArray before = macros.bytes();
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return file; });
        page->on_pushButton_Import_clicked();
        QCOMPARE(noticeText(page.get()), QStringLiteral("Import macro failed"));
        QCOMPARE(macros.bytes(), before);
        QCOMPARE(page->macroRows().size(), 1);
    }
};

ZEBLIN_TEST_MAIN(TestMacroDialog)
#include "tst_macrodialog.moc"
