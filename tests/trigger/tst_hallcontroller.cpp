// The device page's Hall-effect controller against emulated magnetic keyboards through
// the real I/O thread: the reports its slots send (asserted on the keyboard's wire log),
// the answers that come back through the data manager, both calibrations with their
// toasts and key marks, and what happens when the keyboard changes or goes meanwhile.
#include "ZeblinTestMain.h"

#include "CbNotice.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "TextMoveWidget.h"
#include "TriggerFixture.h"
#include "deviceList/DDeviceListItem.h"
#include "keyboardView/dragShowArea.h"
#include "keyboardView/keySelectFrame.h"
#include "trigger/DTriggerSettingPage.h"
#include "trigger/HallEffectController.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QSignalSpy>

using namespace TriggerTest;
using ZeblinEmu::CalibrationStep;
using ZeblinEmu::ColumnMasks;
using ZeblinEmu::HallKeyConfig;

using Steps = QList<CalibrationStep>;
Q_DECLARE_METATYPE(Steps)

namespace {
ColumnMasks columns(std::initializer_list<QPair<int, int>> columnMasks)
{
    ColumnMasks m {};
    for (const auto &c : columnMasks)
        m[size_t(c.first)] = uint8_t(c.second);
    return m;
}

QString toast(DDevicePage &page)
{
    return page.pageNotice()->text();
}

bool flagOn()
{
    return DDataManager::getInstance()->isKeyCalibrationRunning();
}

TextMoveWidget *moveTip(DDevicePage &page)
{
    return page.findChild<TextMoveWidget *>(QStringLiteral("widget_MoveTip"));
}

QList<keyboardButCustom *> markedKeys()
{
    QList<keyboardButCustom *> out;
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList()) {
        if (key->isCurrentKey())
            out << key;
    }
    return out;
}

const char kWriteFailed[] = "USB serial port [Write Sensitivity-data] Failed ...";
} // namespace

class HallControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        hub().unplugAll();
        DDataManager::getInstance()->setKeyCalibrationRunning(false);
    }

    void clickQueriesTheKeyRubberBandOnlySelects();
    void applyThenQueryAndRanges();
    void refusalsAndClosedInterface();
    void oneKeyCalibration();
    void oneKeyStatuses_data();
    void oneKeyStatuses();
    void allKeysCalibration_data();
    void allKeysCalibration();
    void answersOfAnotherKeyboard();
    void calibrationEndsWithItsKeyboard_data();
    void calibrationEndsWithItsKeyboard();
    void calibrationPointOutsideTheGrid();
};

// A click on the trigger page sends the whole selection, then the key's query, whose answer
// brings the key's five values; a rubber band sends the selection only; on the lighting
// page the picture sends nothing of this family.
void HallControllerTest::clickQueriesTheKeyRubberBandOnlySelects()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    {
        auto l = kb->lock();
        ZeblinEmu::hallState(*kb).keys[2][4] = HallKeyConfig {13, 12, 30, 4, 7};
    }
    showPage(*page, DDevicePage::PageTrigger);
    QSignalSpy back(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    const int clears = page->triggerSettingPage()->clearDynamicDisplayCount();
    kb->clearWireLog();

    QVERIFY(clickKey(*page, page->keyAt(1, 3)));
    QVERIFY(clickKey(*page, page->keyAt(2, 4)));
    QVERIFY(waitRequests(kb, 4));
    QTRY_COMPARE(back.count(), 2);
    const QList<Report> sent = hallRequests(kb);
    QCOMPARE(sent.size(), 4);
    QCOMPARE(int(sent[0][6]), 2);
    QCOMPARE(maskOf(sent[0]), maskWith({{1, 3}}));
    QCOMPARE(int(sent[1][6]), 5);
    QCOMPARE(int(sent[2][6]), 2);
    QCOMPARE(maskOf(sent[2]), maskWith({{1, 3}, {2, 4}}));
    QCOMPARE(int(sent[3][6]), 5);
    QCOMPARE(QList<int>({sent[3][7], sent[3][8]}), QList<int>({2, 4}));
    QCOMPARE(back.last(), (QList<QVariant> {13, 12, 30, 4, 7}));
    QCOMPARE(page->triggerSettingPage()->clearDynamicDisplayCount(), clears + 2);
    {
        auto l = kb->lock();
        const ColumnMasks selection = ZeblinEmu::hallState(*kb).selection;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(selection.data()), 22), maskWith({{1, 3}, {2, 4}}));
    }

    kb->clearWireLog();
    page->keyboardFrame()->selectKeysInRect(1, 1, 700, 400);
    QVERIFY(waitRequests(kb, 1));
    QTest::qWait(100);
    QCOMPARE(hallRequests(kb).size(), 1);
    QCOMPARE(int(hallRequests(kb)[0][6]), 2);
    QCOMPARE(hallRequests(kb)[0][7 + 3] & 0x1E, 0x1E); // rows 1 to 4 of column 3

    showPage(*page, DDevicePage::PageLights);
    QVERIFY(waitRequests(kb, 1, {3}));
    kb->clearWireLog();
    page->keyboardFrame()->selectKeysInRect(1, 1, 700, 400);
    emit page->keyboardFrame()->sigTheDragAreaHaveChanged(1, 1, 2, 4);
    QTest::qWait(150);
    QVERIFY(hallRequests(kb).isEmpty());
}

// An apply sets the selected keys and a later query returns what was applied; what goes
// out is held to the ranges the keyboard takes.
void HallControllerTest::applyThenQueryAndRanges()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    ZeblinEmu::setTravelRange(*kb, 30);
    auto page = openPage();
    QVERIFY(page);
    DDataManager *data = DDataManager::getInstance();
    QCOMPARE(hallValues(*page).triggerLevelCount, 30);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    showPage(*page, DDevicePage::PageTrigger);
    QSignalSpy back(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QVERIFY(clickKey(*page, page->keyAt(3, 5)));
    QVERIFY(clickKey(*page, page->keyAt(3, 6)));
    QTRY_COMPARE(back.count(), 2);

    struct Case
    {
        QList<int> given; // mode, press, release, quick press, quick release
        QList<int> stored;
    };
    const QList<Case> cases {
        {{13, 10, 25, 4, 6}, {13, 10, 25, 4, 6}},
        {{1, 0, 99, 0, 25}, {1, 1, 30, 1, 20}},
        {{12, 40, 3, 21, 2}, {12, 30, 30, 20, 20}},
    };
    for (const Case &c : cases) {
        page->showPageNotice(QStringLiteral("-"));
        emit trigger->sigMagnetsKeysApplyConfig(c.given[0], c.given[1], c.given[2], c.given[3], c.given[4]);
        QTRY_COMPARE(toast(*page), QStringLiteral("Operate successful"));
        // The first answer comes cut on the line: the key is asked for again.
        if (&c == &cases.first())
            kb->cutNextReplies(1, 9, 0x21);
        data->querySensitivityNum(1, 3, 6);
        const int before = back.count();
        QVERIFY(QTest::qWaitFor([&] { return back.count() > before; }, 15000));
        QList<int> got;
        for (const QVariant &v : back.last())
            got << v.toInt();
        QCOMPARE(got, c.stored);
        auto l = kb->lock();
        const HallKeyConfig &other = ZeblinEmu::hallState(*kb).keys[3][5];
        QCOMPARE(QList<int>({other.mode, other.press, other.release, other.quickPress, other.quickRelease}), c.stored);
    }

    // A mode that is no mode would be another request: nothing is sent.
    kb->clearWireLog();
    page->showPageNotice(QStringLiteral("-"));
    emit trigger->sigMagnetsKeysApplyConfig(7, 10, 10, 5, 5);
    emit trigger->sigKeyRateOfReturnCurrentNum(3);
    QTest::qWait(150);
    QVERIFY(hallRequests(kb).isEmpty());
    QCOMPARE(toast(*page), QStringLiteral("-"));

    // Rate and anti-shake are kept by the keyboard and by the program.
    emit trigger->sigKeyRateOfReturnCurrentNum(8);
    QTRY_COMPARE(toast(*page), QStringLiteral("Operate successful"));
    page->showPageNotice(QStringLiteral("-"));
    emit trigger->sigKeyAntiShakeCurrentNum(9);
    QTRY_COMPARE(toast(*page), QStringLiteral("Operate successful"));
    QVERIFY(waitRequests(kb, 2));
    QCOMPARE(QList<int>({hallRequests(kb)[0][6], hallRequests(kb)[0][7], hallRequests(kb)[0][8]}), QList<int>({9, 1, 8}));
    QCOMPARE(QList<int>({hallRequests(kb)[1][6], hallRequests(kb)[1][7], hallRequests(kb)[1][8]}), QList<int>({10, 1, 7}));
    QCOMPARE(hallValues(*page).keyRateOfReturnNum, 8);
    QCOMPARE(hallValues(*page).keyAntiShakeNum, 7);
    QCOMPARE(page->getCurrentHidLink()->getHallEffectValues().keyRateOfReturnNum, 8);
    {
        auto l = kb->lock();
        QCOMPARE(ZeblinEmu::hallState(*kb).reportRate, 8);
        QCOMPARE(ZeblinEmu::hallState(*kb).antiShake, 7);
    }

    // Restoring the defaults reloads the page; the keyboard's keys are back to theirs.
    const int loads = trigger->loadCount();
    emit trigger->sigMagnetsKeyboardDefaultSensitivity();
    QCOMPARE(trigger->loadCount(), loads + 1);
    QVERIFY(QTest::qWaitFor([&] { auto l = kb->lock(); return ZeblinEmu::hallState(*kb).defaultsRestored == 1; }, 15000));
    auto l = kb->lock();
    QCOMPARE(ZeblinEmu::hallState(*kb).keys[3][6], ZeblinEmu::defaultKeyConfig(30));
}

void HallControllerTest::refusalsAndClosedInterface()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    showPage(*page, DDevicePage::PageTrigger);
    kb->clearWireLog();

    emit trigger->sigMagnetsKeysApplyConfig(0, 20, 20, 5, 5);
    QCOMPARE(toast(*page), QStringLiteral("Please select one Key first"));
    emit trigger->sigKeyCalibrationStartRuning();
    QCOMPARE(toast(*page), QStringLiteral("Please switch to key calibration mode first"));
    trigger->clickCalibrationMode(true);
    emit trigger->sigKeyCalibrationStartRuning();
    QCOMPARE(toast(*page), QStringLiteral("Please select one Key first"));
    trigger->clickCalibrationMode(false);
    QTRY_COMPARE(hallRequests(kb).size(), 2); // the two empty selections of the box
    QTest::qWait(150);
    QCOMPARE(hallRequests(kb).size(), 2);

    QVERIFY(clickKey(*page, page->keyAt(2, 2)));
    QVERIFY(waitRequests(kb, 4));
    page->getCurrentHidInterface()->closeDevice();
    page->showPageNotice(QStringLiteral("-"));
    // The page has not heard yet that the keyboard is gone: what it refuses is told as failed.
    QTest::ignoreMessage(QtDebugMsg, kWriteFailed);
    emit trigger->sigMagnetsKeysApplyConfig(0, 20, 20, 5, 5);
    QCOMPARE(toast(*page), QStringLiteral("Operate failed"));
    page->showPageNotice(QStringLiteral("-"));
    QTest::ignoreMessage(QtDebugMsg, kWriteFailed);
    emit trigger->sigKeyRateOfReturnCurrentNum(2);
    QCOMPARE(toast(*page), QStringLiteral("Operate failed"));
    QCOMPARE(hallValues(*page).keyRateOfReturnNum, 1);
}

// Box on: an empty selection; a key: its bit alone; start: its row and column. Running keeps
// the flag and the page; done ends it, and leaving then tells the keyboard.
void HallControllerTest::oneKeyCalibration()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    ZeblinEmu::setOneKeyCalibrationScript(*kb, Steps {{0, 1, {}}});
    showPage(*page, DDevicePage::PageTrigger);
    keySelectFrame *keys = page->keyboardFrame()->getKeySelectFrame();
    kb->clearWireLog();

    trigger->clickCalibrationMode(true);
    QVERIFY(flagOn());
    QVERIFY(page->keyAt(1, 1)->isCalibrationView());
    QVERIFY(waitRequests(kb, 1));
    QCOMPARE(maskOf(hallRequests(kb)[0]), QByteArray(22, '\0'));

    page->keyAt(4, 3)->click(); // the key picture reports a calibration point
    QCOMPARE(keys->getCurrentKey(), page->keyAt(4, 3));
    HallEffectController *hall = page->hallEffectController();
    QCOMPARE(QList<int>({hall->calibrationKeyX(), hall->calibrationKeyY()}), QList<int>({4, 3}));
    QVERIFY(waitRequests(kb, 2));
    QCOMPARE(maskOf(hallRequests(kb)[1]), maskWith({{4, 3}}));

    NoticeLog notices(page->pageNotice());
    emit trigger->sigKeyCalibrationStartRuning();
    QVERIFY(waitRequests(kb, 1, {7}));
    QTRY_VERIFY(!notices.texts.isEmpty());
    QCOMPARE(notices.texts.first(), QStringLiteral("Operate successful"));
    const Report start = hallRequests(kb, {7}).first();
    QCOMPARE(QList<int>({start[7], start[8]}), QList<int>({4, 3}));
    QTRY_COMPARE(toast(*page), QStringLiteral("The key calibration runing"));
    QVERIFY(flagOn());

    showPage(*page, DDevicePage::PageCustomKeys);
    QCOMPARE(page->getCurrentPage(), int(DDevicePage::PageTrigger));
    QCOMPARE(toast(*page), QStringLiteral("Key calibration in progress, please wait a moment"));

    kb->inject(ZeblinEmu::hallReply(7, {0}));
    QTRY_COMPARE(toast(*page), QStringLiteral("The key calibration successful"));
    QVERIFY(!flagOn());
    showPage(*page, DDevicePage::PageCustomKeys);
    QCOMPARE(page->getCurrentPage(), int(DDevicePage::PageCustomKeys));
    QVERIFY(waitRequests(kb, 1, {3}));
    QVERIFY(!page->keyAt(1, 1)->isCalibrationView());
    QVERIFY(!trigger->isCalibrationModeChecked());
}

void HallControllerTest::oneKeyStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stillRunning");
    QTest::newRow("done") << 0 << "The key calibration successful" << false;
    QTest::newRow("running") << 1 << "The key calibration runing" << true;
    QTest::newRow("failed") << 2 << "The key calibration failed" << false;
    QTest::newRow("unknown") << 9 << "Unknow" << false;
}

// The keyboard's default script (running, then done) and every other status the tests
// give it. The default script's "running" lasts 150 ms, less than the page may take to
// handle its events on a loaded machine (both answers then come in one pass and the toast
// is replaced at once), so that script is checked by the statuses the page was given.
void HallControllerTest::oneKeyStatuses()
{
    QFETCH(int, status);
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    showPage(*page, DDevicePage::PageTrigger);
    QSignalSpy given(DDataManager::getInstance(), &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    trigger->clickCalibrationMode(true);
    page->keyAt(2, 5)->click();
    emit trigger->sigKeyCalibrationStartRuning();
    QTRY_COMPARE(given.count(), 2);
    QCOMPARE((QList<int> {given.at(0).at(0).toInt(), given.at(1).at(0).toInt()}), (QList<int> {1, 0}));
    QCOMPARE(toast(*page), QStringLiteral("The key calibration successful")); // the default script ends
    QVERIFY(!flagOn());

    ZeblinEmu::setOneKeyCalibrationScript(*kb, Steps {{0, status, {}}});
    trigger->clickCalibrationMode(true);
    page->keyAt(2, 6)->click();
    page->showPageNotice(QStringLiteral("-"));
    emit trigger->sigKeyCalibrationStartRuning();
    QFETCH(QString, text);
    QTRY_COMPARE(toast(*page), text);
    QTEST(flagOn(), "stillRunning");
}

void HallControllerTest::allKeysCalibration_data()
{
    QTest::addColumn<Steps>("script");
    QTest::addColumn<QList<int>>("marked"); // row * 100 + column of the keys marked meanwhile
    QTest::addColumn<int>("finalStatus");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    const Steps twoColumns {{0, 1, columns({{0, 0x01}})}, {10, 1, columns({{0, 0x01}, {2, 0x22}})}};
    const QString over = QStringLiteral("------------------------------- Calibration all keys over [%1] ------------------------------------");
    QTest::newRow("done") << twoColumns << QList<int>({0, 102, 502}) << 0 << over.arg("Successful")
                          << "The key calibration successful";
    QTest::newRow("failed") << twoColumns << QList<int>({0, 102, 502}) << 2 << over.arg("Failed")
                            << "The key calibration failed";
    QTest::newRow("error") << twoColumns << QList<int>({0, 102, 502}) << 7 << over.arg("Error")
                           << "The key calibration failed";
    // Bits 6 and 7 name no row: the final status still counts.
    QTest::newRow("done with bit 7") << twoColumns << QList<int>({0, 102, 502}) << 0x100 << over.arg("Successful")
                                     << "The key calibration successful";
}

// Running answers mark the keys named so far; the end unmarks them, hides the strip,
// clears the page's toggle and gives the picture back; meanwhile the page stays.
void HallControllerTest::allKeysCalibration()
{
    QFETCH(Steps, script);
    QFETCH(QList<int>, marked);
    QFETCH(int, finalStatus);
    QFETCH(QString, line);
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    ZeblinEmu::setAllKeysCalibrationScript(*kb, script);
    showPage(*page, DDevicePage::PageTrigger);
    kb->clearWireLog();

    trigger->clickAllKeysCalibration();
    QVERIFY(trigger->isAllKeysCalibrationOn());
    QCOMPARE(toast(*page), QStringLiteral("The key calibration runing"));
    QVERIFY(!moveTip(*page)->isHidden());
    QVERIFY(flagOn());
    QVERIFY(waitRequests(kb, 1, {8}));
    QCOMPARE(int(hallRequests(kb, {8}).first()[7]), 0x00);
    QTRY_COMPARE(page->hallEffectController()->calibratedKeys().size(), marked.size());
    QList<int> places;
    for (keyboardButCustom *key : page->hallEffectController()->calibratedKeys()) {
        places << key->getIndexX() * 100 + key->getIndexY();
        QVERIFY(key->isCurrentKey());
    }
    QCOMPARE(places, marked);
    showPage(*page, DDevicePage::PageLights);
    QCOMPARE(page->getCurrentPage(), int(DDevicePage::PageTrigger));

    QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    const bool highBit = finalStatus == 0x100;
    kb->inject(ZeblinEmu::hallReply(8, {highBit ? 0 : finalStatus, highBit ? 0x81 : 0x01}));
    QTRY_VERIFY(!flagOn());
    QTEST(toast(*page), "text");
    QVERIFY(moveTip(*page)->isHidden());
    QVERIFY(!trigger->isAllKeysCalibrationOn());
    QVERIFY(page->hallEffectController()->calibratedKeys().isEmpty());
    QVERIFY(markedKeys().isEmpty());
    QVERIFY(!page->keyAt(1, 2)->isCalibrationView());
    QVERIFY(page->dragOverlay()->isDragEnabled());
    showPage(*page, DDevicePage::PageLights);
    QCOMPARE(page->getCurrentPage(), int(DDevicePage::PageLights));
}

// Answers of a keyboard that is not the current one stay with its link: its travel range,
// rate and anti-shake, its live travel, key settings and calibration statuses.
void HallControllerTest::answersOfAnotherKeyboard()
{
    DevicePtr first = hub().plug(QStringLiteral("ZM68HE"));
    DevicePtr second = hub().plug(QStringLiteral("ZM68HE"));
    ZeblinEmu::setTravelRange(*first, 30);
    ZeblinEmu::setTravelRange(*second, 50);
    {
        auto l = second->lock();
        ZeblinEmu::hallState(*second).reportRate = 8;
        ZeblinEmu::hallState(*second).antiShake = 5;
    }
    auto page = openPage();
    QVERIFY(page);
    DDataManager *data = DDataManager::getInstance();
    QCOMPARE(page->getCurrentHidInterface(), page->getHidLinkMap().value(first->path())->getHidInterface());
    DDeviceKeyboardLink *secondLink = page->getHidLinkMap().value(second->path());
    QVERIFY(secondLink);
    QTRY_COMPARE(secondLink->getHallEffectValues().triggerLevelCount, 50);
    QTRY_COMPARE(secondLink->getHallEffectValues().keyRateOfReturnNum, 8);
    QCOMPARE(hallValues(*page).triggerLevelCount, 30);
    QCOMPARE(hallValues(*page).keyRateOfReturnNum, 1);
    QCOMPARE(hallValues(*page).keyAntiShakeNum, 2);

    showPage(*page, DDevicePage::PageTrigger);
    QVERIFY(clickKey(*page, page->keyAt(2, 3)));
    QSignalSpy travel(data, &DDataManager::sigBackDynamicDisplaySensitivityNum);
    QSignalSpy back(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy status(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack);
    QSignalSpy allStatus(data, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
    QVERIFY(back.wait(15000));
    back.clear();

    // Both keyboards stream a held key; only the current one's reaches the bus.
    ZeblinEmu::streamKeyTravel(*first, 2, 3, 5000000);
    ZeblinEmu::streamKeyTravel(*second, 4, 10, 5000000);
    {
        auto l = second->lock(); // the second keyboard acts as if its page were shown
        ZeblinEmu::hallState(*second).pageShown = true;
        ZeblinEmu::hallState(*second).selection[10] = 0x10;
    }
    for (int sub : {5, 7, 8})
        second->inject(ZeblinEmu::hallReply(sub, {1, 0x01}));
    second->inject(ZeblinEmu::hallReply(4, {44}));
    QTRY_VERIFY(second->streamedReports() >= 10);
    QTRY_VERIFY(first->streamedReports() >= 10);
    QTRY_COMPARE(secondLink->getHallEffectValues().triggerLevelCount, 44);
    QTest::qWait(50);
    ZeblinEmu::stopKeyTravel(*first);
    ZeblinEmu::stopKeyTravel(*second);
    QTRY_VERIFY(travel.count() >= 10);
    QTest::qWait(50);
    QVERIFY(travel.count() <= first->streamedReports());
    for (const QList<QVariant> &t : travel)
        QCOMPARE(QList<int>({t.at(0).toInt(), t.at(1).toInt()}), QList<int>({2, 3}));
    QCOMPARE(back.count() + status.count() + allStatus.count(), 0);
    QCOMPARE(hallValues(*page).triggerLevelCount, 30);
    QVERIFY(secondLink->getAllKeysCalibrationMap().contains(0));

    // Made current, the second keyboard's values are the current keyboard's.
    DDeviceListItem *entry = page->getHidItemMap().value(second->path());
    QVERIFY(entry);
    emit entry->sigHidItemMouseClicked(entry->getHidInfo());
    QTRY_COMPARE(page->getCurrentHidLink(), secondLink);
    QCOMPARE(hallValues(*page).triggerLevelCount, 44);
    QCOMPARE(hallValues(*page).keyRateOfReturnNum, 8);
    QCOMPARE(hallValues(*page).keyAntiShakeNum, 5);
}

void HallControllerTest::calibrationEndsWithItsKeyboard_data()
{
    QTest::addColumn<bool>("allKeys");
    QTest::addColumn<bool>("unplug"); // else another keyboard is selected
    QTest::addColumn<QString>("toastAfter");
    QTest::newRow("one key, unplugged") << false << true << "The key calibration failed";
    QTest::newRow("all keys, unplugged") << true << true << "The key calibration failed";
    QTest::newRow("one key, other keyboard selected") << false << false << "-";
    QTest::newRow("all keys, other keyboard selected") << true << false << "-";
}

// A calibration belongs to its keyboard: when that keyboard leaves or another is selected,
// the calibration ends as a failed answer would (a keyboard that left says so, the one the
// user left behind says nothing), and the next keyboard's clicks are ordinary clicks again.
void HallControllerTest::calibrationEndsWithItsKeyboard()
{
    QFETCH(bool, allKeys);
    QFETCH(bool, unplug);
    QFETCH(QString, toastAfter);
    DevicePtr first = hub().plug(QStringLiteral("ZM68HE"));
    DevicePtr second = hub().plug(QStringLiteral("ZM68HE"));
    ZeblinEmu::setOneKeyCalibrationScript(*first, Steps {{0, 1, {}}});
    ZeblinEmu::setAllKeysCalibrationScript(*first, Steps {{0, 1, columns({{2, 0x06}})}});
    auto page = openPage();
    QVERIFY(page);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    showPage(*page, DDevicePage::PageTrigger);
    if (allKeys) {
        trigger->clickAllKeysCalibration();
        QTRY_COMPARE(page->hallEffectController()->calibratedKeys().size(), 2);
    } else {
        trigger->clickCalibrationMode(true);
        page->keyAt(3, 3)->click();
        emit trigger->sigKeyCalibrationStartRuning();
        QTRY_COMPARE(toast(*page), QStringLiteral("The key calibration runing"));
    }
    QVERIFY(flagOn());
    page->showPageNotice(QStringLiteral("-"));

    if (unplug) {
        hub().unplug(first);
        page->hidDeviceConnectChanging(DDevicePage::HidChangeRemoval, first->path());
    } else {
        DDeviceListItem *entry = page->getHidItemMap().value(second->path());
        emit entry->sigHidItemMouseClicked(entry->getHidInfo());
    }
    QTRY_COMPARE(page->getCurrentHidLink(), page->getHidLinkMap().value(second->path()));
    QVERIFY(!flagOn());
    QVERIFY(moveTip(*page)->isHidden());
    QVERIFY(page->hallEffectController()->calibratedKeys().isEmpty());
    QVERIFY(markedKeys().isEmpty());
    HallEffectController *hall = page->hallEffectController();
    QCOMPARE(QList<int>({hall->calibrationKeyX(), hall->calibrationKeyY()}), QList<int>({-1, -1}));
    QVERIFY(!trigger->isCalibrationModeChecked());
    QVERIFY(!trigger->isAllKeysCalibrationOn());
    QCOMPARE(toast(*page), toastAfter);

    // The next keyboard: a click on a key is no calibration point, and the page may be left.
    second->clearWireLog();
    showPage(*page, DDevicePage::PageTrigger);
    page->keyAt(1, 1)->click();
    QCOMPARE(page->hallEffectController()->calibrationKeyX(), -1);
    QVERIFY(!page->keyAt(1, 1)->isCalibrationView());
    showPage(*page, DDevicePage::PageLights);
    QCOMPARE(page->getCurrentPage(), int(DDevicePage::PageLights));
}

// A calibration point outside the 6 x 22 grid has no place in the mask: nothing is sent.
void HallControllerTest::calibrationPointOutsideTheGrid()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    auto page = openPage();
    QVERIFY(page);
    showPage(*page, DDevicePage::PageTrigger);
    page->triggerSettingPage()->clickCalibrationMode(true);
    QVERIFY(waitRequests(kb, 1, {2}));
    kb->clearWireLog();
    DDataManager::getInstance()->emitCalibrationPoint(6, 0);
    DDataManager::getInstance()->emitCalibrationPoint(0, 22);
    QTest::qWait(100);
    QVERIFY(hallRequests(kb).isEmpty());
    QCOMPARE(page->hallEffectController()->calibrationKeyX(), -1);
    DDataManager::getInstance()->emitCalibrationPoint(5, 21);
    QVERIFY(waitRequests(kb, 1));
    QCOMPARE(maskOf(hallRequests(kb)[0]), maskWith({{5, 21}}));
}

ZEBLIN_TEST_MAIN(HallControllerTest)
#include "tst_hallcontroller.moc"
