// The device page: its form and page buttons, the page switch with its refusal during
// calibration and the report sent when the trigger page is left, the drag relays, zoom,
// the light page glue and the theme. Keyboards are emulated; the page finds them itself.
#include "ZeblinTestMain.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/LightingController.h"
#include "DDeviceKeyboardLink.h"
#include "DevicePageFixture.h"
#include "tests/device/DeviceTestSupport.h"
#include "DrawnContrast.h"
#include "ArrowWidget.h"
#include "DPerformancePage.h"
#include "DProfileMenuToolWidget.h"
#include "DToolTipExplain.h"
#include "QtLinguist.h"
#include "deviceList/DDeviceListItem.h"
#include "app/CurrentProfile.h"
#include "app/hooks/GlobalHooks.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "trigger/HallEffectController.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyFunction/KeyFunctionPage.h"
#include "keyboardView/dragShowArea.h"
#include "keyboardView/KeyboardLayout.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "lightDeal/DLightsConfigPage.h"
#include "lightDeal/lightDealMain.h"
#include "trigger/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QScopeGuard>

#include <atomic>
#include <cmath>

#include <memory>

using ZeblinEmu::DevicePtr;
using ZeblinEmu::EmulatorHub;

class DevicePageTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { EmulatorHub::instance().unplugAll(); }

    void initialPagesAndButtons();
    void macroAndSeniorButtonsKeepThePage();
    void pageButtonsActOnScreenReaderActions();
    void subPageTipsAreToasts();
    void pageButtonTips();
    void profileMenuClosesBeforeItsOperation();
    void pageSwitchWithKeyboard();
    void pageButtonsStayInTheTabOrder_data();
    void pageButtonsStayInTheTabOrder();
    void tabsFollowTheChosenProfile();
    void enterShapeFollowsTheKeyboard();
    void sideLightFunctionsFollowTheKeyboard_data();
    void sideLightFunctionsFollowTheKeyboard();
    void coreReadsTheCurrentKeyboardsProfile();
    void dragSelection_data();
    void dragSelection();
    void dragSelectsNothingOutsideItsPages();
    void spaceOnAKeyDoesWhatAClickDoes_data();
    void spaceOnAKeyDoesWhatAClickDoes();
    void zoomStopsAtItsEnds();
    void lightModeGlue();
    void customLightPaintsListedKeys();
    void customLightWithoutKeyboard();
    void customLightThroughTheReceiver();
    void themeColoursBandAndKeys();
    void accessibleNamesAreEnglish();
    void themeCaptionsRead_data();
    void themeCaptionsRead();
    void profileMenuTextReads_data();
    void profileMenuTextReads();
    void profileMenuItemsWhole_data();
    void profileMenuItemsWhole();

private:
    // The custom-light packets of the light stream's slot 2 a keyboard received.
    static int slotTwoPackets(const DevicePtr &kb)
    {
        int n = 0;
        for (const ZeblinEmu::Report &r : kb->receivedReports())
            n += r[1] == 0x08 && r[2] == 2 ? 1 : 0;
        return n;
    }
    // A ZK87 and a ZK98S (side lights) whose serial reply, and so the end of its start-up
    // exchange, is held back until answering is set.
    struct LateSecond
    {
        DevicePtr plain;
        DevicePtr lit;
        std::shared_ptr<std::atomic<bool>> answering = std::make_shared<std::atomic<bool>>(false);
    };
    static LateSecond plugWithLateSecond()
    {
        LateSecond two;
        two.plain = EmulatorHub::instance().plug(QStringLiteral("ZK87"));
        two.lit = EmulatorHub::instance().plug(QStringLiteral("ZK98S"));
        if (two.lit) {
            const auto answering = two.answering;
            two.lit->setReplyFilter([answering](ZeblinEmu::Report &r) { return r[1] != 0x15 || answering->load(); });
        }
        return two;
    }
    // A page that found an emulated keyboard of this model and made it current.
    std::unique_ptr<DDevicePage> pageWithKeyboard(const char *model, DevicePtr *kb = nullptr, bool receiver = false);
    template <typename T> static T *child(DDevicePage &page, const char *name)
    {
        return page.findChild<T *>(QLatin1String(name));
    }
    static void switchTo(DDevicePage &page, int code) { page.onCurIndexChangedMainPage(code); }
    // The keyboard chosen in the page's device list by a click, and its picture built.
    static bool chooseKeyboard(DDevicePage &page, const DevicePtr &kb)
    {
        if (!QTest::qWaitFor([&] { return page.getHidItemMap().value(kb->path()) != nullptr; }, ZEBLIN_TRY_TIMEOUT_MS))
            return false;
        QTest::mousePress(page.getHidItemMap().value(kb->path()), Qt::LeftButton);
        return QTest::qWaitFor(
            [&] {
                DDeviceKeyboardLink *link = page.getCurrentHidLink();
                return link && QString::fromLatin1(link->hidInfo().hidPath) == kb->path() && page.keyboardFrame();
            },
            ZEBLIN_TRY_TIMEOUT_MS);
    }
    static QList<keyboardButCustom *> selected(DDevicePage &page)
    {
        return page.keyboardFrame()->getSelectedKeys();
    }
};

std::unique_ptr<DDevicePage> DevicePageTest::pageWithKeyboard(const char *model, DevicePtr *kb, bool receiver)
{
    const DevicePtr device = EmulatorHub::instance().plug(QString::fromLatin1(model), QByteArray(), receiver);
    if (kb)
        *kb = device;
    std::unique_ptr<DDevicePage> page(new DDevicePage);
    page->resize(1280, 700);
    if (!QTest::qWaitFor([&] { return page->getCurrentHidInterface() && page->keyboardFrame(); }, 10000))
        return nullptr;
    return page;
}

void DevicePageTest::initialPagesAndButtons()
{
    DDevicePage page;
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget_3")->currentWidget(), child<QWidget>(page, "page_TipShow"));
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget_DeviceChang")->currentWidget(),
             child<QWidget>(page, "page_deviceShow"));
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget_2")->currentWidget(), child<QWidget>(page, "page_ProfileList"));
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentWidget(), child<QWidget>(page, "page_CustomKeys"));
    QCOMPARE(child<QLabel>(page, "label_Tip")->text(), QStringLiteral("Device not connected"));
    QCOMPARE(child<QLabel>(page, "label")->text(), QStringLiteral("Device List"));
    QCOMPARE(child<QLabel>(page, "label_Multiple")->text(), QStringLiteral("1.0"));
    QCOMPARE(page.getCurrentPage(), -1);
    QCOMPARE(page.lightingController()->keyboardLightMode(), -1);

    const char *buttons[] = {"toolButton_CustomKey", "toolButton_TriggerSetting", "toolButton_SeniorKey",
                             "toolButton_LightConfig", "toolButton_Performance", "toolButton_MacroDialog"};
    for (const char *name : buttons) {
        auto *button = child<QToolButton>(page, name);
        QVERIFY2(button, name);
        QCOMPARE(button->size(), QSize(28, 28));
        QCOMPARE(button->isChecked(), QByteArray(name) == "toolButton_CustomKey");
    }
    QButtonGroup *group = page.pageButtonGroup();
    QCOMPARE(group->id(child<QToolButton>(page, "toolButton_CustomKey")), 0);
    QCOMPARE(group->id(child<QToolButton>(page, "toolButton_LightConfig")), 1);
    QCOMPARE(group->id(child<QToolButton>(page, "toolButton_Performance")), 2);
    QCOMPARE(group->id(child<QToolButton>(page, "toolButton_TriggerSetting")), 4);
    QCOMPARE(group->buttons().size(), 4);
    QVERIFY(group->exclusive());

    for (const char *name : {"pushButton_Test", "pushButton_ChangModeTest", "label_ChangModeTest", "label_Multiple",
                             "label_Charging"})
        QVERIFY2(child<QWidget>(page, name)->isHidden(), name);
    for (const char *name : {"page_MouseLight", "page_Onboard", "frame_30", "hidDeviceShowFrame", "widget_MoveTip",
                             "label_ElectricityNum", "comboBox_profileList", "lineEdit_profileName"})
        QVERIFY2(child<QWidget>(page, name), name);
    QVERIFY(child<QWidget>(page, "frame_Url")->isHidden()); // the resource turns it off
    QVERIFY(child<QLabel>(page, "label_Url")->text().contains("Company|https://zeblin.example.com|"));
    QCOMPARE(page.getNoticePoint(), QPoint(page.rect().center().x(), 40));

    // The page's own texts win over the form's after a retranslation.
    page.retranslatePage();
    QCOMPARE(child<QLabel>(page, "label")->text(), QStringLiteral("Device List"));
}

void DevicePageTest::macroAndSeniorButtonsKeepThePage()
{
    DDevicePage page;
    QSignalSpy macro(&page, &DDevicePage::sigShowMacroPage);
    QSignalSpy senior(&page, &DDevicePage::sigShowSeniorKeysPage);
    GlobalHooks::instance()->setInteractLights(true);
    child<QToolButton>(page, "toolButton_MacroDialog")->click();
    child<QToolButton>(page, "toolButton_SeniorKey")->click();
    QCOMPARE(macro.count(), 1);
    QCOMPARE(senior.count(), 1);
    QVERIFY(!GlobalHooks::instance()->isInteractLightsOn());
    // (No editor answers a page alone, so none gives the lights back.)
    GlobalHooks::instance()->reset();
    QVERIFY(!child<QToolButton>(page, "toolButton_MacroDialog")->isChecked());
    QCOMPARE(page.getCurrentPage(), -1);
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentWidget(), child<QWidget>(page, "page_CustomKeys"));

    // The key page's request shows its tab without a switch.
    child<QToolButton>(page, "toolButton_Performance")->click();
    QCOMPARE(page.getCurrentPage(), 2);
    emit page.customKeysPage()->sigAutoIntoCustomKeysPage();
    QVERIFY(child<QToolButton>(page, "toolButton_CustomKey")->isChecked());
    QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentWidget(), child<QWidget>(page, "page_CustomKeys"));
    QCOMPARE(page.getCurrentPage(), 2);
}

// A screen reader toggles a page button (the action it offers): the page switches as on a click.
void DevicePageTest::pageButtonsActOnScreenReaderActions()
{
    DDevicePage page;
    QStackedWidget *stack = child<QStackedWidget>(page, "stackedWidget");
    const struct {
        const char *button;
        int page;
        const char *shown;
    } steps[] = {
        {"toolButton_LightConfig", 1, "page_LightsConfig"},
        {"toolButton_Performance", 2, "page_Performance"},
        {"toolButton_CustomKey", 0, "page_CustomKeys"},
        {"toolButton_LightConfig", 1, "page_LightsConfig"},
    };
    for (const auto &step : steps) {
        auto *button = child<QToolButton>(page, step.button);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face && face->actionInterface());
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QVERIFY2(face->actionInterface()->actionNames().contains(toggle), step.button);
        face->actionInterface()->doAction(toggle);
        QTRY_COMPARE(page.getCurrentPage(), step.page);
        QVERIFY(button->isChecked());
        QCOMPARE(stack->currentWidget(), child<QWidget>(page, step.shown));
    }
}

// Every message of the tabs is one toast of the page.
void DevicePageTest::subPageTipsAreToasts()
{
    DDevicePage page;
    emit page.customKeysPage()->sigSomeMessageTip_CustomKeysPage(QStringLiteral("one"));
    QCOMPARE(page.pageNotice()->text(), QStringLiteral("one"));
    emit page.lightsConfigPage()->sigSomeMessageTip_LightsConfigPage(QStringLiteral("two"));
    QCOMPARE(page.pageNotice()->text(), QStringLiteral("two"));
    emit page.performancePage()->sigSomeMessageTip_PerformancePage(QStringLiteral("three"));
    QCOMPARE(page.pageNotice()->text(), QStringLiteral("three"));
}

void DevicePageTest::pageButtonTips()
{
    DDevicePage page;
    const QList<QPair<const char *, QString>> tips = {
        {"toolButton_CustomKey", "Key Custom"},   {"toolButton_LightConfig", "Light Setting"},
        {"toolButton_MacroDialog", "Macro"},      {"toolButton_Performance", "Performance"},
        {"toolButton_TriggerSetting", "Trigger Setting"}, {"toolButton_SeniorKey", "Senior Keys"}};
    for (const auto &tip : tips) {
        QWidget *button = child<QWidget>(page, tip.first);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        ArrowWidget *popup = page.currentPopup();
        QVERIFY(popup);
        QCOMPARE(popup->size(), QSize(250, 70));
        QCOMPARE(popup->arrowStartX(), 30);
        QCOMPARE(popup->findChild<DToolTipExplain *>()->text(), tip.second);
        QVERIFY(popup->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!popup->isVisible());
    }
}

// The menu's pop-up is gone before the chosen operation runs.
void DevicePageTest::profileMenuClosesBeforeItsOperation()
{
    auto page = pageWithKeyboard("ZK87");
    QVERIFY(page);
    child<QPushButton>(*page, "pushButton_ProfileOperate")->click();
    ArrowWidget *popup = page->currentPopup();
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(160, 180));
    QCOMPARE(popup->arrowStartX(), 120);
    QVERIFY(popup->isVisible());
    auto *menu = popup->findChild<DProfileMenuToolWidget *>();
    QVERIFY(menu);
    bool hiddenFirst = false;
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, [&] { hiddenFirst = !popup->isVisible(); });
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu->findChild<QLabel *>(QStringLiteral("label_ModifyNanme")), &release);
    QVERIFY(hiddenFirst);
    QCOMPARE(child<QStackedWidget>(*page, "stackedWidget_2")->currentWidget(), child<QWidget>(*page, "page_ModifyName"));
}

void DevicePageTest::sideLightFunctionsFollowTheKeyboard_data()
{
    QTest::addColumn<bool>("answersWhileCurrent");
    QTest::newRow("side-light keyboard answers while the other is current") << false;
    QTest::newRow("side-light keyboard answers while it is current") << true;
}

// A keyboard without side lights and one with them, which answers its start-up exchange
// only after the first is current: the key-assignment tab offers the side-light
// ("Atmosphere Light") functions for the keyboard with side lights alone, however late it
// answered, and follows each selection.
void DevicePageTest::sideLightFunctionsFollowTheKeyboard()
{
    QFETCH(bool, answersWhileCurrent);
    const LateSecond two = plugWithLateSecond();
    const DevicePtr &plain = two.plain;
    const DevicePtr &lit = two.lit;
    const auto &answering = two.answering;
    QVERIFY(plain && lit);

    DDevicePage page;
    page.resize(1280, 700);
    const auto currentPath = [&] {
        DDeviceKeyboardLink *link = page.getCurrentHidLink();
        return link ? QString::fromLatin1(link->hidInfo().hidPath) : QString();
    };
    // A click on the keyboard's entry, and the wait until it is current.
    const auto select = [&](const DevicePtr &kb) {
        DDeviceListItem *entry = page.getHidItemMap().value(kb->path());
        if (!entry)
            return false;
        QTest::mousePress(entry, Qt::LeftButton);
        return QTest::qWaitFor([&] { return currentPath() == kb->path(); }, ZEBLIN_TRY_TIMEOUT_MS);
    };
    auto *sideLights = child<QToolButton>(page, "toolButton_SideLightAbout");
    QVERIFY(sideLights);
    const auto offered = [&] { return !sideLights->isHidden(); };

    QTRY_COMPARE(currentPath(), plain->path());
    QTRY_VERIFY(page.getCurrentHidLink()->isReady());
    QVERIFY(!offered());
    QPointer<DDeviceKeyboardLink> litLink = page.getHidLinkMap().value(lit->path());
    QVERIFY(litLink && !litLink->isReady());
    if (answersWhileCurrent) {
        QVERIFY(select(lit));
        QVERIFY(!offered());
    }

    answering->store(true);
    QTRY_VERIFY(litLink && litLink->isReady());
    if (!answersWhileCurrent) {
        // The tab shown again still reads the keyboard that is current.
        switchTo(page, 1);
        switchTo(page, 0);
        QVERIFY(!offered());
        QVERIFY(page.getCurrentHidLink()->getSideLightTypeSupport().lightTypeList.isEmpty());
        QVERIFY(select(lit));
    }
    QTRY_VERIFY(offered());

    QVERIFY(select(plain));
    QVERIFY(!offered());
    switchTo(page, 1);
    switchTo(page, 0);
    QVERIFY(!offered());
    QVERIFY(select(lit));
    QVERIFY(offered());
}

// Two keyboards, the second answering its start-up exchange (and so getting its profiles)
// only after the first is current: what the core reads as the current profile (a key's
// stored function, the profile a switch-profile key names) stays the current keyboard's
// through the other's answer, and follows each selection.
void DevicePageTest::coreReadsTheCurrentKeyboardsProfile()
{
    const LateSecond keyboards = plugWithLateSecond();
    QVERIFY(keyboards.plain && keyboards.lit);
    DDevicePage page;
    page.resize(1280, 700);
    const auto select = [&](const DevicePtr &kb) {
        if (!QTest::qWaitFor([&] { return page.getHidItemMap().value(kb->path()); }, ZEBLIN_TRY_TIMEOUT_MS))
            return false;
        QTest::mousePress(page.getHidItemMap().value(kb->path()), Qt::LeftButton);
        return QTest::qWaitFor(
            [&] {
                DDeviceKeyboardLink *link = page.getCurrentHidLink();
                return link && kb->path() == QLatin1String(link->hidInfo().hidPath) && link->isReady()
                    && !page.getProfileXmlPath().isEmpty();
            },
            ZEBLIN_TRY_TIMEOUT_MS);
    };
    // Key 4's stored function on the current layer, and the description of a key that
    // switches to a profile.
    const auto keyFour = [] {
        KeyOperateInfo info;
        return KeyFunctionStore::currentLayer().read(4, &info, true) ? KeyRecord::type(info) : -1;
    };
    const auto profileName = [](int index) {
        KeyOperateInfo info {};
        qstrncpy(info.type, "7", sizeof info.type);
        qstrncpy(info.data, QByteArray::number(index).constData(), sizeof info.data);
        DDataManager *data = DDataManager::getInstance();
        data->getKeyFunctionTypeName(info);
        return data->getKeyFunctionValueName();
    };

    QVERIFY(select(keyboards.plain));
    const QByteArray plainPath = QFile::encodeName(page.getProfileXmlPath());
    const int plainIndex = page.getProfileIndex();
    QVERIFY(CZeblinXML_ModifyProfileNodeInfo(plainPath.constData(), QByteArray::number(plainIndex).constData(),
                                             "Typing")
            & 0xFF);
    QVERIFY(KeyFunctionStore(plainPath.constData(), plainIndex)
                .write(4, QStringLiteral("A"), KeyFunctionType::SwitchProfile, 1, 1, "1"));
    QCOMPARE(CurrentProfile::path(), plainPath);
    QCOMPARE(CurrentProfile::index(), plainIndex);
    QCOMPARE(keyFour(), int(KeyFunctionType::SwitchProfile));
    QCOMPARE(profileName(plainIndex), QStringLiteral("Typing"));

    // The other keyboard answers and its link takes its own profile; the core still reads
    // the current one's.
    QPointer<DDeviceKeyboardLink> litLink = page.getHidLinkMap().value(keyboards.lit->path());
    QVERIFY(litLink && !litLink->isReady());
    keyboards.answering->store(true);
    QTRY_VERIFY(litLink && litLink->isReady() && !litLink->getSerialNumber().isEmpty());
    // Its side-light modes are the last of its start-up answers.
    QTRY_VERIFY(litLink && !litLink->getSideLightTypeSupport().lightTypeList.isEmpty());
    QCOMPARE(CurrentProfile::path(), plainPath);
    QCOMPARE(keyFour(), int(KeyFunctionType::SwitchProfile));
    QCOMPARE(profileName(plainIndex), QStringLiteral("Typing"));

    QVERIFY(select(keyboards.lit));
    const QByteArray litPath = QFile::encodeName(page.getProfileXmlPath());
    QVERIFY(litPath != plainPath);
    QCOMPARE(CurrentProfile::path(), litPath);
    QCOMPARE(litLink->profilePath(), litPath);
    QCOMPARE(keyFour(), -1);
    QCOMPARE(profileName(1), QStringLiteral("Profile1"));

    QVERIFY(select(keyboards.plain));
    QCOMPARE(CurrentProfile::path(), plainPath);
    QCOMPARE(keyFour(), int(KeyFunctionType::SwitchProfile));
    QCOMPARE(profileName(plainIndex), QStringLiteral("Typing"));
}

// Leaving the trigger page ends the keyboard's live travel display with one report; during
// a key calibration the page refuses to leave.
void DevicePageTest::pageSwitchWithKeyboard()
{
    DevicePtr kb;
    auto page = pageWithKeyboard("ZM68HE", &kb);
    QVERIFY(page);
    DDataManager *data = DDataManager::getInstance();
    auto *stack = child<QStackedWidget>(*page, "stackedWidget");
    auto *trigger = child<QToolButton>(*page, "toolButton_TriggerSetting");
    QCOMPARE(child<QStackedWidget>(*page, "stackedWidget_3")->currentWidget(), child<QWidget>(*page, "page_HaveDevice"));
    QVERIFY(!trigger->isHidden());

    trigger->click();
    QCOMPARE(page->getCurrentPage(), 4);
    QCOMPARE(stack->currentWidget(), child<QWidget>(*page, "page_TriggerSetting"));
    QVERIFY(page->dragOverlay()->isDragEnabled());
    QCOMPARE(page->triggerSettingPage()->loadCount(), 1);
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList())
        QVERIFY(!key->isLightColorVisible());

    // Trigger page to trigger page: nothing is sent.
    trigger->click();
    QTest::qWait(200);
    QCOMPARE(travelDisplayEnds(kb), 0);

    data->setKeyCalibrationRunning(true);
    child<QToolButton>(*page, "toolButton_CustomKey")->click();
    QCOMPARE(page->getCurrentPage(), 4);
    QVERIFY(trigger->isChecked());
    QCOMPARE(stack->currentWidget(), child<QWidget>(*page, "page_TriggerSetting"));
    QCOMPARE(page->pageNotice()->text(), QStringLiteral("Key calibration in progress, please wait a moment"));
    QCOMPARE(travelDisplayEnds(kb), 0);

    data->setKeyCalibrationRunning(false);
    child<QToolButton>(*page, "toolButton_Performance")->click();
    QCOMPARE(page->getCurrentPage(), 2);
    QCOMPARE(stack->currentWidget(), child<QWidget>(*page, "page_Performance"));
    QVERIFY(QTest::qWaitFor([&] { return travelDisplayEnds(kb) >= 1; }, 15000));
    QTest::qWait(200);
    QCOMPARE(travelDisplayEnds(kb), 1);
    for (const ZeblinEmu::Report &r : kb->receivedReports()) {
        if (r[0] != 0x01 || r[1] != 0x29 || r[6] != 3)
            continue;
        QCOMPARE(int(r[5]), 0x18);
        for (int i : {2, 3, 4})
            QCOMPARE(int(r[i]), 0);
        for (int i = 7; i < 64; ++i)
            QCOMPARE(int(r[i]), 0);
    }

    // Every switch clears the trigger page's calibration mode and forgets the key to calibrate.
    emit data->sigTheMagneticKeyboardCalibrationPoint(2, 3);
    QCOMPARE(page->hallEffectController()->calibrationKeyX(), 2);
    const int clears = page->triggerSettingPage()->clearCalibrationCount();
    child<QToolButton>(*page, "toolButton_LightConfig")->click();
    QCOMPARE(page->triggerSettingPage()->clearCalibrationCount(), clears + 1);
    QCOMPARE(page->hallEffectController()->calibrationKeyX(), -1);
    QCOMPARE(page->hallEffectController()->calibrationKeyY(), -1);
    QCOMPARE(stack->currentWidget(), child<QWidget>(*page, "page_LightsConfig"));
}

void DevicePageTest::pageButtonsStayInTheTabOrder_data()
{
    QTest::addColumn<bool>("fromLights"); // the arrow leaves the light page shown, else it shows Trigger Setting
    QTest::newRow("trigger page shown") << false;
    QTest::newRow("light page shown") << true;
}

// Arrows in the page buttons reach Trigger Setting on a Hall-effect keyboard, and the group's
// one Tab stop with it; on a keyboard without that page the stop is on the checked button,
// from which the arrows reach every page: no page button leaves the Tab order.
void DevicePageTest::pageButtonsStayInTheTabOrder()
{
    QFETCH(bool, fromLights);
    const DevicePtr hallEffect = EmulatorHub::instance().plug(QStringLiteral("ZM68HE"));
    const DevicePtr plain = EmulatorHub::instance().plug(QStringLiteral("ZK98S"));
    QVERIFY(hallEffect && plain);
    DDevicePage page;
    page.resize(1280, 700);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    const auto select = [&](const DevicePtr &kb) { return chooseKeyboard(page, kb); };
    auto *customKey = child<QToolButton>(page, "toolButton_CustomKey");
    auto *trigger = child<QToolButton>(page, "toolButton_TriggerSetting");
    auto *macro = child<QToolButton>(page, "toolButton_MacroDialog");
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return QApplication::focusWidget();
    };
    QVERIFY(select(hallEffect));
    QVERIFY(!trigger->isHidden());
    if (fromLights)
        child<QToolButton>(page, "toolButton_LightConfig")->click();
    customKey->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), customKey);
    QCOMPARE(press(Qt::Key_Right), trigger);
    QTRY_COMPARE(page.getCurrentPage(), int(fromLights ? DDevicePage::PageLights : DDevicePage::PageTrigger));

    QVERIFY(select(plain));
    QVERIFY(trigger->isHidden());
    macro->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), macro);
    QWidget *stop = press(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(stop && stop->parentWidget() == macro->parentWidget(), stop ? qPrintable(stop->objectName()) : "none");
    QCOMPARE(stop, page.pageButtonGroup()->checkedButton());
    QSet<QString> reached {stop->objectName()};
    for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
        reached << press(arrow)->objectName();
    QCOMPARE(reached, QSet<QString>({"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance"}));
    // Tab leaves the group for the next control and Shift+Tab comes back to it.
    QCOMPARE(press(Qt::Key_Tab), macro);
    QVERIFY(page.pageButtonGroup()->buttons().contains(qobject_cast<QAbstractButton *>(press(Qt::Key_Tab, Qt::ShiftModifier))));
    // A screen reader can put the focus on any page button shown.
    for (QAbstractButton *button : page.pageButtonGroup()->buttons()) {
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY2(button->isHidden() || actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()),
                 qPrintable(button->objectName()));
    }
}

void DevicePageTest::dragSelection_data()
{
    QTest::addColumn<QList<int>>("band");   // as the overlay reports it
    QTest::addColumn<QList<int>>("rect");   // what selects the same keys; empty: nothing selected
    QTest::addColumn<bool>("keepsPrevious"); // a click: the selection stays
    QTest::newRow("right to left, bottom to top") << QList<int>({300, 150, 30, 30}) << QList<int>({30, 30, 300, 150}) << false;
    QTest::newRow("left to right, bottom to top") << QList<int>({30, 150, 300, 30}) << QList<int>({30, 30, 300, 150}) << false;
    QTest::newRow("right to left, top to bottom") << QList<int>({300, 30, 30, 150}) << QList<int>({30, 30, 300, 150}) << false;
    QTest::newRow("ordered") << QList<int>({30, 30, 300, 150}) << QList<int>({30, 30, 300, 150}) << false;
    QTest::newRow("equal x") << QList<int>({50, 20, 50, 150}) << QList<int>() << false;
    QTest::newRow("right press") << QList<int>({0, 0, 0, 0}) << QList<int>() << false;
    QTest::newRow("click") << QList<int>({50, 50, 50, 50}) << QList<int>() << true;
}

void DevicePageTest::dragSelection()
{
    QFETCH(QList<int>, band);
    QFETCH(QList<int>, rect);
    QFETCH(bool, keepsPrevious);
    auto page = pageWithKeyboard("ZM68HE");
    QVERIFY(page);
    switchTo(*page, 4);
    hidDeviceJoinFrame *frame = page->keyboardFrame();

    QList<keyboardButCustom *> expected;
    if (!rect.isEmpty()) {
        frame->selectKeysInRect(rect[0], rect[1], rect[2], rect[3]);
        expected = selected(*page);
        QVERIFY(!expected.isEmpty());
    }
    // Start from another selection, so that a wrong rectangle shows.
    frame->selectKeysInRect(1, 1, 700, 400);
    const QList<keyboardButCustom *> before = selected(*page);
    page->onDragArea_SelectKeys(band[0], band[1], band[2], band[3]);
    auto sorted = [](QList<keyboardButCustom *> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    QCOMPARE(sorted(selected(*page)), sorted(keepsPrevious ? before : expected));
}

void DevicePageTest::dragSelectsNothingOutsideItsPages()
{
    auto page = pageWithKeyboard("ZK98S");
    QVERIFY(page);
    colorInfoData mode {};
    for (int code : {0, 1, 2}) {
        switchTo(*page, code);
        page->onDragArea_SelectKeys(1, 1, 700, 400);
        QVERIFY2(selected(*page).isEmpty(), qPrintable(QString::number(code)));
    }
    // On the light page only the custom mode selects.
    switchTo(*page, 1);
    mode.ledType = 10;
    emit page->lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(10, mode);
    QVERIFY(page->dragOverlay()->isDragEnabled());
    page->onDragArea_SelectKeys(1, 1, 700, 400);
    QVERIFY(!selected(*page).isEmpty());
    // Leaving Custom clears the selection and turns dragging off.
    mode.ledType = 3;
    emit page->lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(3, mode);
    QVERIFY(selected(*page).isEmpty());
    QVERIFY(!page->dragOverlay()->isDragEnabled());
    page->onDragArea_SelectKeys(1, 1, 700, 400);
    QVERIFY(selected(*page).isEmpty());
}

void DevicePageTest::spaceOnAKeyDoesWhatAClickDoes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<int>("lightMode"); // -1: the page's own
    QTest::addColumn<bool>("selects");  // else the key becomes the key being assigned
    QTest::newRow("Key Custom") << "ZK98S" << int(DDevicePage::PageCustomKeys) << -1 << false;
    QTest::newRow("Light Setting, custom light") << "ZK98S" << int(DDevicePage::PageLights) << 10 << true;
    QTest::newRow("Light Setting, static") << "ZK98S" << int(DDevicePage::PageLights) << 3 << false;
    QTest::newRow("Trigger Setting") << "ZM68HE" << int(DDevicePage::PageTrigger) << -1 << true;
}

// Space and Return on a key of the picture do what a mouse click on it does on the page
// shown: on the light and trigger pages the overlay over the picture takes the click (it
// selects the key or does nothing), elsewhere the key becomes the one being assigned.
void DevicePageTest::spaceOnAKeyDoesWhatAClickDoes()
{
    QFETCH(QString, model);
    QFETCH(int, pageCode);
    QFETCH(int, lightMode);
    QFETCH(bool, selects);
    auto page = pageWithKeyboard(model.toLatin1().constData());
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const auto pageButtons = page->findChild<QAbstractButton *>("toolButton_CustomKey")->group();
    QVERIFY(pageButtons);
    pageButtons->button(pageCode)->click();
    QCOMPARE(page->getCurrentPage(), pageCode);
    if (lightMode >= 0) {
        colorInfoData mode {};
        mode.ledType = lightMode;
        emit page->lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(lightMode, mode);
    }
    auto *keyText = child<QLabel>(*page, "label_KeyChar");
    QList<keyboardButCustom *> keys;
    for (keyboardButCustom *key : page->findChildren<keyboardButCustom *>())
        if (key->width() > 0 && key->isRemappable() && key->getKeyCharacter().size() == 1 && key->isVisible())
            keys << key;
    QVERIFY(keys.size() >= 3);
    // What happened, the key's name written as "key".
    const auto outcome = [&](keyboardButCustom *key) {
        QStringList what;
        what << QString::number(page->getCurrentPage());
        for (keyboardButCustom *k : selected(*page))
            what << QStringLiteral("selected ") + (k == key ? QStringLiteral("key") : k->getKeyCharacter());
        what << QStringLiteral("assigning ") + (keyText->text() == key->getKeyCharacter() ? QStringLiteral("key") : keyText->text());
        return what;
    };
    const auto reset = [&] {
        page->keyboardFrame()->selectKeysInRect(0, 0, 0, 0);
        keyText->setText(QString());
    };
    // A click on the first key.
    keyboardButCustom *key = keys.at(0);
    const QPoint centre = key->rect().center();
    QWidget *top = page->childAt(page->mapFromGlobal(key->mapToGlobal(centre)));
    QVERIFY(top);
    reset();
    const QStringList before = outcome(key);
    const QPoint at = top->mapFromGlobal(key->mapToGlobal(centre));
    QTest::mouseMove(top, at);
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, at);
    const QStringList clicked = outcome(key);
    QVERIFY2(clicked != before || (!selects && lightMode >= 0), qPrintable(clicked.join(", ")));
    QCOMPARE(clicked.first(), QString::number(pageCode));
    QCOMPARE(clicked.contains(QStringLiteral("selected key")), selects);

    // Space on the second, Return on the third.
    for (const Qt::Key typed : {Qt::Key_Space, Qt::Key_Return}) {
        key = keys.at(typed == Qt::Key_Space ? 1 : 2);
        reset();
        // The pointer elsewhere, as a keyboard user's is.
        QTest::mouseMove(page.get(), QPoint(2, 2));
        key->setFocus(Qt::TabFocusReason);
        QTest::keyClick(key, typed);
        QCOMPARE(outcome(key), clicked);
        QCOMPARE(QApplication::focusWidget(), key);
    }
    if (selects) { // a second press takes the key out again, as a second click does
        QTest::keyClick(key, Qt::Key_Space);
        QVERIFY(!selected(*page).contains(key));
    }
}

// Two profiles that differ in their key light mode and Win lock, the second chosen from the
// profile list while a key is picked: the key-assignment tab, shown, forgets the key at once
// with no tab switch; the keyboard gets the profile's light mode at once; the lighting and
// keyboard settings tabs, not shown, show the profile chosen when they are shown next, and
// shown again with nothing changed they read and send nothing.
void DevicePageTest::tabsFollowTheChosenProfile()
{
    DevicePtr kb;
    auto page = pageWithKeyboard("ZK87", &kb);
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QTRY_VERIFY(!page->getProfileXmlPath().isEmpty());
    const QByteArray path = QFile::encodeName(page->getProfileXmlPath());
    auto *profiles = child<QComboBox>(*page, "comboBox_profileList");
    QVERIFY(QMetaObject::invokeMethod(page.get(), "onProfileCreate"));
    QCOMPARE(profiles->count(), 2);
    const QList<QAbstractButton *> pageButtons = child<QAbstractButton>(*page, "toolButton_CustomKey")->group()->buttons();
    const auto tabButton = [&](const char *name) { return child<QAbstractButton>(*page, name); };
    DLightsConfigPage *lights = page->lightsConfigPage();
    const auto lightButton = [&](const char *name) { return lights->findChild<QAbstractButton *>(QLatin1String(name)); };
    auto *winLock = page->performancePage()->findChild<QCheckBox *>(QStringLiteral("checkBox_disableWindowsKey"));
    const auto modesSent = [&] {
        QList<int> modes;
        for (const ZeblinEmu::Report &r : DeviceTest::receivedWithCommand(kb, 0x06))
            modes << r[6];
        return modes;
    };

    // Profile 2: Aurora and the Win key locked, set on the tabs.
    profiles->setCurrentIndex(1);
    QCOMPARE(page->getProfileIndex(), profiles->itemData(1).toInt());
    tabButton("toolButton_LightConfig")->click();
    lightButton("toolButton_Aurora")->click();
    QTRY_VERIFY(!modesSent().isEmpty() && modesSent().last() == 7);
    tabButton("toolButton_Performance")->click();
    winLock->click();
    QVERIFY(winLock->isChecked());

    // A key picked on the key-assignment tab, then profile 1 chosen.
    tabButton("toolButton_CustomKey")->click();
    const int firstMode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0);
    QVERIFY(firstMode != 7);
    auto *keyText = child<QLabel>(*page, "label_KeyChar");
    keyboardButCustom *key = nullptr;
    for (keyboardButCustom *k : page->findChildren<keyboardButCustom *>())
        if (!key && k->width() > 0 && k->isRemappable() && k->getKeyCharacter().size() == 1 && k->isVisible())
            key = k;
    QVERIFY(key);
    const QPoint centre = key->rect().center();
    QWidget *top = page->childAt(page->mapFromGlobal(key->mapToGlobal(centre)));
    QVERIFY(top);
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFromGlobal(key->mapToGlobal(centre)));
    QCOMPARE(keyText->text(), key->getKeyCharacter());
    QSignalSpy switched(pageButtons.first()->group(), &QButtonGroup::idClicked);
    const int sentBefore = modesSent().size();
    profiles->setCurrentIndex(0);
    QCOMPARE(page->getProfileIndex(), 1);
    QCOMPARE(switched.count(), 0);
    QCOMPARE(page->getCurrentPage(), int(DDevicePage::PageCustomKeys));
    QCOMPARE(keyText->text(), QStringLiteral("NULL"));
    QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), -1);
    QCOMPARE(page->customKeysPage()->pageCode(), int(KeyPageCode::Default));
    QTRY_COMPARE(modesSent().size(), sentBefore + 1);
    QCOMPARE(modesSent().last(), firstMode);

    // Shown next, the lighting and keyboard settings tabs show profile 1 (the lighting tab
    // sends its mode as every entry after a profile change does).
    tabButton("toolButton_LightConfig")->click();
    QVERIFY(!lightButton("toolButton_Aurora")->isChecked());
    QCOMPARE(page->lightingController()->keyboardLightMode(), firstMode);
    QTRY_COMPARE(modesSent().size(), sentBefore + 2);
    QCOMPARE(modesSent().last(), firstMode);
    tabButton("toolButton_Performance")->click();
    QVERIFY(!winLock->isChecked());

    // Shown again with the same profile: nothing read or sent; the picture and the lighting
    // still follow the mode shown. A mode chosen afterwards is the next report out.
    tabButton("toolButton_CustomKey")->click();
    tabButton("toolButton_LightConfig")->click();
    QCOMPARE(page->lightingController()->keyboardLightMode(), firstMode);
    for (keyboardButCustom *k : KeyboardViewKeys::instance()->getKeyButtonList())
        QVERIFY(k->isLightColorVisible());
    lightButton("toolButton_Static")->click();
    const int staticMode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0);
    QVERIFY(staticMode != firstMode);
    QTRY_COMPARE(modesSent().size(), sentBefore + 3);
    QCOMPARE(modesSent().last(), staticMode);
    tabButton("toolButton_Performance")->click();
    QVERIFY(!winLock->isChecked());

    // Profile 2 again: its Win lock is on the keyboard settings when they are shown next.
    profiles->setCurrentIndex(1);
    tabButton("toolButton_Performance")->click();
    QVERIFY(winLock->isChecked());
}

// The ZK98S draws its Enter key with a notch, the ZK87 without: the current keyboard tells
// the shape, and the zoomed picture follows each selection.
void DevicePageTest::enterShapeFollowsTheKeyboard()
{
    const DevicePtr plain = EmulatorHub::instance().plug(QStringLiteral("ZK87"));
    const DevicePtr notched = EmulatorHub::instance().plug(QStringLiteral("ZK98S"));
    QVERIFY(plain && notched);
    DDevicePage page;
    page.resize(1280, 700);
    const auto select = [&](const DevicePtr &kb) { return chooseKeyboard(page, kb); };
    auto *bigger = child<QPushButton>(page, "pushButton_MoreBig");
    // The Enter key's notch after one step of zoom (1.1), and whether the key has one.
    const auto zoomedNotch = [&] {
        bigger->click();
        keyboardButCustom *enter = nullptr;
        for (keyboardButCustom *k : KeyboardViewKeys::instance()->getKeyButtonList())
            if (k->getKeyDec() == KeyboardLayout::EnterKeyCode)
                enter = k;
        return enter && enter->isSpecialEnter() ? QPoint(enter->getEnterNotchX(), enter->getEnterNotchY()) : QPoint();
    };
    for (const DevicePtr &kb : {notched, plain, notched}) {
        QVERIFY(select(kb));
        const bool notch = kb == notched;
        QCOMPARE(page.customKeysPage()->currentKeyboard()->hasSpecialEnterKey(), notch);
        QCOMPARE(zoomedNotch(), notch ? QPoint(11, 39) : QPoint());
    }
}

void DevicePageTest::zoomStopsAtItsEnds()
{
    auto page = pageWithKeyboard("ZK87");
    QVERIFY(page);
    auto *label = child<QLabel>(*page, "label_Multiple");
    auto *bigger = child<QPushButton>(*page, "pushButton_MoreBig");
    auto *smaller = child<QPushButton>(*page, "pushButton_MoreSmall");
    QCOMPARE(label->text(), QStringLiteral("1.0"));
    smaller->click();
    QCOMPARE(label->text(), QStringLiteral("1.0"));
    for (int i = 0; i < 5; ++i)
        bigger->click();
    QCOMPARE(label->text(), QStringLiteral("1.5"));
    QCOMPARE(page->keyboardFrame()->getScale(), 1.5f);
    for (int i = 0; i < 8; ++i)
        bigger->click();
    QCOMPARE(label->text(), QStringLiteral("2.0"));
    QCOMPARE(page->keyboardFrame()->getScale(), 2.0f);
    for (int i = 0; i < 12; ++i)
        smaller->click();
    QCOMPARE(label->text(), QStringLiteral("1.0"));
    QCOMPARE(page->keyboardFrame()->getScale(), 1.0f);
}

void DevicePageTest::lightModeGlue()
{
    DevicePtr kb;
    auto page = pageWithKeyboard("ZK87", &kb);
    QVERIFY(page);
    DLightsConfigPage *lights = page->lightsConfigPage();
    colorInfoData data {};
    data.hidType = 0;
    data.ledType = 8; // Ripple
    emit lights->sigSelectCurrentLightTypeIndex_KB(8, data);
    QVERIFY(GlobalHooks::instance()->isInteractLightsOn());
    QCOMPARE(page->lightingController()->lighting()->keyboardSettings().ledType, 8);
    QCOMPARE(page->lightingController()->keyboardLightMode(), 8);
    data.ledType = 3; // Static
    emit lights->sigSelectCurrentLightTypeIndex_KB(3, data);
    QVERIFY(!GlobalHooks::instance()->isInteractLightsOn());

    data.ledBrightness = 4;
    emit lights->sigLightConfigHaveChanged(0, data);
    QCOMPARE(page->lightingController()->lighting()->keyboardSettings().ledBrightness, 4);
    data.hidType = 1;
    data.ledBrightness = 2;
    emit lights->sigLightConfigHaveChanged(0, data);
    QCOMPARE(page->lightingController()->lighting()->sideSettings().ledBrightness, 2);
    QCOMPARE(page->lightingController()->lighting()->keyboardSettings().ledBrightness, 4);

    // A colour for the selected keys in Custom mode paints them and goes to the lighting.
    switchTo(*page, 1);
    data.hidType = 0;
    data.ledType = 10;
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, data);
    page->keyboardFrame()->selectKeysInRect(1, 1, 700, 400);
    const QList<keyboardButCustom *> keys = selected(*page);
    QVERIFY(!keys.isEmpty());
    data.topColorR = 10;
    data.topColorG = 200;
    data.topColorB = 30;
    emit lights->sigLightConfigHaveChanged_Custom(0, data);
    for (keyboardButCustom *key : keys)
        QCOMPARE(key->getKeyLightColor(), QColor(10, 200, 30, 255));
    // The lighting's key frame takes the painted colours for the next preview; over USB no
    // colours go into the light stream's custom slot.
    lightDealMain *lighting = page->lightingController()->lighting();
    int painted = 0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            if (!keys.contains(lighting->keyButton(r, c)))
                continue;
            ++painted;
            const LightFrameRecord &cell = lighting->keyFrame(r, c);
            QCOMPARE(QColor(cell.red, cell.green, cell.blue), QColor(10, 200, 30));
            QCOMPARE(cell.level, 255);
        }
    }
    QCOMPARE(painted, keys.size());
    QTest::qWait(200); // what was queued has reached the keyboard
    QCOMPARE(slotTwoPackets(kb), 0);

    // Selecting a keyboard starts the PC lighting; the window's close stops it.
    QVERIFY(page->lightingController()->lighting()->isPreviewEnabled());
    QVERIFY(page->lightingController()->lighting()->isKeyFrameThreadRunning());
    QVERIFY(page->lightingController()->lighting()->isLightSyncRunning());
    page->lightingController()->stopPcLightingIfRunning();
    QVERIFY(!page->lightingController()->lighting()->isPreviewEnabled());
    QVERIFY(!page->lightingController()->lighting()->isKeyFrameThreadRunning());
    QVERIFY(!page->lightingController()->lighting()->isSideFrameThreadRunning());
    QVERIFY(!page->lightingController()->lighting()->isLightSyncRunning());
}

// A chosen custom light paints its keys and every other key black; items on a cell without
// a key (a preset of another layout, an imported profile) or outside the grid are skipped.
void DevicePageTest::customLightPaintsListedKeys()
{
    DevicePtr kb;
    auto page = pageWithKeyboard("ZK87", &kb);
    QVERIFY(page);
    lightDealMain *lighting = page->lightingController()->lighting();
    QList<QPoint> keys;
    for (int c = 0; c < 22 && keys.size() < 3; ++c) {
        if (lighting->keyButton(1, c))
            keys << QPoint(1, c);
    }
    QCOMPARE(keys.size(), 3);
    // The shipped layouts fill the whole grid; a layout with fewer entries leaves cells
    // without a key, as this one now does.
    const QPoint empty = keys.takeLast();
    keyboardButCustom *removed = lighting->keyButton(empty.x(), empty.y());
    lighting->setKeyButton(empty.x(), empty.y(), nullptr);

    const QByteArray path = page->getProfileXmlPath().toLocal8Bit();
    const QByteArray index = QByteArray::number(page->getProfileIndex());
    QVERIFY(!path.isEmpty());
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(path.constData(), index.constData(), "4", "Mine", "UnUsing", -1));
    auto add = [&](int row, int column, int r, int g, int b) {
        CustomLightItem item {};
        std::strcpy(item.keyCode, "4");
        item.indexX = row;
        item.indexY = column;
        item.colorR = r;
        item.colorG = g;
        item.colorB = b;
        QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(path.constData(), index.constData(), "4", item));
    };
    add(keys[0].x(), keys[0].y(), 250, 10, 10);
    add(keys[1].x(), keys[1].y(), 10, 10, 250);
    add(empty.x(), empty.y(), 1, 2, 3);
    add(6, 3, 1, 2, 3);
    add(2, 22, 1, 2, 3);

    emit page->lightsConfigPage()->sigCustomLightItemHaveChanged(1, QStringLiteral("4"), QStringLiteral("Mine"));
    QCOMPARE(lighting->keyButton(keys[0].x(), keys[0].y())->getKeyLightColor(), QColor(250, 10, 10));
    QCOMPARE(lighting->keyButton(keys[1].x(), keys[1].y())->getKeyLightColor(), QColor(10, 10, 250));
    int black = 0;
    for (int r = 0; r < ZeblinLightRows; ++r)
        for (int c = 0; c < ZeblinLightColumns; ++c)
            if (keyboardButCustom *key = lighting->keyButton(r, c); key && key->getKeyLightColor() == QColor(0, 0, 0))
                ++black;
    QCOMPARE(black, int(KeyboardViewKeys::instance()->getKeyButtonList().size()) - 3);
    QVERIFY(removed->getKeyLightColor() != QColor(1, 2, 3));
    // The lighting's key frame follows the keys; the cell whose key left the grid is black.
    auto frameColour = [&](const QPoint &p) {
        const LightFrameRecord &cell = lighting->keyFrame(p.x(), p.y());
        return QColor(cell.red, cell.green, cell.blue);
    };
    QCOMPARE(frameColour(keys[0]), QColor(250, 10, 10));
    QCOMPARE(frameColour(keys[1]), QColor(10, 10, 250));
    QCOMPARE(frameColour(empty), QColor(0, 0, 0));
    QCOMPARE(lighting->keyFrame(empty.x(), empty.y()).level, 255);
    QTest::qWait(200); // what was queued has reached the keyboard
    QCOMPARE(slotTwoPackets(kb), 0);
}

// Before any keyboard is selected the lighting's grid is empty; a custom light chosen then
// paints nothing and touches no key.
void DevicePageTest::customLightWithoutKeyboard()
{
    ProfileStore store;
    DDevicePage page;
    page.lightsConfigPage()->currentKeyboard()->setProfile(store.path, 1);
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(store.path.constData(), "1", "0", "Mine", "Using", 0));
    CustomLightItem item {};
    item.indexX = 2;
    item.indexY = 5;
    item.colorR = 200;
    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(store.path.constData(), "1", "0", item));
    emit page.lightsConfigPage()->sigCustomLightItemHaveChanged(0, QStringLiteral("0"), QString());
    // The lighting's key frame is all black, at full level.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 22; ++c) {
            const LightFrameRecord &cell = page.lightingController()->lighting()->keyFrame(r, c);
            QCOMPARE(QColor(cell.red, cell.green, cell.blue), QColor(0, 0, 0));
            QCOMPARE(cell.level, 255);
        }
    }
}

// Through the 2.4 GHz receiver a chosen custom light also goes into the keyboard's custom
// slot 2, with the colours the keys now store.
void DevicePageTest::customLightThroughTheReceiver()
{
    DevicePtr receiver;
    auto page = pageWithKeyboard("ZK75W", &receiver, true);
    QVERIFY(page);
    lightDealMain *lighting = page->lightingController()->lighting();
    QPoint cell(-1, -1);
    for (int c = 0; c < 22 && cell.x() < 0; ++c) {
        if (lighting->keyButton(2, c))
            cell = QPoint(2, c);
    }
    QVERIFY(cell.x() >= 0);
    const QByteArray path = page->getProfileXmlPath().toLocal8Bit();
    const QByteArray index = QByteArray::number(page->getProfileIndex());
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(path.constData(), index.constData(), "4", "Mine", "UnUsing", -1));
    CustomLightItem item {};
    std::strcpy(item.keyCode, "4");
    item.indexX = cell.x();
    item.indexY = cell.y();
    item.colorR = 40;
    item.colorG = 50;
    item.colorB = 60;
    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(path.constData(), index.constData(), "4", item));
    emit page->lightsConfigPage()->sigCustomLightItemHaveChanged(-1, QStringLiteral("4"), QStringLiteral("Mine"));
    QTRY_COMPARE(slotTwoPackets(receiver), 8);
    const auto &slot = receiver->customLight[2];
    const size_t at = size_t(3 * (cell.x() * 22 + cell.y()));
    QCOMPARE(QColor(slot[at], slot[at + 1], slot[at + 2]), QColor(40, 50, 60));
}

void DevicePageTest::themeColoursBandAndKeys()
{
    auto page = pageWithKeyboard("ZK87");
    QVERIFY(page);
    DDataManager *data = DDataManager::getInstance();
    for (int theme : {2, 3}) {
        data->loadTheme(theme);
        page->applyTheme();
        const QStringList parts = data->getThemeColors().TextCheckedColor.split(',');
        const QColor checked(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
        QCOMPARE(page->dragOverlay()->getRectColor(), checked);
        QVERIFY(child<QLabel>(*page, "label_Url")->text().contains(
            QStringLiteral("rgb(%1)").arg(data->getThemeColors().TextCheckedLabelColor)));
        QVERIFY(child<QWidget>(*page, "widget_MoveTip")->isHidden());
        QTRY_COMPARE(child<QWidget>(*page, "widget_4")->styleSheet().contains("QScrollBar"), true);
        for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList())
            QVERIFY(key->isLightColorVisible());
        // The device list entries follow the page's theme.
        QVERIFY(!page->getHidItemMap().isEmpty());
        for (DDeviceListItem *item : page->getHidItemMap())
            QVERIFY(item->findChild<QLabel *>(QStringLiteral("label_ProductName"))->styleSheet().contains(
                ThemeColourRecord::styleColour(data->getThemeColors().TextCheckedLabelColor)));
    }

    // With background pictures the theme's colours keep their alpha: every sheet of the page
    // writes rgb() with three components and rgba() with four.
    data->setBgImageUsing(true);
    data->loadTheme(0);
    page->applyTheme();
    data->setBgImageUsing(false);
    QCOMPARE(data->getThemeColors().DeviceBorderColor.count(QLatin1Char(',')), 3);
    const QRegularExpression rgbWithAlpha(QStringLiteral("rgb\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,"));
    const QRegularExpression rgbaWithout(QStringLiteral("rgba\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*\\)"));
    QTRY_COMPARE(child<QWidget>(*page, "widget_4")->styleSheet().contains("QScrollBar"), true);
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets << page.get();
    for (QWidget *w : qAsConst(widgets)) {
        const QString sheet = w->styleSheet();
        QVERIFY2(!sheet.contains(rgbWithAlpha) && !sheet.contains(rgbaWithout),
                 qPrintable(w->objectName() + QLatin1String(": ") + sheet));
    }
    // The profile list's popup has the page's colours and the sheet's row height.
    auto *profiles = child<QComboBox>(*page, "comboBox_profileList");
    QVERIFY(qobject_cast<QStyledItemDelegate *>(profiles->itemDelegate()));
    QVERIFY(profiles->styleSheet().contains(
        QStringLiteral("QAbstractItemView{outline: 0px; background-color: %1")
            .arg(ThemeColourRecord::styleColour(data->getThemeColors().DeviceRightBgColor))));
}

ZEBLIN_TEST_MAIN(DevicePageTest)

// A screen reader reads every widget of the page, with a keyboard shown, by an English
// name: no placeholder text of the form in another script.
void DevicePageTest::accessibleNamesAreEnglish()
{
    const auto page = pageWithKeyboard("ZK75W");
    QVERIFY(page);
    page->show();
    int named = 0;
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        if (!face)
            continue;
        const QString name = face->text(QAccessible::Name);
        if (!name.isEmpty())
            ++named;
        for (const QChar c : name)
            QVERIFY2(c.unicode() < 0x2E80, qPrintable(w->objectName() + ": " + name));
    }
    QVERIFY(named > 10);
    auto *battery = child<QWidget>(*page, "label_ElectricityNum");
    QCOMPARE(QAccessible::queryAccessibleInterface(battery)->text(QAccessible::Name), QStringLiteral("Battery level"));
}

void DevicePageTest::themeCaptionsRead_data()
{
    QTest::addColumn<int>("theme");
    int index = 0;
    for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
        QTest::newRow(theme) << index++;
}

// In every theme the small captions of the pages read at 4.5:1 as drawn: the key-function pages' radio
// buttons (plain and chosen) and the lighting page's "Full color" and "Top color".
void DevicePageTest::themeCaptionsRead()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(theme);
    const auto restore = qScopeGuard([data] { data->loadTheme(0); });
    auto page = pageWithKeyboard("ZK87");
    QVERIFY(page);
    page->applyTheme();
    page->resize(1300, 900);
    page->show();
    QStringList weak;
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    const auto measure = [&](QWidget *top, QWidget *w) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        const QImage picture = top->grab().toImage().copy(QRect(w->mapTo(top, QPoint()), w->size()));
        QRgb background = 0;
        const double drawn = drawnContrast(picture, &background);
        if (!dir.isEmpty())
            picture.save(QStringLiteral("%1/caption_%2_%3.png").arg(dir, QTest::currentDataTag(), w->objectName()));
        if (drawn < 4.5)
            weak << QStringLiteral("%1: %2 on %3").arg(w->objectName()).arg(drawn, 0, 'f', 2).arg(QColor(background).name());
    };
    child<QToolButton>(*page, "toolButton_CustomKey")->click();
    DCustomKeysPage *keys = page->customKeysPage();
    QTest::mouseClick(KeyboardViewKeys::instance()->getKeyButtonMap().value(4), Qt::LeftButton); // A
    keys->findChild<QToolButton *>("toolButton_Multimedia")->click();
    QWidget *multimedia = keys->page(KeyPageCode::Multimedia);
    QVERIFY(multimedia);
    const QList<QRadioButton *> choices = multimedia->findChildren<QRadioButton *>();
    QVERIFY(choices.size() >= 2);
    choices.at(0)->setChecked(true);
    measure(page.get(), choices.at(0));
    measure(page.get(), choices.at(1));
    if (!dir.isEmpty())
        page->grab().save(QStringLiteral("%1/caption-keys_%2.png").arg(dir, QTest::currentDataTag()));
    DLightsConfigPage *lights = page->lightsConfigPage();
    child<QToolButton>(*page, "toolButton_LightConfig")->click();
    for (const char *name : {"label_2", "label_3"})
        measure(page.get(), lights->findChild<QLabel *>(name));
    if (!dir.isEmpty())
        page->grab().save(QStringLiteral("%1/caption-page_%2.png").arg(dir, QTest::currentDataTag()));
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(QStringLiteral(" | "))));
}

void DevicePageTest::profileMenuTextReads_data()
{
    QTest::addColumn<int>("theme");
    int index = 0;
    for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
        QTest::newRow(theme) << index++;
}

// Each item of the profile menu, as the opened pop-up draws it, reads at 4.5:1 or more: the
// text's strokes against the item's own background, normal and under the pointer.
void DevicePageTest::profileMenuTextReads()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(theme);
    const auto restore = qScopeGuard([data] { data->loadTheme(0); });
    auto page = pageWithKeyboard("ZK87");
    QVERIFY(page);
    page->applyTheme();
    page->show();
    child<QPushButton>(*page, "pushButton_ProfileOperate")->click();
    ArrowWidget *popup = page->currentPopup();
    QVERIFY(popup && popup->isVisible());
    auto *menu = popup->findChild<DProfileMenuToolWidget *>();
    QVERIFY(menu);
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    for (const bool hovered : {false, true}) {
        for (QLabel *item : menu->findChildren<QLabel *>()) {
            if (hovered)
                item->setAttribute(Qt::WA_UnderMouse, true);
            const QImage picture = popup->grab().toImage().copy(QRect(item->mapTo(popup, QPoint()), item->size()));
            item->setAttribute(Qt::WA_UnderMouse, false);
            QRgb background = 0;
            const double drawn = drawnContrast(picture, &background);
            if (!dir.isEmpty())
                picture.save(QStringLiteral("%1/profile-menu_%2_%3_%4.png")
                                 .arg(dir, QTest::currentDataTag(), item->objectName(), hovered ? "hover" : "normal"));
            QVERIFY2(drawn >= 4.5, qPrintable(QStringLiteral("%1%2: %3 on %4").arg(item->objectName(), hovered ? " (hovered)" : "")
                                                  .arg(drawn, 0, 'f', 2).arg(QColor(background).name())));
        }
    }
    if (!dir.isEmpty())
        popup->grab().save(QStringLiteral("%1/profile-menu_%2.png").arg(dir, QTest::currentDataTag()));
}

void DevicePageTest::profileMenuItemsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("Spanish") << int(QtLinguist::Spanish);
    QTest::newRow("Russian") << int(QtLinguist::Russian);
    QTest::newRow("Ukrainian") << int(QtLinguist::Ukrainian);
}

// In the languages of the longest item texts every item of the profile menu shows its whole
// text, and the arrow of the box still points at the button's middle; in English the box
// keeps its size.
void DevicePageTest::profileMenuItemsWhole()
{
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    auto page = pageWithKeyboard("ZK87");
    QVERIFY(page);
    page->show();
    auto *button = child<QPushButton>(*page, "pushButton_ProfileOperate");
    button->click();
    ArrowWidget *popup = page->currentPopup();
    QVERIFY(popup && popup->isVisible());
    if (language == QtLinguist::English)
        QCOMPARE(popup->size(), QSize(160, 180));
    for (QLabel *item : popup->findChildren<QLabel *>())
        QVERIFY2(item->width() >= item->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(item->text()).arg(item->width()).arg(item->sizeHint().width())));
    const int tip = popup->mapToGlobal(QPoint(popup->arrowStartX() + 7, 0)).x();
    QCOMPARE(tip, button->mapToGlobal(QPoint(button->width() / 2, 0)).x());
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty())
        popup->grab().save(QStringLiteral("%1/profile-menu_%2.png").arg(dir, QTest::currentDataTag()));
}

#include "tst_devicepage.moc"
