// Where the low-level hooks cannot be installed, each action that needs them says why and
// what still works, and none pretends to have started: the macro editor's Record stays
// "Start record" and its key field is not shown armed; in the main window the Remap Key
// field is not shown armed while its on-screen keyboard still takes the key; a light mode
// that follows typed keys says it cannot. It runs offscreen (no X display at all) and, in a
// Wayland session, on an Xwayland without the RECORD extension: the reason named is that
// display's. With ZEBLIN_SHOT_DIR the notices are saved as pictures.

#include "ZeblinTestMain.h"
#include "WindowSession.h"
#include "../macro/MacroFixture.h"
#include "../widgets/WidgetShots.h"

#include "DDataManager.h"
#include "app/hooks/GlobalHooks.h"
#include "app/hooks/WindowsHookInterface.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/widgets/ArrowWidget.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyFunction/pages/KeyCapturePage.h"
#include "keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "keyFunction/softKeyboard/DVirtualKeyboardTool.h"
#include "keyboardView/SoftKeyboardButCustom.h"
#include "keyboardView/KeyboardViewKeys.h"
#include "keyboardView/keyboardButCustom.h"
#include "devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/LightingController.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What the user sees: the whole screen on an X display (the on-screen keyboard is a window
// of its own), else the window drawn.
void shoot(QWidget *window, const QString &name)
{
    if (!WidgetShots::enabled())
        return;
    QCoreApplication::processEvents();
    const QString shot = name + (onX11() ? QStringLiteral("-xwayland-norecord") : QStringLiteral("-offscreen"));
    if (onX11())
        WidgetShots::save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), shot);
    else
        WidgetShots::save(window, shot);
}

} // namespace

class HooksUnavailableTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadTheme(0);
        m_reason = GlobalHooks::reasonText(onX11() ? InputHookLayer::NoRecordExtension : InputHookLayer::NotX11);
        QVERIFY(!m_reason.isEmpty());
    }
    void cleanup() { GlobalHooks::instance()->reset(); }

    void macroEditorSaysWhy()
    {
        MacroFile file;
        file.add("1", "Macro1");
        std::unique_ptr<DMacroPage> page = openDialog(file);
        QVERIFY(loaded(page, 1));
        auto *record = page->findChild<QFrame *>("frame_Record");
        sendMouse(record, QEvent::MouseButtonPress);
        sendMouse(record, QEvent::MouseButtonRelease);
        QVERIFY(!page->isRecording());
        QCOMPARE(page->findChild<QLabel *>("label")->text(), QStringLiteral("Start record"));
        QCOMPARE(record->accessibleName(), QStringLiteral("Start record"));
        QCOMPARE(noticeText(page.get()),
                 QStringLiteral("Cannot record: %1. The virtual keyboard still works.").arg(m_reason));
        QVERIFY(page->findChild<QWidget *>("frame_Center")->isEnabled());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        shoot(page.get(), QStringLiteral("hooks-unavailable-record"));

        // The editor's key field: a click arms nothing.
        auto *field = page->findChild<QLineEdit *>("lineEdit_EnterKey");
        QVERIFY(field && field->isVisible());
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(noticeText(page.get()), captureNotice());
        QVERIFY(!field->property("armed").toBool());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        shoot(page.get(), QStringLiteral("hooks-unavailable-macro-key-field"));
    }

    // The main window against an emulated keyboard, behind its receiver, whose lights are in
    // Ripple when it starts.
    void mainWindowSaysWhy()
    {
        ZeblinTest::WindowSession s("ZK75W", ZeblinTest::serialOfTest("ripple"),
                                    [](ZeblinEmu::EmulatedKeyboard &kb) { kb.keyLight.bytes[0] = 8; }, true);
        s.window->resize(1450, 900);
        s.window->move(0, 0);
        s.window->show();
        QVERIFY(s.waitLinked());
        QTRY_COMPARE(s.page->lightingController()->lighting()->keyboardSettings().ledType, 8);
        QTRY_VERIFY(GlobalHooks::instance()->isInteractLightsOn());
        const QString lights = QStringLiteral("The light effect cannot follow typed keys: %1.").arg(m_reason);
        QTRY_COMPARE(s.toast(), lights);
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        shoot(s.window.get(), QStringLiteral("hooks-unavailable-lights"));

        // Remap Key: the field is not shown armed, the on-screen keyboard takes the key.
        QTRY_VERIFY(!KeyboardViewKeys::instance()->getKeyButtonList().isEmpty());
        keyboardButCustom *b = KeyboardViewKeys::instance()->getKeyButtonMap().value(5);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), 5);
        DCustomKeysPage *keys = s.page->customKeysPage();
        keys->findChild<QAbstractButton *>("toolButton_RemapKey")->click();
        auto *remap = qobject_cast<KeyCapturePage *>(keys->page(KeyPageCode::Remap));
        QVERIFY(remap);
        QTRY_VERIFY(remap->field()->isVisible());
        QTest::mouseClick(remap->field(), Qt::LeftButton);
        QCOMPARE(s.toast(), captureNotice());
        QVERIFY(!remap->isArmed());
        QVERIFY(!remap->field()->property("armed").toBool());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(remap->popup()->isPopupShown());
        shoot(s.window.get(), QStringLiteral("hooks-unavailable-remap"));
        remap->keyboardTool()->keyboard()->button(4)->click();
        KeyOperateInfo info;
        QVERIFY(KeyFunctionStore::currentLayer().read(5, &info, true));
        QCOMPARE(KeyRecord::dataText(info), QStringLiteral("4"));
        remap->closePopup();
    }

private:
    QString captureNotice() const
    {
        return QStringLiteral("Typed keys cannot be captured: %1. The virtual keyboard still works.").arg(m_reason);
    }

    QString m_reason;
};

ZEBLIN_TEST_MAIN(HooksUnavailableTest)
#include "tst_hooksunavailable.moc"
