// Key capture of the remap and combination pages on the X display: a click, Space or Return
// arms the field, which opens the pop-up and the capture; the key (or combination) typed
// through XTest is stored and the capture ends once the keys are up, closing the pop-up and
// giving the field the keyboard again. Unarmed, Tab, Shift+Tab and Escape move on as
// anywhere else. The on-screen keyboard is driven with the arrows and Return, and closes
// with Escape or a click outside it.

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "ZeblinTestMain.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/FocusFrame.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "app/hooks/WindowsHookInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"
#include "../keyboardview/KeyboardViewFixture.h"
#include "keyboardView/keySelectFrame.h"
#include "keyboardView/keyboardButCustom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QToolButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "../hooks/XTestInjector.h" // last: Xlib's macros

namespace {

constexpr int kA = 38;
constexpr int kLeftCtrl = 37;
constexpr int kLeftShift = 50;
constexpr int kTab = 23;
constexpr int kEscape = 9;
constexpr int kReturn = 36;
constexpr int kRight = 114;

QString storedData(int keyDec, int *type)
{
    KeyOperateInfo info;
    if (!KeyFunctionStore::currentLayer().read(keyDec, &info, true))
        return QString();
    *type = KeyRecord::type(info);
    return KeyRecord::dataText(info);
}

} // namespace

class KeyCaptureX11Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void capture_data();
    void capture();
    void unarmedFieldLetsKeysGo_data();
    void unarmedFieldLetsKeysGo();
    void armedFieldTakesEveryKey_data();
    void armedFieldTakesEveryKey();
    void onScreenKeyboardFromTheKeyboard();
    void shots_data();
    void shots();
    void cleanupTestCase() { m_in.setNumLock(false); }

private:
    // The key-assignment tab on screen with the page of a function button shown, and the
    // keyboard's picture the key is picked on.
    struct Tab
    {
        CurrentKeyboard current;
        std::unique_ptr<hidDeviceJoinFrame> picture;
        DCustomKeysPage host;
        KeyCapturePage *page = nullptr;
        QLineEdit *field = nullptr;
    };
    bool openTab(Tab &tab, const QString &button, int pageCode);
    void clickOn(QWidget *widget)
    {
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        m_in.moveTo(at.x(), at.y());
        m_in.click(1);
    }

    XTestInjector m_in;
    QTemporaryDir m_dir;
    QByteArray m_profile;
    CurrentKeyboard m_keyboard; // the profile chosen between the tabs' own keyboards
};

bool KeyCaptureX11Test::openTab(Tab &tab, const QString &button, int pageCode)
{
    tab.current.setProfile(m_profile, 1);
    KeyFunctionStore::currentLayer().remove(5, QString());
    tab.host.setCurrentKeyboard(&tab.current);
    tab.host.move(100, 500);
    tab.host.show();
    if (!QTest::qWaitForWindowExposed(&tab.host))
        return false;
    // Key 5 (B) picked by a click on the picture, above the tab.
    tab.picture = KvFixture::frameFor("ZK87");
    tab.picture->move(100, 0);
    if (!QTest::qWaitForWindowExposed(tab.picture.get()))
        return false;
    keyboardButCustom *key = tab.picture->getKeySelectFrame()->getKeyButtonMap().value(5);
    if (!key || !key->isVisible())
        return false;
    QSignalSpy picked(DDataManager::getInstance(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    clickOn(key);
    // The click makes the picture the active window; the tab is activated after it.
    if (!QTest::qWaitFor([&] { return !picked.isEmpty() && tab.picture->isActiveWindow(); })
        || picked.first().first().toInt() != 5)
        return false;
    tab.host.findChild<QAbstractButton *>(button)->click();
    tab.page = qobject_cast<KeyCapturePage *>(tab.host.page(pageCode));
    if (!tab.page)
        return false;
    tab.field = tab.page->field();
    tab.host.activateWindow();
    return QTest::qWaitFor([&] { return tab.host.isActiveWindow(); });
}

void KeyCaptureX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QVERIFY(m_in.isValid());
    m_in.setNumLock(false);
    m_profile = QFile::encodeName(m_dir.filePath(QStringLiteral("profile.xml")));
    QVERIFY(CZeblinXML_CreateXMLFile(m_profile.constData()) & 0xFF);
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "Profile1", 0) & 0xFF);
    m_keyboard.setProfile(m_profile, 1);
}

void KeyCaptureX11Test::capture_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("data");
    QTest::newRow("remap A") << "toolButton_RemapKey" << int(KeyPageCode::Remap) << "lineEdit_changForKey"
                             << QList<int>{kA} << 0 << "4";
    QTest::newRow("combination Ctrl A") << "toolButton_CombinationKey" << int(KeyPageCode::Combination)
                                        << "lineEdit_keyCombination" << QList<int>{kLeftCtrl, kA} << 2 << "1,4";
}

void KeyCaptureX11Test::capture()
{
    QFETCH(QString, button);
    QFETCH(int, pageCode);
    QFETCH(QString, field);
    QFETCH(QList<int>, keys);
    QFETCH(int, type);
    QFETCH(QString, data);
    KeyFunctionStore::currentLayer().remove(5, QString());

    CurrentKeyboard current;
    current.setProfile(m_profile, 1);
    DCustomKeysPage host;
    host.setCurrentKeyboard(&current);
    host.move(100, 500);
    host.show();
    QLineEdit elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    elsewhere.setGeometry(1300, 100, 300, 40);
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));

    DDataManager::getInstance()->setClickedKey(5, QStringLiteral("B"));
    host.findChild<QAbstractButton *>(button)->click();
    QCOMPARE(host.pageCode(), pageCode);
    auto *page = qobject_cast<KeyCapturePage *>(host.page(pageCode));
    QVERIFY(page);
    QLineEdit *edit = page->findChild<QLineEdit *>(field);
    QVERIFY(edit);

    host.activateWindow();
    QTRY_VERIFY(host.isActiveWindow());
    // focus alone does not arm the field
    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(!page->popup()->isVisible());
    QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
    clickOn(edit);
    QTRY_VERIFY(page->popup()->isVisible());
    QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
    QCOMPARE(GlobalHooks::instance()->mode(), pageCode == KeyPageCode::Remap ? int(RemapCapture) : int(CombinationCapture));

    for (int key : keys)
        m_in.tap(key);
    int stored = -1;
    QTRY_COMPARE(storedData(5, &stored), data);
    QCOMPARE(stored, type);
    // the capture ends with the keys up: the pop-up closes, the field has the keyboard again
    QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
    QVERIFY(!page->isArmed());
    QTRY_VERIFY(!page->popup()->isVisible());
    QVERIFY(!page->popup()->isPopupShown());
    QTRY_VERIFY(edit->hasFocus());

    // armed again, a click elsewhere closes the pop-up and ends the capture
    clickOn(edit);
    QTRY_VERIFY(page->popup()->isVisible());
    QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
    const QPoint there = elsewhere.mapToGlobal(QPoint(50, 20));
    m_in.moveTo(there.x(), there.y());
    m_in.click(1);
    QTRY_VERIFY(!page->popup()->isVisible());
    QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
    elsewhere.activateWindow();
    QTRY_VERIFY(elsewhere.isActiveWindow());
    elsewhere.setFocus();
    m_in.tap(kA);
    QTRY_COMPARE(elsewhere.text(), QStringLiteral("a"));
    QCOMPARE(storedData(5, &stored), data);
}

void KeyCaptureX11Test::unarmedFieldLetsKeysGo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pageCode");
    QTest::newRow("remap") << "toolButton_RemapKey" << int(KeyPageCode::Remap);
    QTest::newRow("combination") << "toolButton_CombinationKey" << int(KeyPageCode::Combination);
}

// A field reached with the keyboard and not armed: Tab and Shift+Tab move the focus on,
// Escape arms nothing; no hook, no pop-up, nothing stored.
void KeyCaptureX11Test::unarmedFieldLetsKeysGo()
{
    QFETCH(QString, button);
    QFETCH(int, pageCode);
    Tab tab;
    QVERIFY(openTab(tab, button, pageCode));
    const auto expectUntouched = [&] {
        QVERIFY(!tab.page->popup()->isVisible());
        QVERIFY(!tab.page->isArmed());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        int type = -1;
        QCOMPARE(storedData(5, &type), QString());
    };
    tab.field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tab.field->hasFocus());
    m_in.tap(kTab);
    QTRY_VERIFY(!tab.field->hasFocus());
    QVERIFY(tab.host.isAncestorOf(QApplication::focusWidget()));
    expectUntouched();

    tab.field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tab.field->hasFocus());
    m_in.key(kLeftShift, true);
    m_in.tap(kTab);
    m_in.key(kLeftShift, false);
    QTRY_VERIFY(!tab.field->hasFocus());
    expectUntouched();

    tab.field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tab.field->hasFocus());
    m_in.tap(kEscape);
    m_in.tap(kTab); // goes after Escape: once it moved on, Escape was not taken
    QTRY_VERIFY(!tab.field->hasFocus());
    expectUntouched();
}

void KeyCaptureX11Test::armedFieldTakesEveryKey_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QList<int>>("keys"); // pressed in order, released in reverse
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("shown");
    QTest::newRow("remap Tab, armed by a click") << "toolButton_RemapKey" << int(KeyPageCode::Remap) << false
                                                << QList<int>{kTab} << "43" << "Tab";
    QTest::newRow("remap Escape, armed by Return") << "toolButton_RemapKey" << int(KeyPageCode::Remap) << true
                                                  << QList<int>{kEscape} << "41" << "Esc";
    QTest::newRow("combination Shift+Tab") << "toolButton_CombinationKey" << int(KeyPageCode::Combination) << true
                                          << QList<int>{kLeftShift, kTab} << "2,43" << "L_SHIFT+Tab";
    QTest::newRow("combination Ctrl+Escape") << "toolButton_CombinationKey" << int(KeyPageCode::Combination)
                                            << false << QList<int>{kLeftCtrl, kEscape} << "1,41" << "L_CTRL+Esc";
}

// Armed, Tab and Escape are keys like any other: stored, shown, and the capture ends.
void KeyCaptureX11Test::armedFieldTakesEveryKey()
{
    QFETCH(QString, button);
    QFETCH(int, pageCode);
    QFETCH(bool, byReturn);
    QFETCH(QList<int>, keys);
    QFETCH(QString, data);
    QFETCH(QString, shown);
    Tab tab;
    QVERIFY(openTab(tab, button, pageCode));
    if (byReturn) {
        tab.field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tab.field->hasFocus());
        m_in.tap(kReturn);
    } else {
        clickOn(tab.field);
    }
    QTRY_VERIFY(tab.page->isArmed());
    QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
    QVERIFY(tab.page->popup()->isVisible());
    for (int key : keys)
        m_in.key(key, true, 2);
    for (int i = keys.size() - 1; i >= 0; --i)
        m_in.key(keys.at(i), false);
    int type = -1;
    QTRY_COMPARE(storedData(5, &type), data);
    QCOMPARE(tab.field->text(), shown);
    QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
    QVERIFY(!tab.page->isArmed());
    // the pop-up closes with the capture and the field has the keyboard again: the next Tab,
    // unarmed, moves on and takes nothing
    QTRY_VERIFY(!tab.page->popup()->isVisible());
    QTRY_VERIFY(tab.field->hasFocus());
    m_in.tap(kTab);
    QTRY_VERIFY(!tab.field->hasFocus());
    QCOMPARE(storedData(5, &type), data);
}

// The pop-up without the mouse: the arrows move between the keys of the on-screen keyboard,
// Return presses the one with the focus; Escape closes the pop-up, and so does a click
// anywhere else in the window.
void KeyCaptureX11Test::onScreenKeyboardFromTheKeyboard()
{
    FocusFrame::install(); // as the program does: the key moved to shows the frame
    DDataManager::getInstance()->loadTheme(0);
    Tab tab;
    QVERIFY(openTab(tab, QStringLiteral("toolButton_RemapKey"), KeyPageCode::Remap));
    tab.host.applyTheme();
    tab.field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tab.field->hasFocus());
    m_in.tap(kReturn);
    QTRY_VERIFY(tab.page->popup()->isVisible());
    tab.page->disarm(); // as after a key was taken
    QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
    DSoftKeyboardPage *keyboard = tab.page->keyboardTool()->keyboard();
    QTRY_VERIFY(keyboard->currentKey() && keyboard->currentKey()->hasFocus());
    QCOMPARE(keyboard->currentKey()->keyDec(), 41); // Esc, the first key
    m_in.tap(kRight);
    QTRY_COMPARE(keyboard->currentKey()->keyDec(), 58); // F1
    QTRY_VERIFY(keyboard->currentKey()->hasFocus());
    QCOMPARE(FocusFrame::framedWidget(), keyboard->currentKey());
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir)) {
        QTest::qWait(50);
        tab.page->popup()->grab().save(dir + QStringLiteral("/keyassign_popup_arrows.png"));
    }
    m_in.tap(kReturn);
    int type = -1;
    QTRY_COMPARE(storedData(5, &type), QStringLiteral("58"));
    QCOMPARE(type, 0);
    QVERIFY(tab.page->popup()->isVisible());
    m_in.tap(kEscape);
    QTRY_VERIFY(!tab.page->popup()->isVisible());
    QTRY_VERIFY(tab.field->hasFocus());

    // a click inside the window, away from the pop-up, closes it
    clickOn(tab.field);
    QTRY_VERIFY(tab.page->popup()->isVisible());
    tab.page->disarm();
    QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
    const QPoint at = tab.host.mapToGlobal(QPoint(tab.host.width() - 6, tab.host.height() - 6));
    QVERIFY(!tab.page->popup()->geometry().contains(at));
    QCOMPARE(QApplication::widgetAt(at) ? QApplication::widgetAt(at)->window() : nullptr, &tab.host);
    m_in.moveTo(at.x(), at.y());
    m_in.click(1);
    QTRY_VERIFY(!tab.page->popup()->isVisible());
    QVERIFY(!tab.page->popup()->isPopupShown());
}

void KeyCaptureX11Test::shots_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("heavyPress");
    QTest::addColumn<bool>("sideLights");
    QTest::newRow("ZM68HE") << "ZM68HE" << true << false;
    QTest::newRow("ZK98S") << "ZK98S" << false << true;
}

// The tab of a two-level board and of a board with side lights, and the open pop-up, in the
// theme; saved as PNG with ZEBLIN_SHOT_DIR. Nothing of them is clipped.
void KeyCaptureX11Test::shots()
{
    QFETCH(QString, model);
    QFETCH(bool, heavyPress);
    QFETCH(bool, sideLights);
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(0);
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    const auto save = [&](QWidget *w, const QString &name) {
        if (!dir.isEmpty())
            w->grab().save(QStringLiteral("%1/keyassign_%2.png").arg(dir, name));
    };

    // The emulated keyboard tells the link whether it has side lights.
    const ZeblinEmu::DevicePtr kb = ZeblinEmu::EmulatorHub::instance().plug(model);
    QVERIFY(kb);
    hidStructInfoAll record {};
    qstrncpy(record.modelName, model.toUtf8().constData(), sizeof record.modelName);
    qstrncpy(record.hidPath, kb->path().toLatin1().constData(), sizeof record.hidPath);
    DDeviceKeyboardLink link;
    link.openHid(3, record);
    QTRY_VERIFY_WITH_TIMEOUT(link.isReady(), 15000);
    CurrentKeyboard current;
    current.select(&link);
    // The device page hands over the type its layout gives.
    current.setDeviceType(heavyPress ? CurrentKeyboard::HallEffectDeviceType : 2);
    current.setProfile(m_profile, 1);
    DCustomKeysPage host;
    host.setCurrentKeyboard(&current);
    host.resize(1097, 250);
    host.applyTheme();
    host.updatePressLevelSelector(heavyPress ? 0 : 999);
    host.showDefaultPage();
    host.resetForDevice(0);
    host.move(100, 500);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(!host.findChild<QWidget *>(QStringLiteral("toolButton_SeniorKeys"))->isHidden(), heavyPress);
    QCOMPARE(!host.findChild<QWidget *>(QStringLiteral("toolButton_SideLightAbout"))->isHidden(), sideLights);
    for (QToolButton *button : host.findChildren<QToolButton *>()) {
        if (button->isVisible())
            QVERIFY2(host.rect().contains(QRect(button->mapTo(&host, QPoint()), button->size())),
                     qPrintable(button->objectName()));
    }
    auto *download = host.findChild<QWidget *>(QStringLiteral("pushButton_Download"));
    QVERIFY(host.rect().contains(QRect(download->mapTo(&host, QPoint()), download->size())));
    save(&host, model.toLower());

    data->setClickedKey(5, QStringLiteral("B"));
    host.findChild<QAbstractButton *>(QStringLiteral("toolButton_RemapKey"))->click();
    auto *page = qobject_cast<KeyCapturePage *>(host.page(KeyPageCode::Remap));
    page->applyCapturedKey(40);
    save(&host, model.toLower() + QStringLiteral("_remap"));
    host.activateWindow();
    QTRY_VERIFY(host.isActiveWindow());
    page->arm();
    QTRY_VERIFY(page->popup()->isVisible());
    QWidget *keyboard = page->popup()->findChild<QWidget *>(QStringLiteral("DSoftKeyboardPage"));
    QVERIFY(keyboard);
    QVERIFY(page->popup()->rect().contains(QRect(keyboard->mapTo(page->popup(), QPoint()), keyboard->size())));
    QTest::qWait(100);
    save(page->popup(), model.toLower() + QStringLiteral("_popup"));
    page->closePopup();
    ZeblinEmu::EmulatorHub::instance().unplug(kb);
}

ZEBLIN_TEST_MAIN(KeyCaptureX11Test)
#include "tst_keycapturex11.moc"
