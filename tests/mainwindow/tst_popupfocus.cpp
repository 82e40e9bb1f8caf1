// The pop-ups of the whole program, driven through the X server as a user's keyboard and
// mouse drive them, on a bare display and under a window manager (tests/CMakeLists runs it
// both ways; ZEBLIN_TEST_WM tells): after the profile menu, the macro menu, an explanation
// tip and the on-screen keyboard close, the control that opened them has the keyboard focus
// with the frame around it, and Tab goes on from there. A key-capture field armed by a
// click takes the key typed as one armed from the keyboard does: the on-screen keyboard
// closes and the field has the focus again, also when the click came while it was open.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DMainWidget.h"
#include "WindowSession.h"
#include "app/hooks/WindowsHookInterface.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/keyfunction/KeyRecord.h"
#include "app/widgets/ArrowWidget.h"
#include "devicePage/DDevicePage.h"
#include "devicePage/keyFunction/DCustomKeysPage.h"
#include "devicePage/keyFunction/pages/KeyCapturePage.h"
#include "devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"
#include "devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "devicePage/trigger/DTriggerSettingPage.h"
#include "macro/DMacroListItem.h"
#include "macro/DMacroPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "XTypist.h" // last: Xlib's macros

namespace {

using ZeblinTest::focusOn;
using ZeblinTest::named;
using ZeblinTest::Typist;

// The stored function of a key of the current layer: "type data", or empty with none.
QString stored(const ZeblinTest::WindowSession &session, int keyDec)
{
    KeyOperateInfo info;
    KeyRecord::preset(&info);
    if (!KeyFunctionStore(session.path().constData(), session.page->getProfileIndex()).read(keyDec, &info, true))
        return QString();
    return QStringLiteral("%1 %2").arg(KeyRecord::type(info)).arg(KeyRecord::dataText(info));
}

// A visible pop-up of the program, or null.
ArrowWidget *shownPopup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<ArrowWidget *>(w))
            if (popup->isVisible())
                return popup;
    return nullptr;
}

// With ZEBLIN_SHOT_DIR, a picture of a window, named by what it shows and whether a window
// manager ran.
void shoot(QWidget *window, const char *what)
{
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (dir.isEmpty() || !window)
        return;
    QCoreApplication::processEvents();
    window->grab().save(QStringLiteral("%1/popup_%2_%3.png")
                            .arg(dir, QLatin1String(what),
                                 qgetenv("ZEBLIN_TEST_WM") == "1" ? QStringLiteral("wm") : QStringLiteral("bare")));
}

} // namespace

class TestPopupFocus : public QObject
{
    Q_OBJECT

private:
    // The main window with a ZK87, active, and the keyboard driven through the X server.
    struct Desk
    {
        explicit Desk(const char *model = "ZK87")
            : session(model, ZeblinTest::serialOfTest(QByteArray(model) + QTest::currentDataTag()))
            , t(x)
        {
        }
        bool start() { return x.isValid() && session.waitLinked() && session.showActive(); }
        // Clicks the middle of a widget as a mouse does; then waits until reached holds.
        bool click(QWidget *w, const std::function<bool()> &reached)
        {
            const QPoint at = w->mapToGlobal(w->rect().center());
            x.moveTo(at.x(), at.y());
            x.click(1);
            return QTest::qWaitFor(reached, ZEBLIN_TRY_TIMEOUT_MS);
        }
        // The remap or combination page of a picked key, from its key-type button chosen
        // with the keyboard (Tab into the group, the arrows, Space).
        KeyCapturePage *capturePage(const char *typeButton, int pageCode)
        {
            if (!session.pickKey(QStringLiteral("B")))
                return nullptr;
            DCustomKeysPage *keys = session.page->customKeysPage();
            QButtonGroup *types = keys->findChild<QAbstractButton *>(typeButton)->group();
            if (!t.tabTo([&](QWidget *f) { return types->buttons().contains(qobject_cast<QAbstractButton *>(f)); })
                || !t.arrowTo(typeButton) || !t.press(XK_space, false, [&] { return keys->pageCode() == pageCode; }))
                return nullptr;
            return qobject_cast<KeyCapturePage *>(keys->page(pageCode));
        }

        XTestInjector x;
        ZeblinTest::WindowSession session;
        Typist t;
    };

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        qInfo("window manager: %s", qgetenv("ZEBLIN_TEST_WM") == "1" ? "yes" : "no");
    }

    void cleanup()
    {
        // A key-capture field left armed would hold the keyboard for the next test.
        QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
    }

    // The profile menu, opened with Space on its button and closed by Escape or by Return on
    // "Create": the button has the focus again, and Tab moves on in the window.
    void profileMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("added");
        QTest::newRow("Escape") << int(XK_Escape) << 0;
        QTest::newRow("Return on Create") << int(XK_Return) << 1;
    }
    void profileMenu()
    {
        QFETCH(int, key);
        QFETCH(int, added);
        Desk d;
        QVERIFY(d.start());
        Typist &t = d.t;
#define PRESS(...) QVERIFY2(t.press(__VA_ARGS__), qPrintable(t.failure()))
#define TAB_TO(wanted) QVERIFY2(t.tabTo(wanted), qPrintable(t.failure()))
        auto *profiles = d.session.page->findChild<QComboBox *>("comboBox_profileList");
        const int count = profiles->count();
        TAB_TO(named("pushButton_ProfileOperate"));
        PRESS(XK_space, false, focusOn("label_CreateNew"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_CreateNew"));
        QVERIFY(shownPopup());
        shoot(shownPopup(), "profilemenu");
        PRESS(KeySym(key), false, [] { return !shownPopup(); });
        QTRY_COMPARE(profiles->count(), count + added);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        QCOMPARE(QApplication::activeWindow(), d.session.window.get());
        PRESS(XK_Tab);
        QVERIFY(QApplication::focusWidget()->objectName() != QLatin1String("pushButton_ProfileOperate"));
    }

    // A macro row's menu, opened with Space on its button and closed with Escape: the button
    // has the focus again in the macro editor, and Tab moves on there.
    void macroMenu()
    {
        Desk d;
        QVERIFY(d.start());
        Typist &t = d.t;
        TAB_TO(named("toolButton_MacroDialog"));
        PRESS(XK_space, false, [&] {
            auto *editor = d.session.window->findChild<DMacroPage *>();
            return editor && editor->isVisible();
        });
        QPointer<DMacroPage> editor = d.session.window->findChild<DMacroPage *>();
        QTRY_COMPARE(QApplication::activeWindow(), editor.data());
        // The editor reads its list from the macro file 200 ms after it opens, as a user sees
        // it fill: a reading after the menu opened would close the menu.
        QTRY_VERIFY(editor->isListLoaded());
        TAB_TO(named("pushButton_Add"));
        const int rows = editor->macroRows().size();
        PRESS(XK_space);
        QTRY_COMPARE(editor->macroRows().size(), rows + 1);
        QWidget *menuButton = editor->macroRows().last()->findChild<QWidget *>("pushButton_MacroOperate");
        TAB_TO([&](QWidget *f) { return f == menuButton; });
        PRESS(XK_space, false, focusOn("label_Export"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_Export"));
        PRESS(XK_Escape, false, [] { return !shownPopup(); });
        QCOMPARE(QApplication::focusWidget(), menuButton);
        QCOMPARE(QApplication::activeWindow(), editor.data());
        PRESS(XK_Tab);
        QVERIFY(QApplication::focusWidget() != menuButton);
        PRESS(XK_Escape, false, [&] { return editor.isNull() || !editor->isVisible(); });
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("toolButton_MacroDialog"));
    }

    // An explanation tip of the trigger page, opened and closed with the keyboard on its
    // question-mark button: the button keeps the focus, and Tab moves on.
    void explanationTip()
    {
        Desk d("ZM68HE");
        QVERIFY(d.start());
        Typist &t = d.t;
        PRESS(XK_Tab);
        QVERIFY(t.openPage(d.session.page, "toolButton_TriggerSetting", "page_TriggerSetting"));
        TAB_TO(named("toolButton_Explain"));
        QWidget *button = QApplication::focusWidget();
        PRESS(XK_space, false, [] { return shownPopup(); });
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(FocusFrame::framedWidget(), button);
        shoot(shownPopup(), "tip");
        shoot(button->window(), "tip_button");
        PRESS(XK_Escape, false, [] { return !shownPopup(); });
        QCOMPARE(QApplication::focusWidget(), button);
        PRESS(XK_Tab);
        QVERIFY(QApplication::focusWidget() != button);
    }

    // The remap page chosen from the keyboard: Tab goes from its key-type button to its
    // field; Return arms the field and opens the on-screen keyboard; the key typed then (b,
    // Escape) is taken, the on-screen keyboard closes, and Tab goes on from the field.
    void onScreenKeyboardFromTheKeyboard()
    {
        Desk d;
        QVERIFY(d.start());
        Typist &t = d.t;
        KeyCapturePage *page = d.capturePage("toolButton_RemapKey", KeyPageCode::Remap);
        QVERIFY2(page, qPrintable(t.failure()));
        PRESS(XK_Tab);
        QCOMPARE(QApplication::focusWidget(), page->field());
        for (KeySym key : {XK_b, XK_Escape}) {
            PRESS(XK_Return, false, [&] { return page->isArmed() && QApplication::activeWindow() == page->popup(); });
            PRESS(key, false, [&] { return !page->popup()->isVisible(); });
            QCOMPARE(stored(d.session, 5), key == XK_b ? QStringLiteral("0 5") : QStringLiteral("0 41"));
            QCOMPARE(page->field()->text(), key == XK_b ? QStringLiteral("B") : QStringLiteral("Esc"));
            QCOMPARE(QApplication::focusWidget(), page->field());
            QVERIFY(!page->isArmed());
            PRESS(XK_Tab);
            QVERIFY(QApplication::focusWidget() != page->field());
            PRESS(XK_Tab, true);
            QCOMPARE(QApplication::focusWidget(), page->field());
        }
        // Down opens the on-screen keyboard unarmed: the arrows walk it, Return picks a key
        // and Escape closes it.
        PRESS(XK_Down, false, [&] { return QApplication::activeWindow() == page->popup(); });
        QVERIFY(!page->isArmed());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        SoftKeyboardButCustom *key = page->keyboardTool()->keyboard()->currentKey();
        QCOMPARE(FocusFrame::framedWidget(), key);
        PRESS(XK_Right);
        key = page->keyboardTool()->keyboard()->currentKey();
        QCOMPARE(FocusFrame::framedWidget(), key);
        PRESS(XK_Return);
        QTRY_COMPARE(stored(d.session, 5), QStringLiteral("0 %1").arg(key->keyDec()));
        QVERIFY(page->popup()->isVisible());
        PRESS(XK_Escape, false, [&] { return !page->popup()->isVisible(); });
        QCOMPARE(QApplication::focusWidget(), page->field());
        PRESS(XK_Tab);
        QVERIFY(QApplication::focusWidget() != page->field());
    }

    // A field armed by a click, with the on-screen keyboard closed and while it is open after
    // a pick on it: the key typed is taken, the on-screen keyboard closes, the field has the
    // focus with the frame, and Tab goes on. A key picked with the mouse has no frame: Return
    // and Space do not press it again; an arrow frames the next key, which Return presses;
    // Escape closes the on-screen keyboard, back on the field.
    void fieldArmedByAClick_data()
    {
        QTest::addColumn<QString>("typeButton");
        QTest::addColumn<int>("pageCode");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("record");
        QTest::newRow("remap B") << "toolButton_RemapKey" << int(KeyPageCode::Remap) << QList<int>{XK_b} << "0 5";
        QTest::newRow("combination Ctrl+B") << "toolButton_CombinationKey" << int(KeyPageCode::Combination)
                                            << QList<int>{XK_Control_L, XK_b} << "2 1,5";
    }
    void fieldArmedByAClick()
    {
        QFETCH(QString, typeButton);
        QFETCH(int, pageCode);
        QFETCH(QList<int>, keys);
        QFETCH(QString, record);
        Desk d;
        QVERIFY(d.start());
        Typist &t = d.t;
        KeyCapturePage *page = d.capturePage(typeButton.toLatin1().constData(), pageCode);
        QVERIFY2(page, qPrintable(t.failure()));
        DSoftKeyboardPage *keyboard = page->keyboardTool()->keyboard();
        const auto forget = [&] {
            KeyFunctionStore(d.session.path().constData(), d.session.page->getProfileIndex()).remove(5, QString());
        };
        const auto backOnTheField = [&] {
            QTRY_VERIFY(!page->popup()->isVisible());
            QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
            QTRY_COMPARE(QApplication::focusWidget(), page->field());
            QTRY_COMPARE(FocusFrame::framedWidget(), page->field());
            QCOMPARE(QApplication::activeWindow(), d.session.window.get());
            shoot(d.session.window.get(), qPrintable(QStringLiteral("field_after_key_%1").arg(pageCode)));
            PRESS(XK_Tab);
            QVERIFY(QApplication::focusWidget() != page->field());
        };
        const auto typeAndMoveOn = [&] {
            for (int i = 0; i < keys.size(); ++i)
                d.x.key(d.x.keycode(KeySym(keys.at(i))), true, 2);
            for (int i = keys.size() - 1; i >= 0; --i)
                d.x.key(d.x.keycode(KeySym(keys.at(i))), false);
            QTRY_COMPARE(stored(d.session, 5), record);
            backOnTheField();
        };
        const auto openAndPickF1 = [&] {
            QVERIFY(d.click(page->field(), [&] { return page->isArmed() && page->popup()->isVisible(); }));
            QVERIFY(d.click(keyboard->button(58), [&] { return !page->isArmed(); }));
        };

        QVERIFY(d.click(page->field(), [&] { return page->isArmed() && page->popup()->isVisible(); }));
        QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
        typeAndMoveOn();

        forget();
        openAndPickF1();
        if (pageCode == KeyPageCode::Remap) {
            SoftKeyboardButCustom *f1 = keyboard->button(58);
            QTRY_COMPARE(stored(d.session, 5), QStringLiteral("0 58"));
            QTRY_VERIFY(f1->hasFocus());
            QVERIFY(FocusFrame::framedWidget() != f1);
            forget();
            for (KeySym key : {XK_Return, XK_space}) {
                const int before = t.releases.count;
                d.x.tap(d.x.keycode(key));
                QTRY_VERIFY(t.releases.count > before);
                QCoreApplication::processEvents();
                QCOMPARE(stored(d.session, 5), QString());
            }
            PRESS(XK_Right);
            QCOMPARE(FocusFrame::framedWidget(), keyboard->button(59));
            shoot(page->popup(), "keyboard_framedkey");
            PRESS(XK_Return);
            QTRY_COMPARE(stored(d.session, 5), QStringLiteral("0 59"));
        }
        QVERIFY(page->popup()->isVisible());
        PRESS(XK_Escape, false, [&] { return !page->popup()->isVisible(); });
        backOnTheField();

        forget();
        openAndPickF1();
        QVERIFY(page->popup()->isVisible());
        QVERIFY(d.click(page->field(), [&] { return page->isArmed(); }));
        QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(page->popup()->isVisible());
        typeAndMoveOn();
#undef PRESS
#undef TAB_TO
    }
};

ZEBLIN_TEST_MAIN(TestPopupFocus)
#include "tst_popupfocus.moc"
