// Key capture of the remap and combination pages on the X display: focusing the field opens
// the pop-up and the capture; keys typed through XTest are stored while the pop-up is open
// (and the grab is held); a click elsewhere closes it, and the next key reaches the window
// that has the focus.

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "ZeblinTestMain.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/widgets/ArrowWidget.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "app/hooks/WindowsHookInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QAbstractButton>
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
    void shots_data();
    void shots();
    void cleanupTestCase() { m_in.setNumLock(false); }

private:
    XTestInjector m_in;
    QTemporaryDir m_dir;
    QByteArray m_profile;
};

void KeyCaptureX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QVERIFY(m_in.isValid());
    m_in.setNumLock(false);
    m_profile = QFile::encodeName(m_dir.filePath(QStringLiteral("profile.xml")));
    QVERIFY(CZeblinXML_CreateXMLFile(m_profile.constData()) & 0xFF);
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "Profile1", 0) & 0xFF);
    DDataManager::getInstance()->setProfileXmlPath(m_profile.constData());
    DDataManager::getInstance()->setProfileIndex(1);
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
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(page->popup()->isVisible());
    QVERIFY(!edit->hasFocus());
    QTRY_VERIFY(WindowsHookInterface::keyboardHookInstalled());
    QCOMPARE(host.hookMode(), pageCode == KeyPageCode::Remap ? int(RemapCapture) : int(CombinationCapture));

    for (int key : keys)
        m_in.tap(key);
    int stored = -1;
    QTRY_COMPARE(storedData(5, &stored), data);
    QCOMPARE(stored, type);
    QVERIFY(page->popup()->isVisible()); // still open while the grab is held
    QVERIFY(page->popup()->isPopupShown());

    // a click elsewhere closes the pop-up and ends the capture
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
    data->setHeavyPressSupported(heavyPress);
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
    page->field()->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(page->popup()->isVisible());
    QWidget *keyboard = page->popup()->findChild<QWidget *>(QStringLiteral("DSoftKeyboardPage"));
    QVERIFY(keyboard);
    QVERIFY(page->popup()->rect().contains(QRect(keyboard->mapTo(page->popup(), QPoint()), keyboard->size())));
    QTest::qWait(100);
    save(page->popup(), model.toLower() + QStringLiteral("_popup"));
    page->popup()->hide();
    page->onArrowWidgetHide();
    data->setHeavyPressSupported(false);
    ZeblinEmu::EmulatorHub::instance().unplug(kb);
}

ZEBLIN_TEST_MAIN(KeyCaptureX11Test)
#include "tst_keycapturex11.moc"
