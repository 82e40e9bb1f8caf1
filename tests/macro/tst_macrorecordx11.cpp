// Recording on a real X display: keys typed through XTest reach the macro editor through
// the key-assignment page's hooks; the record button's own clicks stay out and Escape is
// recorded, not taken by the dialog.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"

#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "app/hooks/WindowsHookInterface.h"

#include <QFrame>
#include <QGuiApplication>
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
        QVERIFY(loadUsKeyTables());
    }

    void typedKeysAreRecorded()
    {
        DCustomKeysPage host;
        MacroFile file;
        file.add("1", "Macro1");
        auto *page = new DMacroPage;
        QPointer<DMacroPage> guard(page);
        page->setXmlPath(file.path());
        page->move(100, 100);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(page));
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
        QTRY_VERIFY(guard.isNull());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
    }

private:
    XTestInjector m_in;
};

ZEBLIN_TEST_MAIN(TestMacroRecordX11)
#include "tst_macrorecordx11.moc"
