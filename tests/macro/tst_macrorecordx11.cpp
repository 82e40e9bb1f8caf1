// Recording on a real X display: keys typed through XTest reach the macro editor through
// the key-assignment page's hooks; the record button's own clicks stay out and Escape is
// recorded, not taken by the dialog. The key field "Operate" takes a key only once armed (a
// click, Space or Return): unarmed, Tab moves on and Escape closes the dialog; armed, Tab,
// Escape and Alt+F4 are what it names.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"

#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "app/hooks/WindowsHookInterface.h"

#include <QAccessible>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "../hooks/XTestInjector.h" // last: Xlib's macros

class TestMacroRecordX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        QVERIFY(m_in.isValid());
        DDataManager *data = DDataManager::getInstance();
        data->loadTheme(0);
    }

    void typedKeysAreRecorded()
    {
        DCustomKeysPage host;
        MacroFile file;
        QPointer<DMacroPage> page = openOneMacro(file);
        QVERIFY(page);
        QTRY_COMPARE(page->macroRows().size(), 1);

        QFrame *record = page->findChild<QFrame *>("frame_Record");
        const QPoint button = record->mapToGlobal(record->rect().center());
        m_in.moveTo(button.x(), button.y());
        QTRY_VERIFY(record->underMouse());
        m_in.click(1);
        QTRY_VERIFY(page->isRecording());

        for (KeySym sym : {KeySym(XK_a), KeySym(XK_Escape), KeySym(XK_b)})
            m_in.tap(m_in.keycode(sym));
        QTRY_COMPARE(page->eventRows().size(), 6);
        QVERIFY(page->isVisible());

        m_in.click(1);
        QTRY_VERIFY(!page->isRecording());
        QStringList codes;
        for (const QString &line : storedEvents(file, "1"))
            codes << line.section(' ', 2, 3) + ' ' + line.section(' ', -1);
        QCOMPARE(codes, QStringList({"key 4 down", "key 4 up", "key 41 down", "key 41 up", "key 5 down", "key 5 up"}));

        page->findChild<QPushButton *>("pushButton_Close")->click();
        QTRY_VERIFY(page.isNull());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
    }

    // From the keyboard: Return on the focused record button starts the recording and its next
    // press stops it without being recorded, while Space, another key, is recorded; a screen
    // reader's press on the button (named by its label) starts and stops it as well; the rows
    // recorded are the rows kept.
    void recordButtonFromTheKeyboard()
    {
        DCustomKeysPage host;
        MacroFile file;
        QPointer<DMacroPage> page = openOneMacro(file);
        QVERIFY(page);
        QTRY_VERIFY(page->isActiveWindow());
        auto *record = page->findChild<QFrame *>("frame_Record");
        record->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(record->hasFocus());
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(record);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Start record"));

        m_in.tap(m_in.keycode(XK_Return));
        QTRY_VERIFY(page->isRecording());
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Stop record"));
        for (KeySym sym : {KeySym(XK_space), KeySym(XK_a)})
            m_in.tap(m_in.keycode(sym));
        QTRY_COMPARE(page->eventRows().size(), 4);
        const QList<DCatchKeyAndMouseItem *> recorded = page->eventRows();
        m_in.tap(m_in.keycode(XK_Return));
        QTRY_VERIFY(!page->isRecording());
        // Saved, the rows stay as they were recorded: a screen reader hears none go and come again.
        QCOMPARE(page->eventRows(), recorded);
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(record->hasFocus());
        QStringList codes;
        for (const QString &line : storedEvents(file, "1"))
            codes << line.section(' ', 3, 3) + ' ' + line.section(' ', -1);
        QCOMPARE(codes, QStringList({"44 down", "44 up", "4 down", "4 up"}));

        QVERIFY(button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(page->isRecording());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!page->isRecording());
        QCOMPARE(storedEvents(file, "1").size(), 4);

        page->findChild<QPushButton *>("pushButton_Close")->click();
        QTRY_VERIFY(page.isNull());
    }

    void operateFieldIsNoTrap()
    {
        DCustomKeysPage host;
        MacroFile file;
        file.add("1", "Macro1");
        DMacroPage *page = openPage(file);
        QVERIFY(page);
        QPointer<DMacroPage> guard(page);
        QTRY_VERIFY(page->isActiveWindow());
        auto *field = page->findChild<QLineEdit *>("lineEdit_EnterKey");
        QVERIFY(field && field->isVisible());
        const int tab = m_in.keycode(XK_Tab), escape = m_in.keycode(XK_Escape), ret = m_in.keycode(XK_Return);
        const int alt = m_in.keycode(XK_Alt_L), f4 = m_in.keycode(XK_F4), shift = m_in.keycode(XK_Shift_L);

        // unarmed: Tab and Shift+Tab move on, nothing is caught
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        m_in.tap(tab);
        QTRY_VERIFY(!field->hasFocus());
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        m_in.key(shift, true);
        m_in.tap(tab);
        m_in.key(shift, false);
        QTRY_VERIFY(!field->hasFocus());
        QVERIFY(field->text().isEmpty());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());

        // armed by a click: Tab is the key; armed by Return: Escape; Alt+F4 names Alt and closes nothing
        const QPoint at = field->mapToGlobal(field->rect().center());
        m_in.moveTo(at.x(), at.y());
        m_in.click(1);
        QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
        m_in.tap(tab);
        QTRY_COMPARE(field->text(), QStringLiteral("Tab"));
        QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(field->hasFocus());
        m_in.tap(ret);
        QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
        m_in.tap(escape);
        QTRY_COMPARE(field->text(), QStringLiteral("Esc"));
        QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(page->isVisible());
        m_in.tap(ret);
        QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
        m_in.key(alt, true, 2);
        m_in.tap(f4);
        m_in.key(alt, false);
        QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QCOMPARE(field->text(), QStringLiteral("Alt"));
        QVERIFY(page->isVisible());

        // unarmed again, Escape closes the dialog
        QVERIFY(field->hasFocus());
        m_in.tap(escape);
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        delete guard.data();
    }

private:
    // The editor of the file's macros, shown and active (it deletes itself when closed).
    static DMacroPage *openPage(const MacroFile &file)
    {
        auto *page = new DMacroPage;
        page->setXmlPath(file.path());
        page->move(100, 100);
        page->show();
        page->activateWindow();
        if (QTest::qWaitForWindowExposed(page))
            return page;
        delete page;
        return nullptr;
    }

    // The editor of a file of one macro, shown with its row.
    static DMacroPage *openOneMacro(MacroFile &file)
    {
        file.add("1", "Macro1");
        DMacroPage *page = openPage(file);
        if (page && !QTest::qWaitFor([&] { return page->macroRows().size() == 1; }, 15000)) {
            delete page;
            return nullptr;
        }
        return page;
    }

    XTestInjector m_in;
};

ZEBLIN_TEST_MAIN(TestMacroRecordX11)
#include "tst_macrorecordx11.moc"
