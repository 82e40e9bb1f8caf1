// The device page's download button and keyboard settings against emulated keyboards,
// with the whole main window: toasts, what reaches the keyboard and what the profile
// keeps (sleep timers, reset, profile switch by key, the download).
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DPerformancePage.h"
#include "DownloadFixture.h"
#include "download/OnboardDownload.h"
#include "app/hooks/GlobalHooks.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/keyboardButCustom.h"
#include "zeblinsdk/emulator/LinkReports.h"

#include "NoticeLog.h"
#include "WindowSession.h"
#include "tests/device/DeviceTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using ZeblinEmu::DevicePtr;
using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;

namespace {

QList<Report> received(const DevicePtr &kb, int command, int byte2 = -1)
{
    QList<Report> out;
    for (const Report &r : kb->receivedReports()) {
        if (r[0] == 0x01 && r[1] == command && (byte2 < 0 || r[2] == byte2))
            out << r;
    }
    return out;
}

bool isReset(const Report &r) { return r[0] == 0x01 && r[1] == 0x13 && r[2] == 0 && r[5] == 1 && r[6] == 1; }

// The main window with one emulated keyboard whose profiles are loaded. Each test row gets
// a keyboard of its own serial number, so its own profile folder.
struct Session : ZeblinTest::WindowSession
{
    explicit Session(const QString &model)
        : WindowSession(model, ZeblinTest::serialOfTest(QTest::currentDataTag()), [](ZeblinEmu::EmulatedKeyboard &kb) {
            // The profile starts with the keyboard's own times: 120 s and 15 min.
            kb.lightSleepSeconds = 120;
            kb.keyboardSleepSeconds = 900;
        })
    {
    }
    bool waitReady()
    {
        return waitLinked() && QTest::qWaitFor([&] { return storedSleep() == QList<int>({120, 15}); }, 15000);
    }
    QList<int> storedSleep() const
    {
        int times[2] = {-1, -1};
        CZeblinXML_GetProFileIntoSleepTimeInfo(path().constData(), index().constData(), times);
        return {times[0], times[1]};
    }
};

} // namespace

class TestPageSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { EmulatorHub::instance().unplugAll(); }

    void sleepTimes_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<bool>("acknowledge");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("600 / 1800 acknowledged") << 600 << 1800 << true << true << "Sleep time has been set" << QList<int>{600, 30};
        QTest::newRow("600 / 1800 not acknowledged") << 600 << 1800 << false << true << "Sleep time set failed" << QList<int>{120, 15};
        QTest::newRow("light longer") << 2000 << 1800 << true << false
                                      << "The time when the light enters sleep cannot be longer than the keyboard enters sleep"
                                      << QList<int>{120, 15};
        QTest::newRow("keyboard 240 s") << 60 << 240 << true << false << "Keyboard enters sleep time is too short" << QList<int>{120, 15};
    }
    void sleepTimes()
    {
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(bool, acknowledge);
        QFETCH(bool, sent);
        QFETCH(QString, toast);
        QFETCH(QList<int>, stored);
        Session s("ZK87");
        QVERIFY(s.waitReady());
        if (!acknowledge)
            s.kb->setReplyFilter([](Report &r) { return !(r[1] == 0x14 && r[2] == 0); });
        QCOMPARE(s.page->getCurrentHidLink()->prohibitSleepStatus(), 0);
        const int before = received(s.kb, 0x13, 1).size();
        QVERIFY(QMetaObject::invokeMethod(s.page->performancePage(), "sendSleepTimes", Q_ARG(int, light), Q_ARG(int, keyboard),
                                          Q_ARG(int, 1)));
        QCOMPARE(s.toast(), toast);
        QCOMPARE(s.storedSleep(), stored);
        QCOMPARE(s.page->getCurrentHidLink()->prohibitSleepStatus(), acknowledge && sent ? 1 : 0);
        QTRY_COMPARE(received(s.kb, 0x13, 1).size(), before + (sent ? 1 : 0));
        if (sent) {
            QCOMPARE(s.kb->lightSleepSeconds, light);
            QCOMPARE(s.kb->keyboardSleepSeconds, keyboard);
        }
    }

    // Typed into the keyboard-settings page and submitted: each refusal shows its own text,
    // and a keyboard time under 5 minutes gets the device page's.
    void sleepTimesTyped_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QString>("toast");
        QTest::newRow("4 minutes") << "0" << "4" << "Keyboard enters sleep time is too short";
        QTest::newRow("light longer") << "600" << "5"
                                      << "The time when the light enters sleep cannot be longer than the keyboard enters sleep";
        QTest::newRow("1001 minutes") << "0" << "1001" << "Keyboard sleep time must be between 5 and 1000 minutes";
        QTest::newRow("keyboard empty") << "0" << "" << "Keyboard sleep time must be between 5 and 1000 minutes";
        QTest::newRow("light empty") << "" << "30" << "Light sleep time must be between 0 and 60000 seconds";
    }
    void sleepTimesTyped()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        Session s("ZK87");
        QVERIFY(s.waitReady());
        auto *lightEdit = s.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_LightSleep"));
        auto *keyboardEdit = s.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_KeyboardSleep"));
        QVERIFY(lightEdit && keyboardEdit);
        lightEdit->clear();
        QTest::keyClicks(lightEdit, light);
        keyboardEdit->clear();
        QTest::keyClicks(keyboardEdit, keyboard);
        const int before = received(s.kb, 0x13, 1).size();
        s.page->findChild<QPushButton *>(QStringLiteral("pushButton_SubmitSleepTime"))->click();
        QTEST(s.toast(), "toast");
        QCOMPARE(received(s.kb, 0x13, 1).size(), before);
        QCOMPARE(s.storedSleep(), (QList<int>{120, 15}));
    }

    // Reset on a Hall-effect keyboard: the travel defaults first, 250 ms later the profile
    // is rebuilt (same index and name, no key functions) and the keyboard reset; "No"
    // changes nothing, and neither does a current profile that cannot be read. Success is
    // told once the reset is written; a reset the keyboard refused is told as failed (the
    // profile is rebuilt all the same).
    void reset_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("nodeReadable");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Hall effect, yes") << "ZM68HE" << true << true << false;
        QTest::newRow("Hall effect, no") << "ZM68HE" << false << true << false;
        QTest::newRow("Hall effect, profile unreadable") << "ZM68HE" << true << false << false;
        QTest::newRow("RGB, yes") << "ZK98S" << true << true << false;
        QTest::newRow("RGB, yes, the write refused") << "ZK98S" << true << true << true;
    }
    void reset()
    {
        QFETCH(QString, model);
        QFETCH(bool, answerYes);
        QFETCH(bool, nodeReadable);
        QFETCH(bool, refused);
        Session s(model);
        QVERIFY(s.waitReady());
        QVERIFY(CZeblinXML_ModifyProfileNodeInfo(s.path().constData(), s.index().constData(), "Mine"));
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(s.path().constData(), s.index().constData(), "4", "A", "0", "1",
                                                          "1", "5"));
        if (!nodeReadable)
            QVERIFY(CZeblinXML_DeleteProFileSelectedNode(s.path().constData(), s.index().constData()));
        int asked = 0;
        s.page->setResetQuestion([&](QWidget *) { return ++asked, answerYes; });
        s.kb->clearWireLog();
        const QString toastBefore = s.toast();
        const qint64 clickNs = EmulatorHub::instance().nowNs();
        if (refused)
            s.kb->setWriteFault([](const Report &r) { return isReset(r) ? ZeblinEmu::WriteFault::Refused : ZeblinEmu::WriteFault::None; });
        s.invoke("on_pushButton_Reset_clicked");
        QCOMPARE(asked, 1);
        const bool resets = answerYes && nodeReadable;
        if (refused) {
            QTRY_COMPARE(s.toast(), QString("Operate failed"));
            QCOMPARE(s.kb->resetCount, 0);
            ProfileNodeInfo node {};
            QVERIFY(CZeblinXML_SelectProfileNodeInfo(s.path().constData(), s.index().constData(), &node));
            QCOMPARE(QByteArray(node.name), QByteArray("Mine"));
            KeyOperateInfo info {};
            QVERIFY(!CZeblinXML_SelectProFileKeyOperateInfo(s.path().constData(), s.index().constData(), "4", &info));
            return;
        }
        QTRY_COMPARE(s.kb->resetCount, resets ? 1 : 0);
        QTest::qWait(100);
        QCOMPARE(s.kb->resetCount, resets ? 1 : 0);
        QCOMPARE(bool(CZeblinXML_IsExistenceSelectProfileNode(s.path().constData(), s.index().constData())), nodeReadable);
        KeyOperateInfo info {};
        qstrcpy(info.present, "-1");
        const bool keyKept = CZeblinXML_SelectProFileKeyOperateInfo(s.path().constData(), s.index().constData(), "4", &info);
        QCOMPARE(keyKept, nodeReadable && !resets);
        if (!resets) {
            QVERIFY(received(s.kb, 0x13, 0).isEmpty());
            QVERIFY(received(s.kb, 0x29).isEmpty());
            QCOMPARE(s.toast(), toastBefore);
            return;
        }
        QTRY_COMPARE(s.toast(), QString("Operate successful"));
        ProfileNodeInfo node {};
        QVERIFY(CZeblinXML_SelectProfileNodeInfo(s.path().constData(), s.index().constData(), &node));
        QCOMPARE(QByteArray(node.name), QByteArray("Mine"));
        QCOMPARE(s.page->getProfileIndex(), 1);
        // The keyboard is asked for its sleep times after the reset.
        QTRY_VERIFY(!received(s.kb, 0x13, 2).isEmpty());

        qint64 resetNs = -1;
        QList<qint64> travelNs;
        for (const ZeblinEmu::WireEntry &e : s.kb->wireLog()) {
            if (e.direction != ZeblinEmu::Direction::Received)
                continue;
            if (isReset(e.bytes))
                resetNs = e.timeNs;
            else if (e.bytes[1] == 0x29 && resetNs < 0)
                travelNs << e.timeNs;
        }
        QVERIFY(resetNs > 0);
        if (model == QLatin1String("ZM68HE")) {
            // the travel defaults (when the trigger page sends any) go first; the reset
            // follows the 250 ms pause
            QVERIFY(resetNs - clickNs >= 250 * 1000000LL);
            for (qint64 t : travelNs)
                QVERIFY(resetNs - t >= 250 * 1000000LL);
        } else {
            QVERIFY(travelNs.isEmpty());
        }
    }

    // A Reset waiting behind the keyboard's other reports when its receiver says the
    // keyboard went out of reach is told as failed, and never written: not then, and not
    // once the keyboard is back (before, the receiver got it after "Operate failed").
    void resetBehindBacklogWhileReceiverLosesKeyboard()
    {
        ZeblinTest::WindowSession s(QStringLiteral("ZK75W"), ZeblinTest::serialOfTest("receiver"), nullptr, true);
        QVERIFY(s.waitLinked());
        s.window->show(); // toasts show on a shown window
        s.page->setResetQuestion([](QWidget *) { return true; });
        QTRY_COMPARE(s.kb->pendingReplies(), 0);
        const auto isWinLock = [](const Report &r) { return r[0] == 0x01 && r[1] == 0x13 && r[2] == 0 && !isReset(r); };
        const auto handshakes = [&s] {
            int n = 0;
            for (const Report &r : s.kb->receivedReports())
                n += r[0] == 0x00 && r[1] == 0x00 ? 1 : 0;
            return n;
        };
        s.kb->clearWireLog();
        NoticeLog notices(s.page->pageNotice());
        const QStringList failed {QStringLiteral("Operate failed")};
        {
            // Two Win-lock changes, then Reset; the receiver is slow to take each change, and
            // while it takes the first its keyboard goes out of reach (the receiver says so
            // before it answers the change, on the writer's thread).
            ZeblinEmu::EmulatedKeyboard *receiver = s.kb.get();
            bool away = false;
            DeviceTest::WriteGate gate(s.kb, [&, receiver](const Report &r) {
                if (isWinLock(r) && !std::exchange(away, true))
                    receiver->setKeyboardPresent(false);
                return isWinLock(r);
            }, 2);
            // The Win key locked, then free again, from the keyboard settings tab.
            QCheckBox *winKey = s.page->findChild<QCheckBox *>(QStringLiteral("checkBox_disableWindowsKey"));
            QVERIFY(winKey && !winKey->isChecked());
            for (int i = 0; i < 2; ++i)
                winKey->click();
            s.invoke("on_pushButton_Reset_clicked");
            QVERIFY(gate.waitReached());
            gate.release();
            // The second change waits while the page hears of the first's answer: the keyboard is away.
            QVERIFY(gate.waitReached());
            QTRY_VERIFY(notices.texts.contains(failed.first()));
        }
        const int before = handshakes();
        QTRY_VERIFY_WITH_TIMEOUT(handshakes() > before, 5000);
        QCOMPARE(received(s.kb, 0x13, 0).size(), 2); // the two changes, no reset
        QCOMPARE(s.kb->resetCount, 0);

        s.kb->setKeyboardPresent(true);
        QTRY_COMPARE(s.page->getDongleStatusMap().value(s.kb->path(), -1), int(DDeviceKeyboardLink::ReceiverKeyboardThere));
        const int back = handshakes();
        QTRY_VERIFY_WITH_TIMEOUT(handshakes() > back, 5000);
        QCOMPARE(received(s.kb, 0x13, 0).size(), 2);
        QCOMPARE(s.kb->resetCount, 0);
        // Told once; what else shows (the receiver's keyboard going and coming) is not this test's.
        QCOMPARE(notices.texts.filter(QStringLiteral("Operate")), failed);
    }

    // A key of the kind Switch Profile: applied when the profile exists, ignored otherwise.
    void profileSwitchByKey_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("expected");
        QTest::newRow("profile 2 exists") << QByteArray("2") << 2;
        QTest::newRow("profile 7 does not") << QByteArray("7") << 1;
        QTest::newRow("profile 0 does not") << QByteArray("0") << 1;
    }
    void profileSwitchByKey()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, expected);
        Session s("ZK87");
        QVERIFY(s.waitReady());
        s.invoke("onProfileCreate");
        QCOMPARE(s.page->getProfileIndex(), 1);
        const QByteArray path = s.path();
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "58", "F1", "7", "1", "1", target.constData()));
        DDataManager::getInstance()->setClickedKey(4, QStringLiteral("A")); // cleared when a profile is applied
        ZeblinEmu::pressPcFunctionKey(*s.kb, 58, true);
        ZeblinEmu::pressPcFunctionKey(*s.kb, 58, false);
        if (expected != 1)
            QTRY_COMPARE(s.page->getProfileIndex(), expected);
        else
            QTest::qWait(300);
        QCOMPARE(s.page->getProfileIndex(), expected);
        QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(path.constData()), expected);
        QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), expected == 1 ? 4 : -1);
    }

    // Default <-> FN: the FN file becomes the profile file and the special keys lose their
    // remapping; the layer already shown changes nothing.
    void layerSwitch()
    {
        Session s("ZK87");
        QVERIFY(s.waitReady());
        QVERIFY(s.page->keyAt(5, 11));
        QTRY_VERIFY(!s.page->getCurrentHidLink()->getFnKeyPositions().isEmpty());
        const QString defaultFile = s.page->getProfileXmlPath();
        DDataManager::getInstance()->setClickedKey(4, QStringLiteral("A")); // cleared when a profile is applied
        QVERIFY(QMetaObject::invokeMethod(s.page, "onDefaultLayerAndFnLayerSwitch", Q_ARG(int, 0)));
        QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), 4);
        QCOMPARE(s.page->getProfileXmlPath(), defaultFile);

        QVERIFY(QMetaObject::invokeMethod(s.page, "onDefaultLayerAndFnLayerSwitch", Q_ARG(int, 1)));
        QCOMPARE(s.page->getCurrentLayer(), 1);
        QCOMPARE(s.page->getProfileXmlPath(), s.page->getProfileFolder() + "/appProfile_FN.xml");
        QCOMPARE(s.page->getCurrentHidLink()->profilePath(), s.path());
        QVERIFY(!s.page->keyAt(5, 11)->isRemappable());
        QVERIFY(s.page->keyAt(5, 10)->isRemappable());

        QVERIFY(QMetaObject::invokeMethod(s.page, "onDefaultLayerAndFnLayerSwitch", Q_ARG(int, 0)));
        QCOMPARE(s.page->getProfileXmlPath(), defaultFile);
        QVERIFY(s.page->keyAt(5, 11)->isRemappable());
    }

    void winLock()
    {
        Session s("ZK87");
        QVERIFY(s.waitReady());
        // Alt+Tab ticked already, then the Win key clicked on the keyboard settings tab: one
        // report with both.
        QCheckBox *altTab = s.page->findChild<QCheckBox *>(QStringLiteral("checkBox_disableALT_TAB"));
        QCheckBox *winKey = s.page->findChild<QCheckBox *>(QStringLiteral("checkBox_disableWindowsKey"));
        QVERIFY(altTab && winKey);
        altTab->setChecked(true);
        winKey->click();
        QTRY_COMPARE(received(s.kb, 0x13, 0).size(), 1);
        const Report r = received(s.kb, 0x13, 0).first();
        QCOMPARE(int(r[5]), 1);
        QCOMPARE(int(r[6]), 0);
        // Win key, Shift+Tab, Alt+Tab, Alt+F4 as the settings tab gives them
        QCOMPARE(s.kb->winLock, 1);
        QCOMPARE(s.kb->shiftTabLock, 0);
        QCOMPARE(s.kb->altTabLock, 1);
        QCOMPARE(s.kb->altF4Lock, 0);
    }

    // A light change made on the keyboard: the interactive-light hook follows the mode;
    // key highlighting stays on while the key page is shown.
    void keyboardLightChange_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hook");
        QTest::addColumn<bool>("highlight");
        QTest::newRow("key page, interactive mode 6") << 0 << 6 << true << true;
        QTest::newRow("key page, static mode 3") << 0 << 3 << false << true;
        QTest::newRow("settings page, interactive mode 16") << 2 << 16 << true << false;
    }
    void keyboardLightChange()
    {
        QFETCH(int, page);
        QFETCH(int, mode);
        QFETCH(bool, hook);
        QFETCH(bool, highlight);
        Session s("ZK87");
        QVERIFY(s.waitReady());
        QVERIFY(QMetaObject::invokeMethod(s.page, "onCurIndexChangedMainPage", Q_ARG(int, page)));
        QCOMPARE(s.page->getCurrentPage(), page);
        GlobalHooks::instance()->setInteractLights(!hook);
        ZeblinEmu::LightBytes light;
        light.bytes[0] = uint8_t(mode);
        light.bytes[1] = 2;
        light.bytes[2] = 2;
        ZeblinEmu::changeLightOnKeyboard(*s.kb, 0, light);
        QTRY_COMPARE(GlobalHooks::instance()->isInteractLightsOn(), hook);
        QCOMPARE(s.page->keyAt(2, 2)->isHighlightEnabled(), highlight);
    }

    // A changed macro refreshes the profile's copy only when a key of the profile uses it.
    void macroRebind()
    {
        Session s("ZK87");
        QVERIFY(s.waitReady());
        char macroPath[DDataManager::PathBufferSize] = {};
        DDataManager::getInstance()->getMacroXmlPath(macroPath);
        QVERIFY(macroPath[0]);
        auto event = [](const char *mark, const char *code, const char *explain) {
            MacroEventItem e {};
            qstrcpy(e.mark, mark);
            qstrcpy(e.delay, "10");
            qstrcpy(e.type, "key");
            qstrcpy(e.keyCode, code);
            qstrcpy(e.operateExplain, explain);
            return e;
        };
        const std::vector<MacroEventItem> fresh {event("1", "7", "down"), event("1", "7", "up")};
        for (const char *index : {"3", "4"}) {
            CZeblinXML_CreateMacroXmlParentNode(macroPath, index, "M");
            QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(macroPath, fresh, index));
        }
        const QByteArray path = s.path();
        const QByteArray index = s.index();
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(path.constData(), index.constData(), "4", "A", "1", "1", "1", "3"));
        const std::vector<MacroEventItem> old {event("1", "9", "down")};
        QVERIFY(CZeblinXML_AddProFileBindMacroItem(path.constData(), index.constData(), old, "3", "Macro3"));

        emit s.page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("M"));
        emit s.page->sigMacroListHaveChangedSendToDevice(QStringLiteral("4"), QStringLiteral("M"));
        std::vector<MacroEventItem> copy;
        QVERIFY(CZeblinXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), index.constData(), "3", "Macro3", &copy));
        QCOMPARE(int(copy.size()), 2);
        QCOMPARE(QByteArray(copy[0].keyCode), QByteArray("7"));
        std::vector<MacroEventItem> unused;
        QVERIFY(!CZeblinXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), index.constData(), "4", "", &unused));
    }

    // The Download button: one download for the current keyboard, the list closed to
    // clicks while it runs, the button back and the toast at its end.
    void downloadButton_data()
    {
        QTest::addColumn<bool>("acknowledge");
        QTest::addColumn<QString>("toast");
        QTest::newRow("acknowledged") << true << "Download config successful";
        QTest::newRow("never acknowledged") << false << "Download config failed, Please try again";
    }
    void downloadButton()
    {
        QFETCH(bool, acknowledge);
        QFETCH(QString, toast);
        Session s("ZK87");
        QVERIFY(s.waitReady());
        if (acknowledge)
            s.page->onboardDownload()->setAckWaitMs(DownloadTest::PatientAckWaitMs); // a late answer is no retry
        else
            s.kb->setReplyFilter([](Report &r) { return r[1] != 0x19; });
        DCustomKeysPage *keys = s.page->customKeysPage();
        QWidget *list = s.page->findChild<QWidget *>(QStringLiteral("frame_left"));
        QVERIFY(list);
        bool listClosed = false;
        bool secondStarted = false;
        QObject gui;
        s.kb->setReceiveObserver([&, fired = false](const Report &r) mutable {
            if (r[1] != 0x18 || fired)
                return;
            fired = true;
            QMetaObject::invokeMethod(&gui, [&] {
                listClosed = !list->isEnabled() && s.page->isDownloadRunning();
                // a second start while the first waits does nothing
                QMetaObject::invokeMethod(s.page, "onTheKeyboardIntoDownloading");
                secondStarted = !keys->isDownloading();
            }, Qt::QueuedConnection);
        });
        QPushButton *button = keys->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        QVERIFY(button);
        button->click();
        s.kb->setReceiveObserver(nullptr);
        QVERIFY(listClosed);
        QVERIFY(!secondStarted);
        QVERIFY(!keys->isDownloading());
        QVERIFY(list->isEnabled());
        QCOMPARE(s.toast(), toast);
        QCOMPARE(s.page->onboardDownload()->attemptsMade(), acknowledge ? 1 : 2);
        QTRY_COMPARE(received(s.kb, 0x17).size(), acknowledge ? 20 : 40); // no macro key: all layers go out
        QTRY_COMPARE(received(s.kb, 0x18).size(), acknowledge ? 50 : 8);
    }
};

ZEBLIN_TEST_MAIN(TestPageSettings)
#include "tst_pagesettings.moc"
