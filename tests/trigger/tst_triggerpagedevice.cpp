// The trigger settings page on the device page with an emulated magnetic keyboard: what a
// clicked key's answer shows and what Apply then puts on the wire, what the page tells of
// a setting once its write is over (and shows of one the keyboard did not take, or that
// waited in the queue when another keyboard was chosen, and keeps of one being written
// then), and a keyboard that has not told its travel range yet.
#include "ZeblinTestMain.h"

#include "CbNotice.h"
#include "TriggerFixture.h"
#include "tests/device/DeviceTestSupport.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"
#include "deviceList/DDeviceListItem.h"
#include "app/widgets/sliderCustomWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace TriggerTest;
using ZeblinEmu::HallKeyConfig;
using ZeblinEmu::WriteFault;

namespace {

const QList<int> kApplySubs {0, 1, 12, 13};
const int kRateSub = 9;
const int kAntiShakeSub = 10;

bool isHallRequest(const Report &r, const QList<int> &subs)
{
    return r[1] == 0x29 && subs.contains(r[6]);
}

sliderCustomWidget *antiShakeSlider(DTriggerSettingPage *trigger)
{
    for (sliderCustomWidget *slider : trigger->findChildren<sliderCustomWidget *>()) {
        if (slider != trigger->rateSlider())
            return slider;
    }
    return nullptr;
}

QString labelText(DTriggerSettingPage *trigger, const char *name)
{
    return trigger->findChild<QLabel *>(QLatin1String(name))->text();
}

// The user changes a setting of the page: "rate" clicks 8K on the report-rate slider,
// "anti-shake" moves the anti-shake slider one step up, "apply" presses Apply (a key chosen).
void changeSetting(DTriggerSettingPage *trigger, const QString &setting)
{
    if (setting == QLatin1String("rate")) {
        sliderCustomWidget *rate = trigger->rateSlider();
        QTest::mouseClick(rate, Qt::LeftButton, Qt::NoModifier, QPoint(rate->tickPositions().at(3), rate->lineY()));
    } else if (setting == QLatin1String("anti-shake")) {
        QTest::keyClick(antiShakeSlider(trigger), Qt::Key_Right);
    } else {
        trigger->findChild<QPushButton *>(QStringLiteral("pushButton_TriggerApply"))->click();
    }
}

// What the page shows of the report rate and anti-shake, and what the keyboard holds.
QStringList shownSettings(DTriggerSettingPage *trigger)
{
    return {labelText(trigger, "label_Rate"), labelText(trigger, "label_AntiShake"),
            QString::number(trigger->rateSlider()->knobX()), QString::number(antiShakeSlider(trigger)->knobX())};
}

QStringList heldSettings(DTriggerSettingPage *trigger, const DevicePtr &kb)
{
    int rate = 0;
    int antiShake = 0;
    {
        auto l = kb->lock();
        rate = ZeblinEmu::hallState(*kb).reportRate;
        antiShake = ZeblinEmu::hallState(*kb).antiShake;
    }
    sliderCustomWidget *rateSlider = trigger->rateSlider();
    return {TriggerSettingsLogic::rateText(rate), QString::number(antiShake),
            QString::number(rateSlider->tickPositions().at(TriggerSettingsLogic::ratePositionOf(rate))),
            QString::number(antiShakeSlider(trigger)->tickPositions().at(antiShake))};
}

int handshakesTaken(const DevicePtr &kb)
{
    int n = 0;
    for (const Report &r : kb->receivedReports())
        n += DeviceTest::isHandshake(r) ? 1 : 0;
    return n;
}

} // namespace

class TriggerPageDeviceTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { hub().unplugAll(); }
    void queriedKeyThenApply_data();
    void queriedKeyThenApply();
    void applyToldAfterItsWrite_data();
    void applyToldAfterItsWrite();
    void actionsToldApart();
    void refusedSettingShowsTheKeyboards_data();
    void refusedSettingShowsTheKeyboards();
    void settingBehindBacklogWhenAnotherChosen_data();
    void settingBehindBacklogWhenAnotherChosen();
    void settingBeingWrittenWhenAnotherChosen_data();
    void settingBeingWrittenWhenAnotherChosen();
    void unknownTravelRangeAskedOnEntry();
};

void TriggerPageDeviceTest::queriedKeyThenApply_data()
{
    QTest::addColumn<QList<int>>("stored"); // the key's mode, press, release, qt press, qt release
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QString>("label");     // label_Journey3
    QTest::addColumn<QList<int>>("applied"); // bytes 6 and 29 .. 32 of the apply
    QTest::newRow("quick trigger 5") << QList<int>{12, 15, 15, 5, 5} << true << "0.5mm"
                                     << QList<int>{12, 15, 15, 5, 5};
    // The emulated keyboard's range is 40: its travel arrives held to 1 .. 40.
    QTest::newRow("travel beyond the range") << QList<int>{13, 99, 0, 7, 9} << true << "0.1mm"
                                             << QList<int>{13, 40, 1, 7, 9};
    QTest::newRow("plain") << QList<int>{0, 8, 8, 1, 1} << false << "0.1mm" << QList<int>{0, 8, 8, 1, 1};
}

void TriggerPageDeviceTest::queriedKeyThenApply()
{
    QFETCH(QList<int>, stored);
    QFETCH(bool, quick);
    QFETCH(QString, label);
    QFETCH(QList<int>, applied);
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    QCOMPARE(hallValues(*page).triggerLevelCount, 40);
    {
        auto l = kb->lock();
        ZeblinEmu::hallState(*kb).keys[2][4] = HallKeyConfig{stored[0], stored[1], stored[2], stored[3], stored[4]};
    }
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    QSignalSpy back(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QVERIFY(clickKey(*page, page->keyAt(2, 4)));
    QTRY_COMPARE(back.count(), 1);
    auto *quickBox = trigger->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
    QCOMPARE(quickBox->isChecked(), quick);
    QCOMPARE(trigger->findChild<QLabel *>(QStringLiteral("label_Journey3"))->text(), label);

    kb->clearWireLog();
    trigger->findChild<QPushButton *>(QStringLiteral("pushButton_TriggerApply"))->click();
    QVERIFY(waitRequests(kb, 1, {0, 1, 12, 13}));
    const Report r = hallRequests(kb, {0, 1, 12, 13}).first();
    QCOMPARE(QList<int>({r[6], r[29], r[30], r[31], r[32]}), applied);
    QCOMPARE(maskOf(r), maskWith({{2, 4}}));
    QTRY_COMPARE(page->pageNotice()->text(), QStringLiteral("Operate successful"));
    {
        auto l = kb->lock();
        const HallKeyConfig now = ZeblinEmu::hallState(*kb).keys[2][4];
        QCOMPARE(QList<int>({now.mode, now.press, now.release, now.quickPress, now.quickRelease}), applied);
    }
}

// The keyboard does not answer an Apply: its write is what the page tells, once it is over.
void TriggerPageDeviceTest::applyToldAfterItsWrite_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("stored"); // the keyboard took the report
    QTest::newRow("written") << "none" << "Operate successful" << true;
    QTest::newRow("refused by the keyboard") << "refused" << "Operate failed" << false;
    QTest::newRow("unplugged before the write") << "unplugged" << "Operate failed" << false;
    // The page has let the keyboard go, the tab has not gone yet.
    QTest::newRow("unplugged, the page heard of it") << "unplugged, heard" << "Operate failed" << false;
}

void TriggerPageDeviceTest::applyToldAfterItsWrite()
{
    QFETCH(QString, fault);
    QFETCH(QString, told);
    QFETCH(bool, stored);
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    QSignalSpy back(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QVERIFY(clickKey(*page, page->keyAt(2, 4)));
    QTRY_COMPARE(back.count(), 1);
    auto *apply = trigger->findChild<QPushButton *>(QStringLiteral("pushButton_TriggerApply"));
    kb->clearWireLog();

    NoticeLog notices(page->pageNotice());
    if (fault == QLatin1String("unplugged")) {
        // Unplugged while the page has not heard of it: the report is queued, its write fails.
        hub().unplug(kb);
        apply->click();
    } else if (fault == QLatin1String("unplugged, heard")) {
        hub().unplug(kb);
        QTRY_VERIFY(!page->getCurrentHidInterface());
        apply->click();
    } else if (fault == QLatin1String("refused")) {
        kb->setWriteFault([](const Report &r) { return isHallRequest(r, kApplySubs) ? WriteFault::Refused : WriteFault::None; });
        apply->click();
    } else {
        DeviceTest::WriteGate gate(kb, [](const Report &r) { return isHallRequest(r, kApplySubs); });
        apply->click();
        QVERIFY(gate.waitReached());
        QCoreApplication::processEvents();
        QCOMPARE(notices.texts, QStringList()); // nothing is told while the write lasts
    }
    QTRY_COMPARE(notices.texts, QStringList {told});
    QCOMPARE(hallRequests(kb, kApplySubs).size(), stored ? 1 : 0);
}

// A setting sent while another one's write lasts: each is told by its own write, in
// order, and only the one the keyboard took is kept as the keyboard's.
void TriggerPageDeviceTest::actionsToldApart()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    const HallEffectValues was = hallValues(*page);
    QVERIFY(was.keyRateOfReturnNum != 8 && was.keyAntiShakeNum != 5);

    NoticeLog notices(page->pageNotice());
    kb->setWriteFault([](const Report &r) { return isHallRequest(r, {10}) ? WriteFault::Refused : WriteFault::None; });
    {
        DeviceTest::WriteGate gate(kb, [](const Report &r) { return isHallRequest(r, {9}); });
        emit trigger->sigKeyRateOfReturnCurrentNum(8);
        QVERIFY(gate.waitReached());
        emit trigger->sigKeyAntiShakeCurrentNum(5); // refused, once the rate is written
        QCoreApplication::processEvents();
        QCOMPARE(notices.texts, QStringList());
    }
    QTRY_COMPARE(notices.texts, QStringList({QStringLiteral("Operate successful"), QStringLiteral("Operate failed")}));
    QCOMPARE(hallValues(*page).keyRateOfReturnNum, 8);
    QCOMPARE(hallValues(*page).keyAntiShakeNum, was.keyAntiShakeNum);
}

void TriggerPageDeviceTest::refusedSettingShowsTheKeyboards_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("sub");
    QTest::newRow("report rate 8K") << "rate" << kRateSub;
    QTest::newRow("anti-shake one up") << "anti-shake" << kAntiShakeSub;
}

// A setting the keyboard refused is told as failed, and the slider goes back to what the
// keyboard holds (before, 8K stayed on the page until it was entered again).
void TriggerPageDeviceTest::refusedSettingShowsTheKeyboards()
{
    QFETCH(QString, setting);
    QFETCH(int, sub);
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    const QStringList held = heldSettings(trigger, kb);
    QCOMPARE(shownSettings(trigger), held);
    QVERIFY(hallValues(*page).keyRateOfReturnNum != 8);

    NoticeLog notices(page->pageNotice());
    kb->clearWireLog();
    kb->setWriteFault([sub](const Report &r) { return isHallRequest(r, {sub}) ? WriteFault::Refused : WriteFault::None; });
    changeSetting(trigger, setting);
    QTRY_COMPARE(notices.texts, QStringList {QStringLiteral("Operate failed")});
    QCOMPARE(shownSettings(trigger), held);
    QCOMPARE(heldSettings(trigger, kb), held);
    QCOMPARE(hallRequests(kb, {sub}).size(), 0);
}

void TriggerPageDeviceTest::settingBehindBacklogWhenAnotherChosen_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<int>>("subs");
    QTest::newRow("report rate") << "rate" << QList<int> {kRateSub};
    QTest::newRow("anti-shake") << "anti-shake" << QList<int> {kAntiShakeSub};
    QTest::newRow("Apply") << "apply" << kApplySubs;
}

// A setting still waiting behind the keyboard's other reports when the user chooses another
// keyboard is told as failed, and the keyboard never gets it (before, it was written once
// the reports before it were, and the first keyboard, chosen again, showed the old values).
void TriggerPageDeviceTest::settingBehindBacklogWhenAnotherChosen()
{
    QFETCH(QString, setting);
    QFETCH(QList<int>, subs);
    DevicePtr first = hub().plug(QStringLiteral("ZM68HE"));
    DevicePtr second = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    DDeviceKeyboardLink *firstLink = page->getHidLinkMap().value(first->path());
    QCOMPARE(page->getCurrentHidLink(), firstLink);
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    const QStringList held = heldSettings(trigger, first);
    HallKeyConfig keyWas;
    {
        auto l = first->lock();
        keyWas = ZeblinEmu::hallState(*first).keys[2][4];
    }

    NoticeLog notices(page->pageNotice());
    first->clearWireLog();
    {
        // The keyboard is slow to take the key's selection; the setting waits behind it.
        DeviceTest::WriteGate gate(first, [](const Report &r) { return isHallRequest(r, {2}); });
        QVERIFY(clickKey(*page, page->keyAt(2, 4)));
        QVERIFY(gate.waitReached());
        changeSetting(trigger, setting);
        DDeviceListItem *entry = page->getHidItemMap().value(second->path());
        QVERIFY(entry);
        emit entry->sigHidItemMouseClicked(entry->getHidInfo());
        QTRY_COMPARE(page->getCurrentHidLink(), page->getHidLinkMap().value(second->path()));
        QTRY_COMPARE(notices.texts, QStringList {QStringLiteral("Operate failed")});
    }
    // A handshake taken from now on was queued after the setting: what waited is through.
    const int handshakes = handshakesTaken(first);
    QTRY_VERIFY_WITH_TIMEOUT(handshakesTaken(first) > handshakes, 5000);
    QCOMPARE(hallRequests(first, subs).size(), 0);
    QCOMPARE(notices.texts, QStringList {QStringLiteral("Operate failed")});
    {
        auto l = first->lock();
        QVERIFY(ZeblinEmu::hallState(*first).keys[2][4] == keyWas);
    }
    QCOMPARE(heldSettings(trigger, first), held);

    // Chosen again, the first keyboard's tab shows what it holds.
    DDeviceListItem *entry = page->getHidItemMap().value(first->path());
    emit entry->sigHidItemMouseClicked(entry->getHidInfo());
    QTRY_COMPARE(page->getCurrentHidLink(), firstLink);
    showPage(*page, DDevicePage::PageLights);
    showPage(*page, DDevicePage::PageTrigger);
    QCOMPARE(shownSettings(trigger), held);
}

void TriggerPageDeviceTest::settingBeingWrittenWhenAnotherChosen_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("sub");
    QTest::newRow("report rate") << "rate" << kRateSub;
    QTest::newRow("anti-shake") << "anti-shake" << kAntiShakeSub;
}

// A setting whose write is under way when the user chooses another keyboard is told by its
// write, and what the first keyboard took is kept as the first keyboard's, not the second's.
void TriggerPageDeviceTest::settingBeingWrittenWhenAnotherChosen()
{
    QFETCH(QString, setting);
    QFETCH(int, sub);
    DevicePtr first = hub().plug(QStringLiteral("ZM68HE"));
    DevicePtr second = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    DDeviceKeyboardLink *firstLink = page->getHidLinkMap().value(first->path());
    DDeviceKeyboardLink *secondLink = page->getHidLinkMap().value(second->path());
    QVERIFY(secondLink);
    QCOMPARE(page->getCurrentHidLink(), firstLink);
    QTRY_VERIFY(secondLink->getHallEffectValues().triggerLevelCount != 0);
    const HallEffectValues secondWas = secondLink->getHallEffectValues();
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();

    NoticeLog notices(page->pageNotice());
    first->clearWireLog();
    {
        DeviceTest::WriteGate gate(first, [sub](const Report &r) { return isHallRequest(r, {sub}); });
        changeSetting(trigger, setting);
        QVERIFY(gate.waitReached());
        DDeviceListItem *entry = page->getHidItemMap().value(second->path());
        QVERIFY(entry);
        emit entry->sigHidItemMouseClicked(entry->getHidInfo());
        QTRY_COMPARE(page->getCurrentHidLink(), secondLink);
    }
    QTRY_COMPARE(notices.texts, QStringList {QStringLiteral("Operate successful")});
    QCOMPARE(hallRequests(first, {sub}).size(), 1);
    int rate = 0;
    int antiShake = 0;
    {
        auto l = first->lock();
        rate = ZeblinEmu::hallState(*first).reportRate;
        antiShake = ZeblinEmu::hallState(*first).antiShake;
    }
    QCOMPARE(firstLink->getHallEffectValues().keyRateOfReturnNum, rate);
    QCOMPARE(firstLink->getHallEffectValues().keyAntiShakeNum, antiShake);
    QCOMPARE(hallValues(*page).keyRateOfReturnNum, secondWas.keyRateOfReturnNum);
    QCOMPARE(hallValues(*page).keyAntiShakeNum, secondWas.keyAntiShakeNum);
}

void TriggerPageDeviceTest::unknownTravelRangeAskedOnEntry()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    ZeblinEmu::setTravelRange(*kb, 0);
    auto page = openPage();
    QVERIFY(page);
    QCOMPARE(hallValues(*page).triggerLevelCount, 0);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    auto *apply = trigger->findChild<QPushButton *>(QStringLiteral("pushButton_TriggerApply"));

    kb->clearWireLog();
    showPage(*page, DDevicePage::PageTrigger);
    QVERIFY(waitRequests(kb, 1, {4}));
    QTest::qWait(100);
    QVERIFY(!apply->isEnabled());
    QSignalSpy painted(trigger->sensitivityShowWidget(), &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    (void)trigger->sensitivityShowWidget()->grab();
    QCOMPARE(painted.count(), 0);

    // Next time the keyboard knows it: the page loads again when the answer comes.
    showPage(*page, DDevicePage::PageLights);
    ZeblinEmu::setTravelRange(*kb, 40);
    kb->clearWireLog();
    showPage(*page, DDevicePage::PageTrigger);
    QVERIFY(waitRequests(kb, 1, {4}));
    QTRY_COMPARE(trigger->sensitivityShowWidget()->levelCount(), 41);
    QVERIFY(apply->isEnabled());
    QCOMPARE(trigger->travelValues().common, 20);

    // A known range is not asked again.
    showPage(*page, DDevicePage::PageLights);
    kb->clearWireLog();
    showPage(*page, DDevicePage::PageTrigger);
    QTest::qWait(150);
    QVERIFY(hallRequests(kb, {4}).isEmpty());
}

ZEBLIN_TEST_MAIN(TriggerPageDeviceTest)
#include "tst_triggerpagedevice.moc"
