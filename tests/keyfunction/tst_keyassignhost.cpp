// The key-assignment tab: stored type to page, the tips, the key marks after saves, resets
// and refused saves, the heavy-press second read, the download button and the hook events.

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "DDataManager.h"
#include "ZeblinTestMain.h"
#include "KeyProfileFiles.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/widgets/DToolTipExplain.h"
#include "../keyboardview/KeyboardViewFixture.h"
#include "app/hooks/CapturedKeys.h"
#include "app/hooks/GlobalHooks.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightDeal/InteractiveLights.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPages.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

namespace {

// A page that saves on request, as the key-function pages do.
class SavingPage : public KeyFunctionPage
{
public:
    SavingPage() : KeyFunctionPage(KeyPageCode::Disable) {}
    bool save() { return saveKeyFunction(KeyFunctionType::Disable, 0, 0, "0"); }
    bool reset() { return resetKeyFunction(); }
};

QString lastTip(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

// The texts of the hover tips on the screen.
QStringList shownTips()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            for (const DToolTipExplain *tip : w->findChildren<DToolTipExplain *>())
                texts << tip->text();
    return texts;
}

} // namespace

class KeyAssignHostTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void typeToPage_data();
    void typeToPage();
    void noKeyChosen();
    void buttonTipsFromTheStart();
    void heavyPressRecordAndReset();
    void saveHelper();
    void refusedSaveRepaintsFromStore();
    void download();
    void capturedKeys_data();
    void capturedKeys();
    void hookRequests();

private:
    void pick(int keyDec, const QString &caption)
    {
        DDataManager::getInstance()->setClickedKey(keyDec, caption);
    }
    ZeblinTest::KeyProfileFiles m_files;
    const QByteArray &m_profile = m_files.profile;
    const QByteArray &m_heavy = m_files.heavy;
};

void KeyAssignHostTest::initTestCase()
{
    m_files.create();
}

void KeyAssignHostTest::init()
{
    m_files.keyboard.setProfile(m_profile, 1);
    DDataManager::getInstance()->clearClickedKey();
    for (const QByteArray &path : {m_profile, m_heavy})
        for (int key : {4, 5, 6, 7})
            KeyFunctionStore(path.constData(), 1).remove(key, QString());
}

void KeyAssignHostTest::typeToPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QString>("container");
    QTest::newRow("no record") << int(KeyFunctionType::None) << int(KeyPageCode::Default) << "page_Default";
    QTest::newRow("remap") << 0 << int(KeyPageCode::Remap) << "page_RemapKey";
    QTest::newRow("macro") << 1 << int(KeyPageCode::Macro) << "page_Macro";
    QTest::newRow("combination") << 2 << int(KeyPageCode::Combination) << "page_CombinationKey";
    QTest::newRow("keyboard light 25") << 25 << int(KeyPageCode::KeyboardLight) << "page_KeyboardLightAbout";
    QTest::newRow("side light 34") << 34 << int(KeyPageCode::SideLight) << "page_SideLightAbout";
    QTest::newRow("switch profile (hidden button)") << 7 << int(KeyPageCode::SwitchProfile) << "page_SwitchProfile";
    QTest::newRow("advanced key") << 40 << int(KeyPageCode::SeniorKeys) << "page_SeniorKeysBind";
    // a type no page shows leaves the page that was shown
    QTest::newRow("unknown 12") << 12 << int(KeyPageCode::Shortcuts) << "page_Shortcuts";
}

void KeyAssignHostTest::typeToPage()
{
    QFETCH(int, type);
    QFETCH(int, pageCode);
    QFETCH(QString, container);
    CurrentKeyboard current;
    current.setProfile(m_profile, 1);
    DCustomKeysPage host;
    host.setCurrentKeyboard(&current);
    const KeyFunctionStore store = KeyFunctionStore::currentLayer();
    store.write(5, QStringLiteral("B"), KeyFunctionType::Shortcuts, 0, 0, "1");
    pick(5, QStringLiteral("B"));
    QCOMPARE(host.pageCode(), int(KeyPageCode::Shortcuts));

    if (type != KeyFunctionType::None)
        QVERIFY(store.write(4, QStringLiteral("A"), type, 1, 1, "0"));
    QSignalSpy front(&host, &DCustomKeysPage::sigAutoIntoCustomKeysPage);
    pick(4, QStringLiteral("A"));
    QCOMPARE(front.count(), 1);
    QCOMPARE(host.pageCode(), pageCode);
    auto *stack = host.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
    QCOMPARE(stack->currentWidget()->objectName(), container);
    // The host's own caption (the Default page's form has one of the same name).
    QLabel *caption = host.findChild<QFrame *>(QStringLiteral("frame_5"))->findChild<QLabel *>(QStringLiteral("label_KeyChar"));
    QCOMPARE(caption->text(), QStringLiteral("A"));
    QVERIFY(host.findChild<QWidget *>(QStringLiteral("toolButton_SwitchProfile"))->isHidden());
}

void KeyAssignHostTest::noKeyChosen()
{
    DCustomKeysPage host;
    QSignalSpy tips(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    auto *mouse = host.findChild<QAbstractButton *>(QStringLiteral("toolButton_Mouse"));
    mouse->click();
    QCOMPARE(lastTip(tips), QStringLiteral("Please select one Key first"));
    QVERIFY(host.findChild<QAbstractButton *>(QStringLiteral("toolButton_Default"))->isChecked());
    QVERIFY(!mouse->isChecked());
    QCOMPARE(host.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"))->currentWidget()->objectName(),
             QStringLiteral("page_Default"));
    QCOMPARE(host.pageCode(), -1);

    // with a key the button shows its page
    pick(6, QStringLiteral("C"));
    mouse->click();
    QCOMPARE(host.pageCode(), int(KeyPageCode::Mouse));
    QVERIFY(mouse->isChecked());
    // Cancel goes back to Default whatever key is chosen
    emit host.page(KeyPageCode::Mouse)->sigClickedCancel();
    QCOMPARE(host.pageCode(), int(KeyPageCode::Default));
}

// A key-type button names itself in a tip while the pointer is over it, from the moment the
// page is made (no event loop ran in between).
void KeyAssignHostTest::buttonTipsFromTheStart()
{
    DCustomKeysPage host;
    host.show();
    int buttons = 0;
    for (int i = 0; i < KeyFunctionPages::Count; ++i) {
        const KeyFunctionPageRow &row = KeyFunctionPages::rows()[i];
        auto *button = host.findChild<QAbstractButton *>(QLatin1String(row.button));
        QVERIFY(button);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(shownTips(), QStringList{QLatin1String(row.tip)});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QVERIFY(shownTips().isEmpty());
        ++buttons;
    }
    QCOMPARE(buttons, 15);
}

void KeyAssignHostTest::heavyPressRecordAndReset()
{
    const auto frame = KvFixture::frameFor("ZM68HE");
    CurrentKeyboard current;
    current.setDeviceType(CurrentKeyboard::HallEffectDeviceType);
    current.setHeavyPressEnabled(true);
    current.setProfile(m_profile, 1);
    current.setHeavyPressPath(m_files.heavy);
    DCustomKeysPage host;
    host.setCurrentKeyboard(&current);
    host.showDefaultPage();
    QVERIFY(!host.findChild<QWidget *>(QStringLiteral("toolButton_SeniorKeys"))->isHidden());

    // profile 3 is current; the heavy-press store is always profile 1
    current.setProfile(m_profile, 3);
    QVERIFY(KeyFunctionStore::heavyPress().write(4, QStringLiteral("A"), KeyFunctionType::Macro, 1, 1, "2"));
    pick(4, QStringLiteral("A"));
    QCOMPARE(host.pageCode(), int(KeyPageCode::Macro));

    // a reset of the light-press function keeps the heavy-press mark, in its green
    keyboardButCustom *a = KeyboardViewKeys::instance()->getKeyButtonMap().value(4);
    QVERIFY(a);
    a->setAssignedMarkVisible(false);
    emit host.page(KeyPageCode::Default)->sigShoudUpdateKeyboard(4);
    QVERIFY(a->isAssignedMarkVisible());
    QCOMPARE(a->assignedMarkBorderColor(), QColor(30, 200, 35));

    // a key without any record loses its mark on reset
    keyboardButCustom *b = KeyboardViewKeys::instance()->getKeyButtonMap().value(5);
    b->setAssignedMarkVisible(true);
    emit host.page(KeyPageCode::Default)->sigShoudUpdateKeyboard(5);
    QVERIFY(!b->isAssignedMarkVisible());

    // a board without two press levels hides the advanced-key button and skips the second read
    current.setDeviceType(2);
    host.showDefaultPage();
    QVERIFY(host.findChild<QWidget *>(QStringLiteral("toolButton_SeniorKeys"))->isHidden());
    pick(4, QStringLiteral("A"));
    QCOMPARE(host.pageCode(), int(KeyPageCode::Default));
}

void KeyAssignHostTest::saveHelper()
{
    SavingPage page;
    QSignalSpy update(&page, &KeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(&page, &KeyFunctionPage::sigCustomKeyInfoSaveFailed);

    page.loadKeyFunction();
    QVERIFY(!page.save()); // no key chosen: nothing stored, nothing said
    QCOMPARE(update.count() + ok.count() + failed.count(), 0);

    pick(6, QStringLiteral("C"));
    page.loadKeyFunction();
    QVERIFY(page.save());
    QVERIFY(page.save());
    QCOMPARE(update.count(), 2);
    QCOMPARE(update.last().at(0).toInt(), 6);
    QCOMPARE(ok.count(), 2);
    KeyOperateInfo info;
    QVERIFY(KeyFunctionStore::currentLayer().read(6, &info, true));
    QCOMPARE(KeyRecord::type(info), int(KeyFunctionType::Disable));
    QVERIFY(page.reset());
    QVERIFY(!KeyFunctionStore::currentLayer().read(6, &info, true));
    QCOMPARE(ok.count(), 3);

    // a profile the store file lacks: the store refuses, the page says so instead of success
    m_files.keyboard.setProfile(m_profile, 9);
    page.loadKeyFunction();
    QVERIFY(!page.save());
    QCOMPARE(ok.count(), 3);
    QCOMPARE(update.count(), 3);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.last().at(0).toInt(), int(KeyPageCode::Disable));
    QCOMPARE(failed.last().at(1).toInt(), int(KeyFunctionPage::StoreRefused));
}

void KeyAssignHostTest::refusedSaveRepaintsFromStore()
{
    const auto frame = KvFixture::frameFor("ZK87");
    CurrentKeyboard current;
    current.setProfile(m_profile, 1);
    DCustomKeysPage host;
    host.setCurrentKeyboard(&current);
    QSignalSpy tips(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    keyboardButCustom *a = KeyboardViewKeys::instance()->getKeyButtonMap().value(4);
    QVERIFY(a);

    pick(4, QStringLiteral("A"));
    a->setAssignedMarkVisible(true);
    emit host.page(KeyPageCode::Shortcuts)->sigCustomKeyInfoSaveFailed(KeyPageCode::Shortcuts, 1);
    QCOMPARE(lastTip(tips), QStringLiteral("Operate failed"));
    QVERIFY(!a->isAssignedMarkVisible()); // the store holds nothing for the key

    QVERIFY(KeyFunctionStore::currentLayer().write(4, QStringLiteral("A"), KeyFunctionType::Disable, 0, 0, "0"));
    emit host.page(KeyPageCode::Shortcuts)->sigCustomKeyInfoSaveFailed(KeyPageCode::Shortcuts, 1);
    QVERIFY(a->isAssignedMarkVisible());

    // the pages' own refusals and the success tip
    const struct { int page; int error; const char *tip; } cases[] = {
        {KeyPageCode::Text, 0, "Setting failed because the text is empty"},
        {KeyPageCode::Default, 0, "Please select one Key first"},
        {KeyPageCode::Macro, 0, "Please select a macro first"},
        {KeyPageCode::Text, 3, "Unknow"},
    };
    for (const auto &c : cases) {
        emit host.page(c.page)->sigCustomKeyInfoSaveFailed(c.page, c.error);
        QCOMPARE(lastTip(tips), QString::fromLatin1(c.tip));
    }
    emit host.page(KeyPageCode::Disable)->sigCustomKeyInfoSaveSuccessful();
    QCOMPARE(lastTip(tips), QStringLiteral("Operate successful"));
    // the capturing pages save at every key without a tip
    const int before = tips.count();
    emit host.page(KeyPageCode::Remap)->sigCustomKeyInfoSaveSuccessful();
    emit host.page(KeyPageCode::Combination)->sigCustomKeyInfoSaveSuccessful();
    QCOMPARE(tips.count(), before);
}

void KeyAssignHostTest::download()
{
    DCustomKeysPage host;
    QSignalSpy started(&host, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
    auto *button = host.findChild<QAbstractButton *>(QStringLiteral("pushButton_Download"));
    button->click();
    button->click();
    QCOMPARE(started.count(), 1);
    QVERIFY(host.isDownloading());
    host.setDownloadFinished();
    button->click();
    QCOMPARE(started.count(), 2);
}

void KeyAssignHostTest::capturedKeys_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hookFlag");
    QTest::addColumn<int>("expected");
    QTest::newRow("main Enter") << 13 << 1 << 0 << 999;
    QTest::newRow("keypad Enter") << 13 << 1 << 1 << 998;
    QTest::newRow("Enter with Alt") << 13 << 1 << 0x20 << 13;
    QTest::newRow("keypad 7 without NumLock") << 36 << 1 << 0 << 103;
    QTest::newRow("Home key (extended)") << 36 << 1 << 1 << 36;
    QTest::newRow("keypad . with Alt") << 46 << 1 << 0x20 << 110;
    QTest::newRow("A") << 65 << 1 << 0 << 65;
    QTest::newRow("release") << 65 << 0 << 0 << -1;
    QTest::newRow("release flags") << 65 << 1 << 0x80 << -1;
    QTest::newRow("extended release flags") << 65 << 1 << 0x81 << -1;
}

void KeyAssignHostTest::capturedKeys()
{
    QFETCH(int, vk);
    QFETCH(int, flag);
    QFETCH(int, hookFlag);
    QFETCH(int, expected);
    QCOMPARE(CapturedKeys::virtualKey(vk, flag, hookFlag), expected);
}

void KeyAssignHostTest::hookRequests()
{
    const auto frame = KvFixture::frameFor("ZK87");
    DCustomKeysPage host;
    InteractiveLights lights;

    // interactive lights: row and column of the key go to the lighting, which hears the
    // key from the hooks (the key-assignment tab captures nothing in that mode)
    GlobalHooks::instance()->setInteractLights(true);
    QVERIFY(GlobalHooks::instance()->isInteractLightsOn());
    QCOMPARE(GlobalHooks::instance()->mode(), int(InteractLights));
    QSignalSpy xy(&lights, &InteractiveLights::keyPressedAt);
    GlobalHooks::instance()->hook().forwardKeyEvent(65, 0, 1, 0);
    QCOMPARE(xy.count(), 1);
    keyboardButCustom *a = KeyboardViewKeys::instance()->getKeyButtonMap().value(4);
    QCOMPARE(xy.last().at(0).toInt(), a->getIndexX());
    QCOMPARE(xy.last().at(1).toInt(), a->getIndexY());
    GlobalHooks::instance()->hook().forwardKeyEvent(65, 0, 0, 0x80); // release
    QCOMPARE(xy.count(), 1);
    GlobalHooks::instance()->setInteractLights(false);
    QVERIFY(!GlobalHooks::instance()->isInteractLightsOn());

    // macro recording asks the hooks' owner and gets the result back
    GlobalHooks::instance()->setMacroRecording(true);
    QCOMPARE(GlobalHooks::instance()->mode(), int(MacroRecord));
    QVERIFY(GlobalHooks::instance()->setMacroRecording(false));
    QVERIFY(!WindowsHookInterface::keyboardHookInstalled());

    // a capture request installs nothing on a page that does not capture
    pick(4, QStringLiteral("A"));
    emit host.page(KeyPageCode::Default)->sigMesgStartOrStopHook(true);
    QCOMPARE(GlobalHooks::instance()->mode(), int(MacroRecord));
}

ZEBLIN_TEST_MAIN(KeyAssignHostTest)
#include "tst_keyassignhost.moc"
