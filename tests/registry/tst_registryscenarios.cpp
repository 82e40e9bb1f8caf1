// Scenarios of the device registry: emulated keyboards and receivers come and go through
// the device-change source, exactly as real ones do, and every scenario ends with the
// registry's invariants.

#include "FakeHidrawTree.h"
#include "RegistryFixture.h"
#include "WindowSession.h"
#include "ZeblinTestMain.h"

#include "device/DeviceRegistry.h"
#include "keyFunction/DCustomKeysPage.h"
#include "widgets/CbNotice.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

using namespace RegistryTest;
using ZeblinEmu::DevicePtr;

namespace {

constexpr int SettleMs = 20000;

QString pathOf(const DevicePtr &device)
{
    return device->path();
}

void setKeyboardAbsentSilently(const DevicePtr &receiver)
{
    auto guard = receiver->lock();
    receiver->keyboardPresent = false;
}

// Answers a device sent, and how many of them the line cut.
struct LineAnswers
{
    int sent = 0;
    int cut = 0;
};
// Of the status answers.
LineAnswers statusAnswers(const DevicePtr &device)
{
    LineAnswers answers;
    for (const ZeblinEmu::WireEntry &e : device->wireLog()) {
        if (e.direction == ZeblinEmu::Direction::Sent && e.command() == 0x01) {
            ++answers.sent;
            answers.cut += e.length < 64 ? 1 : 0;
        }
    }
    return answers;
}

// A session with the keyboard behind its receiver, there from the start.
struct ReceiverSession : ZeblinTest::WindowSession
{
    explicit ReceiverSession(const std::function<void(ZeblinEmu::EmulatedKeyboard &)> &prepare)
        : WindowSession(QStringLiteral("ZK75W"), ZeblinTest::serialOfTest(QTest::currentDataTag()), prepare, true)
    {
    }
    QComboBox *profiles() const { return page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList")); }
    // The keyboard behind the receiver is chosen and its profiles are listed.
    bool served() const
    {
        DDeviceListItem *current = page->getCurrentHidItem();
        return current && page->getCurrentHidLink() && hidRecordText(current->getHidInfo().hidPath) == kb->path()
               && !page->getProfileXmlPath().isEmpty() && profiles()->count() > 0;
    }
    // A new profile can be made: the keyboard is served, not only shown.
    QString createProfile()
    {
        page->pageNotice()->showNoticeText(QString());
        invoke("onProfileCreate");
        return toast();
    }
};

// What a start leaves: the files of the keyboard's profile folder, and what its link keeps
// of what the keyboard told (light lists, special keys, Hall-effect values).
QString startOutcome(const ZeblinTest::WindowSession &s)
{
    QString out;
    const QDir folder = QFileInfo(s.page->getProfileXmlPath()).dir();
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        // Its lines in order: a light setting is added to the profile when it comes, so
        // one asked for again comes after the others.
        QFile f(file.filePath());
        QStringList lines = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))
                                                        : QStringList{QStringLiteral("(unreadable)")};
        lines.sort();
        out += file.fileName() + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    const DDeviceKeyboardLink *link = s.page->getCurrentHidLink();
    if (!link)
        return out + QStringLiteral("no link");
    auto list = [](const LightTypeSupport &l) {
        QStringList modes;
        for (int m : l.lightTypeList)
            modes << QString::number(m);
        return modes.join(QLatin1Char(',')) + QStringLiteral(" speed %1 brightness %2").arg(l.speedMax).arg(l.brightnessMax);
    };
    const HallEffectValues hall = link->getHallEffectValues();
    return out + QStringLiteral("key lights %1\nside lights %2\nspecial keys %3\ntravel %4 anti-shake %5 rate %6\n")
                     .arg(list(link->getKeyboardLightTypeSupport()), list(link->getSideLightTypeSupport()))
                     .arg(link->getFnKeyPositions().size())
                     .arg(hall.triggerLevelCount)
                     .arg(hall.keyAntiShakeNum)
                     .arg(hall.keyRateOfReturnNum);
}

// Of the answers of one command (an answer cut after its first byte tells none: each one counts).
LineAnswers answersOf(const DevicePtr &device, int command)
{
    LineAnswers answers;
    for (const ZeblinEmu::WireEntry &e : device->wireLog()) {
        if (e.direction == ZeblinEmu::Direction::Sent && (e.command() == command || e.length <= 1)) {
            answers.sent += e.length == 64 && e.command() == command ? 1 : 0;
            answers.cut += e.length < 64 ? 1 : 0;
        }
    }
    return answers;
}

// Sleep times the keyboard holds that no profile starts with: a start has stored them once
// the profile folder holds them.
void setUnusualSleepTimes(ZeblinEmu::EmulatedKeyboard &kb)
{
    kb.lightSleepSeconds = 300;
    kb.keyboardSleepSeconds = 20 * 60;
}
bool holdsUnusualSleepTimes(const ZeblinTest::WindowSession &s)
{
    int times[2] = {0, 0};
    CZeblinXML_GetProFileIntoSleepTimeInfo(s.path().constData(), "1", times);
    return times[0] == 300 && times[1] == 20;
}

} // namespace

class TestRegistryScenarios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DDataManager::getInstance();
        DMainWidget::setExitFunction([](int) {});
    }
    void init()
    {
        hub().unplugAll();
    }
    void cleanup()
    {
        HidrawAccess::setRoots(HidrawAccess::Roots());
        hub().unplugAll();
        flushDeletes();
    }

    void nothingConnected()
    {
        Window w;
        QVERIFY(w.waitEnumerated());
        QVERIFY(w.page->getOnlineHidMap().isEmpty());
        QVERIFY(w.page->getHidLinkMap().isEmpty());
        QCOMPARE(w.lastTitle(), QStringLiteral("RGB"));
        QCOMPARE(w.titles->last().at(0).toString(), QStringLiteral("HID"));
        QVERIFY(w.shownEntries().isEmpty());
        QVERIFY(!w.listedEntries().isEmpty());
        for (DDeviceListItem *entry : w.listedEntries())
            QVERIFY2(entryName(entry).endsWith(QLatin1String("(OffLine)")), qPrintable(entryName(entry)));
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // A receiver without its keyboard is listed hidden; its keyboard coming makes it
    // current ("(2.4G)"), its keyboard going leaves nothing current, and coming back
    // makes it current again.
    // No keyboard is current although one of ours is there as a hidraw node this user may
    // not open: the empty page points to the udev rule. Nodes that open bring no hint.
    void emptyPagePointsToTheUdevRule_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("node refuses this user") << true;
        QTest::newRow("node opens") << false;
    }
    void emptyPagePointsToTheUdevRule()
    {
        QFETCH(bool, refused);
        FakeHidrawTree tree;
        QVERIFY(tree.add("hidraw0", "0003:00001209:00000004"));
        HidrawAccess::Roots roots = tree.roots();
        roots.canOpen = [refused](const QString &) { return !refused; };
        HidrawAccess::setRoots(roots);
        Window w;
        QVERIFY(w.waitEnumerated());
        auto *pages = w.page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
        auto *hint = w.page->findChild<QLabel *>(QStringLiteral("label_UdevHint"));
        QVERIFY(pages && hint);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_TipShow"));
        QCOMPARE(hint->isVisibleTo(w.page), refused);
        QVERIFY(hint->text().contains(QLatin1String("70-zeblin-keyboard.rules")));

        // A keyboard that opens takes the page; the hint goes with the empty page.
        const DevicePtr kb = hub().plug(QStringLiteral("ZK87"));
        QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent(), SettleMs);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_HaveDevice"));
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    void receiverKeyboardGoesAndComes()
    {
        const DevicePtr receiver = hub().plug(QStringLiteral("ZK75W"), QByteArray(), true);
        QVERIFY(receiver);
        setKeyboardAbsentSilently(receiver);
        Window w;
        QVERIFY(w.waitEnumerated());
        const QString path = pathOf(receiver);
        QVERIFY(w.page->getOnlineHidMap().contains(path));
        QCOMPARE(w.page->getDongleStatusMap().value(path), 1);
        QVERIFY(!w.hasCurrent());
        QVERIFY(w.shownEntries().isEmpty());
        QCOMPARE(w.lastTitle(), QStringLiteral("RGB"));
        REGISTRY_VERIFY_INVARIANTS(w);

        receiver->setKeyboardPresent(true);
        QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent(), SettleMs);
        QCOMPARE(w.currentPath(), path);
        QCOMPARE(w.shownEntries().size(), 1);
        QVERIFY2(entryName(w.shownEntries().first()).endsWith(QLatin1String("(2.4G)")),
                 qPrintable(entryName(w.shownEntries().first())));
        REGISTRY_VERIFY_INVARIANTS(w);

        receiver->setKeyboardPresent(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w.hasCurrent(), SettleMs);
        QVERIFY(w.shownEntries().isEmpty());
        QCOMPARE(w.page->getDongleStatusMap().value(path), 1);
        QVERIFY(w.page->getCurrentHidInterface() == nullptr);
        REGISTRY_VERIFY_INVARIANTS(w);

        receiver->setKeyboardPresent(true);
        QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent(), SettleMs);
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    void twoKeyboardsAtStart_data()
    {
        QTest::addColumn<QString>("firstModel");
        QTest::addColumn<QString>("secondModel");
        QTest::newRow("two models") << QStringLiteral("ZK87") << QStringLiteral("ZK98S");
        QTest::newRow("one model twice") << QStringLiteral("ZK87") << QStringLiteral("ZK87");
    }
    // Both get links (thread indexes 1 and 2) and shown "(USB)" entries; the first in path
    // order is current. A third arriving keyboard does not take over, and after the list
    // is reordered the current entry is first and both keyboards are still listed. A
    // click on the other entry makes it current.
    void twoKeyboardsAtStart()
    {
        QFETCH(QString, firstModel);
        QFETCH(QString, secondModel);
        const DevicePtr first = hub().plug(firstModel);
        const DevicePtr second = hub().plug(secondModel);
        Window w;
        QVERIFY(w.waitEnumerated());
        QCOMPARE(w.page->getHidLinkMap().size(), 2);
        QCOMPARE(w.page->getHidLinkCount(), 2);
        QCOMPARE(w.currentPath(), pathOf(first));
        QCOMPARE(w.shownEntries().size(), 2);
        QCOMPARE(w.shownEntries().first(), w.page->getCurrentHidItem());
        for (DDeviceListItem *entry : w.shownEntries())
            QVERIFY2(entryName(entry).endsWith(QLatin1String("(USB)")), qPrintable(entryName(entry)));
        REGISTRY_VERIFY_INVARIANTS(w);

        const DevicePtr third = hub().plug(QStringLiteral("ZM68HE"));
        QTRY_VERIFY_WITH_TIMEOUT(w.page->getHidLinkMap().contains(pathOf(third)), SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.shownEntries().size(), 3, SettleMs);
        QCOMPARE(w.currentPath(), pathOf(first));
        QCOMPARE(w.shownEntries().first(), w.page->getCurrentHidItem());
        QCOMPARE(w.page->getHidLinkCount(), 3);
        REGISTRY_VERIFY_INVARIANTS(w);

        DDeviceListItem *other = w.page->getHidItemMap().value(pathOf(second));
        QTest::mousePress(other, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.currentPath(), pathOf(second), SettleMs);
        QVERIFY(other->isSelected());
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // Removing the current keyboard makes the other one current; its link and I/O object
    // are gone from every holder; the entry goes back under the model name.
    void removingTheCurrentKeyboardFallsBack()
    {
        const DevicePtr first = hub().plug(QStringLiteral("ZK87"));
        const DevicePtr second = hub().plug(QStringLiteral("ZK98S"));
        Window w;
        QVERIFY(w.waitEnumerated());
        QCOMPARE(w.currentPath(), pathOf(first));
        QPointer<DDeviceKeyboardLink> oldLink = w.page->getCurrentHidLink();
        QPointer<DDeviceListItem> oldEntry = w.page->getCurrentHidItem();
        QSignalSpy removed(w.page, &DDevicePage::sigIntoOrRemoveHidOver);

        hub().unplug(first);
        QTRY_VERIFY_WITH_TIMEOUT(!removed.isEmpty(), SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.currentPath(), pathOf(second), SettleMs);
        flushDeletes();
        QVERIFY(oldLink.isNull());
        QCOMPARE(w.page->getCurrentHidInterface(), w.page->getCurrentHidLink()->getHidInterface());
        QVERIFY(oldEntry);
        QCOMPARE(w.page->getHidItemMap().value(QStringLiteral("ZK87")), oldEntry.data());
        QVERIFY(entryName(oldEntry).endsWith(QLatin1String("(OffLine)")));
        REGISTRY_VERIFY_INVARIANTS(w);

        hub().unplug(second);
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 2, SettleMs);
        QVERIFY(!w.hasCurrent());
        QCOMPARE(w.lastTitle(), QStringLiteral("RGB"));
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // The current keyboard is unplugged while its download runs: the download ends as
    // failed, and the keyboard still plugged becomes current as soon as it is over, as it
    // does after an unplug without a download (which it held back meanwhile).
    void removingTheCurrentKeyboardDuringADownloadFallsBackAfterIt()
    {
        const DevicePtr first = hub().plug(QStringLiteral("ZK87"));
        const DevicePtr second = hub().plug(QStringLiteral("ZK98S"));
        Window w;
        QVERIFY(w.waitEnumerated());
        QCOMPARE(w.currentPath(), pathOf(first));
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->getProfileXmlPath().isEmpty() && w.page->getCurrentHidLink()->isReady(),
                                 SettleMs);
        QSignalSpy removed(w.page, &DDevicePage::sigIntoOrRemoveHidOver);
        QObject gui;
        first->setReceiveObserver([&, fired = false](const ZeblinEmu::Report &r) mutable {
            if (r[1] == 0x17 && !fired) {
                fired = true;
                QMetaObject::invokeMethod(&gui, [&] { hub().unplug(first); }, Qt::QueuedConnection);
            }
        });
        auto *download = w.page->customKeysPage()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        QVERIFY(download);
        download->click(); // returns when the download is over
        first->setReceiveObserver(nullptr);
        QCOMPARE(removed.size(), 1); // the unplug was handled while the download ran
        QCOMPARE(w.page->pageNotice()->text(), QStringLiteral("Download config failed, Please try again"));
        QTRY_COMPARE_WITH_TIMEOUT(w.currentPath(), pathOf(second), SettleMs);
        auto *pages = w.page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_HaveDevice"));
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // An unplugged keyboard plugged in again gets its old entry back and a new link.
    void replugGetsOldEntryAndNewLink()
    {
        const DevicePtr first = hub().plug(QStringLiteral("ZK87"));
        const DevicePtr second = hub().plug(QStringLiteral("ZK98S"));
        Window w;
        QVERIFY(w.waitEnumerated());
        QPointer<DDeviceListItem> entry = w.page->getHidItemMap().value(pathOf(second));
        QPointer<DDeviceKeyboardLink> oldLink = w.page->getHidLinkMap().value(pathOf(second));
        QVERIFY(entry && oldLink);

        hub().unplug(second);
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->getOnlineHidMap().contains(pathOf(second)), SettleMs);
        QCOMPARE(w.page->getHidItemMap().value(QStringLiteral("ZK98S")), entry.data());
        QCOMPARE(w.currentPath(), pathOf(first));
        REGISTRY_VERIFY_INVARIANTS(w);

        hub().replug(second);
        QTRY_VERIFY_WITH_TIMEOUT(w.page->getHidLinkMap().contains(pathOf(second)), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(w.page->getHidLinkMap().value(pathOf(second))->isReady(), SettleMs);
        QVERIFY(oldLink.isNull());
        QCOMPARE(w.page->getHidItemMap().value(pathOf(second)), entry.data());
        QCOMPARE(w.page->getHidLinkCount(), 3);
        QVERIFY(!entry->isHidden());
        QCOMPARE(w.currentPath(), pathOf(first)); // another keyboard was current
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // Unplugged and plugged in again after a short gap, so that both changes may be
    // handled only after the settle time: the old link's handle is dead whatever the
    // timing, and the keyboard must be served by a new link.
    void quickReplugServesTheKeyboard_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("cycles");
        QTest::newRow("0 ms") << 0 << 1;
        QTest::newRow("50 ms") << 50 << 1;
        QTest::newRow("150 ms") << 150 << 1;
        QTest::newRow("400 ms") << 400 << 1;
        QTest::newRow("storm of 200 cycles") << 0 << 200;
    }
    void quickReplugServesTheKeyboard()
    {
        QFETCH(int, gapMs);
        QFETCH(int, cycles);
        const DevicePtr kb = hub().plug(QStringLiteral("ZK87"));
        Window w;
        QVERIFY(w.waitEnumerated());
        QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent() && w.page->getCurrentHidLink()->isReady(), SettleMs);
        QPointer<DDeviceKeyboardLink> oldLink = w.page->getCurrentHidLink();

        for (int i = 0; i < cycles; ++i) {
            hub().unplug(kb);
            if (gapMs)
                QTest::qWait(gapMs);
            else if (cycles > 1 && i % 10 == 0)
                QCoreApplication::processEvents(); // some changes meet a running one
            hub().replug(kb);
        }
        QTRY_VERIFY_WITH_TIMEOUT(oldLink.isNull() || !w.page->getHidLinkMap().values().contains(oldLink.data()), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent() && w.page->getCurrentHidLink()->isReady()
                                     && !w.page->isHidRescanPending(),
                                 SettleMs);
        QCOMPARE(w.currentPath(), pathOf(kb));
        // The keyboard is served: handshakes reach it again.
        kb->clearWireLog();
        QTRY_VERIFY_WITH_TIMEOUT(!kb->receivedReports().isEmpty(), 15000);
        QVERIFY(!w.page->getCurrentHidInterface()->isDeviceLost());
        QCOMPARE(w.page->getOnlineHidMap().size(), 1);
        flushDeletes();
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // Storms of 200 unplug and replug cycles a few milliseconds apart, as a loose plug
    // gives them, from a thread of their own while the program runs, so that the device
    // may go and come back between a scan and the open of its handle; the last cycle of
    // each storm is made to meet that moment. After each storm the keyboard is served: its
    // link is open, handshakes reach it and its profiles are loaded.
    void plugStormsLeaveTheKeyboardServed()
    {
        const DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
        Window w;
        QVERIFY(w.waitEnumerated());
        QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent() && w.page->getCurrentHidLink()->isReady(), SettleMs);

        for (quint32 storm = 1; storm <= 3; ++storm) {
            std::atomic<bool> done {false};
            std::thread plugger([&kb, &done, storm] {
                quint32 seed = storm * 2654435761u;
                auto pauseMs = [&seed] {
                    seed = seed * 1664525u + 1013904223u;
                    return int(seed >> 27); // 0..31 ms
                };
                for (int i = 0; i < 200; ++i) {
                    hub().unplug(kb);
                    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs()));
                    hub().replug(kb);
                    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs()));
                }
                done = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(done.load(), 120000);
            plugger.join();

            // The last cycle: gone once the registry has scanned, back after the open failed.
            QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent() && !w.page->isHidRescanPending(), SettleMs);
            hub().unplug(kb);
            QTRY_VERIFY_WITH_TIMEOUT(!w.hasCurrent() && !w.page->isHidRescanPending(), SettleMs);
            bool met = false;
            const QMetaObject::Connection hook = connect(w.page->deviceRegistry(), &DeviceRegistry::linkAdded, this,
                                                         [&kb, &met] {
                                                             if (met)
                                                                 return;
                                                             met = true;
                                                             hub().unplug(kb);
                                                             QTimer::singleShot(0, [&kb] { hub().replug(kb); });
                                                         });
            hub().replug(kb);
            QTRY_VERIFY_WITH_TIMEOUT(met, SettleMs);
            disconnect(hook);

            QTRY_VERIFY_WITH_TIMEOUT(w.hasCurrent() && w.page->getCurrentHidLink()->isReady()
                                         && w.page->getCurrentHidInterface()->isOpen()
                                         && !w.page->isHidRescanPending() && !w.page->getProfileXmlPath().isEmpty(),
                                     SettleMs);
            QCOMPARE(w.currentPath(), pathOf(kb));
            QVERIFY(!w.page->getCurrentHidInterface()->isDeviceLost());
            kb->clearWireLog();
            QTRY_VERIFY_WITH_TIMEOUT(!kb->receivedReports().isEmpty(), 5000);
            QCOMPARE(w.page->getOnlineHidMap().size(), 1);
            flushDeletes();
            REGISTRY_VERIFY_INVARIANTS(w);
        }
    }

    // While one keyboard's link waits for its ready mark, another keyboard is plugged in
    // and a third is unplugged: both changes are handled once the wait is over.
    void changesDuringALinkWaitAreNotLost()
    {
        const DevicePtr leaving = hub().plug(QStringLiteral("ZM68HE"));
        Window w;
        QVERIFY(w.waitEnumerated());
        QCOMPARE(w.currentPath(), pathOf(leaving));

        const DevicePtr slow = hub().plug(QStringLiteral("ZK87"));
        slow->setDropAllReplies(true); // its link waits the whole 1300 ms
        QTRY_VERIFY_WITH_TIMEOUT(w.page->getHidLinkMap().contains(pathOf(slow)), SettleMs);
        const DevicePtr late = hub().plug(QStringLiteral("ZK98S"));
        hub().unplug(leaving);

        QTRY_VERIFY_WITH_TIMEOUT(w.page->getOnlineHidMap().contains(pathOf(late)), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->getOnlineHidMap().contains(pathOf(leaving)), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->isHidRescanPending() && w.hasCurrent(), SettleMs);
        QTest::qWait(200);
        QCOMPARE(w.page->getOnlineHidMap().size(), 2);
        QCOMPARE(w.shownEntries().size(), 2);
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // The same during the first enumeration: a keyboard unplugged and another plugged in
    // while the first link waits are both handled once the enumeration is over.
    void changesDuringTheFirstEnumerationAreNotLost()
    {
        const DevicePtr slow = hub().plug(QStringLiteral("ZK87"));
        slow->setDropAllReplies(true);
        const DevicePtr leaving = hub().plug(QStringLiteral("ZK98S"));
        DevicePtr late;
        Window w;
        // Fires inside the slow link's wait, which starts 200 ms after the page is built.
        QTimer::singleShot(400, [&late, &leaving] {
            late = hub().plug(QStringLiteral("ZM68HE"));
            hub().unplug(leaving);
        });
        QVERIFY(w.waitEnumerated());
        QTRY_VERIFY_WITH_TIMEOUT(late && w.page->getOnlineHidMap().contains(pathOf(late)), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->getOnlineHidMap().contains(pathOf(leaving)), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->isHidRescanPending(), SettleMs);
        QTest::qWait(200);
        QCOMPARE(w.page->getHidLinkMap().size(), 2);
        QCOMPARE(w.currentPath(), pathOf(slow));
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // A receiver that arrives by hot-plug counts as without keyboard until its status
    // says otherwise, like one found at start: a later fallback passes it by.
    void hotPluggedReceiverGetsItsDongleValue()
    {
        const DevicePtr keyboard = hub().plug(QStringLiteral("ZK98S"));
        Window w;
        QVERIFY(w.waitEnumerated());
        const DevicePtr receiver = hub().plug(QStringLiteral("ZK75W"), QByteArray(), true);
        setKeyboardAbsentSilently(receiver);
        QTRY_VERIFY_WITH_TIMEOUT(w.page->getHidLinkMap().contains(pathOf(receiver)), SettleMs);
        QCOMPARE(w.page->getDongleStatusMap().value(pathOf(receiver)), 1);
        QCOMPARE(w.currentPath(), pathOf(keyboard));

        const DevicePtr other = hub().plug(QStringLiteral("ZK87"));
        QTRY_VERIFY_WITH_TIMEOUT(w.page->getHidLinkMap().contains(pathOf(other)), SettleMs);
        QTest::qWait(200);
        hub().unplug(keyboard);
        // The receiver's path sorts before the other keyboard's; the fallback must pass it.
        QTRY_COMPARE_WITH_TIMEOUT(w.currentPath(), pathOf(other), SettleMs);
        REGISTRY_VERIFY_INVARIANTS(w);
    }

    // The line cuts or garbles a receiver's first status answers (its keyboard is there
    // all along); the answers after them come whole. The keyboard behind the receiver is
    // served at the first whole answer: chosen, its profiles listed, a profile made.
    void receiverServedAfterSpoiltStatusAnswers_data()
    {
        QTest::addColumn<QString>("spoil"); // cut: the read brings keptBytes; zero: bytes from keptBytes on read 0
        QTest::addColumn<int>("keptBytes");
        QTest::addColumn<int>("answers");
        QTest::newRow("first read cut after 11 bytes") << "cut" << 11 << 1;
        QTest::newRow("first zero from byte 11 on") << "zero" << 11 << 1;
        QTest::newRow("first garbled") << "garble" << 2 << 1;
        QTest::newRow("first three read cut after 11 bytes") << "cut" << 11 << 3;
    }
    void receiverServedAfterSpoiltStatusAnswers()
    {
        QFETCH(QString, spoil);
        QFETCH(int, keptBytes);
        QFETCH(int, answers);
        std::atomic<int> spoilt{0};
        ReceiverSession s([&](ZeblinEmu::EmulatedKeyboard &kb) {
            if (spoil == QLatin1String("cut")) {
                kb.cutNextReplies(answers, keptBytes, 0x01);
                return;
            }
            const bool garble = spoil == QLatin1String("garble");
            kb.setReplyFilter([&spoilt, answers, keptBytes, garble](Report &r) {
                if (r[1] != 0x01 || spoilt.load() >= answers)
                    return true;
                ++spoilt;
                for (int i = keptBytes; i < 64; ++i)
                    r[size_t(i)] = garble ? uint8_t(i * 151 + 17) : 0;
                return true;
            });
        });
        QTRY_VERIFY_WITH_TIMEOUT(s.served(), SettleMs);
        const LineAnswers seen = statusAnswers(s.kb);
        QCOMPARE(spoil == QLatin1String("cut") ? seen.cut : spoilt.load(), answers);
        QVERIFY(seen.sent > answers);
        QCOMPARE(s.profiles()->itemText(0), QStringLiteral("Profile1"));
        QCOMPARE(s.createProfile(), QStringLiteral("Create profile successful"));
        QCOMPARE(s.profiles()->count(), 2);
        QCOMPARE(s.kb->serial(), ZeblinTest::serialOfTest(QTest::currentDataTag()));
    }

    // A receiver whose line cuts every answer for a while (serial replies, status answers,
    // all of them after 11 bytes) and then brings them whole: its keyboard is served then,
    // under the serial it has.
    void receiverServedAfterItsLineCutEveryAnswer()
    {
        ReceiverSession s([](ZeblinEmu::EmulatedKeyboard &kb) {
            kb.cutNextReplies(std::numeric_limits<int>::max(), 11);
        });
        // Cut status answers while the link follows the receiver.
        QTRY_VERIFY_WITH_TIMEOUT(statusAnswers(s.kb).cut >= 2, SettleMs);
        QVERIFY(!s.served());
        s.kb->cutNextReplies(0, 64);
        QTRY_VERIFY_WITH_TIMEOUT(s.served(), 3 * SettleMs);
        QCOMPARE(s.createProfile(), QStringLiteral("Create profile successful"));
        QCOMPARE(s.kb->serial(), ZeblinTest::serialOfTest(QByteArray()));
        for (const Report &r : s.kb->receivedReports())
            QVERIFY2(!(r[0] == 0x01 && r[1] == 0x15), "a serial number was written");
    }

    // The line cuts answers of the start-up exchange and of the queries made at the start
    // (the sleep times) after a few bytes, each kind in its row: the profile folder and what
    // the program keeps of the keyboard are those of a start whose answers all came whole.
    // Cut after one byte, an answer does not tell its command (the wire log neither).
    void startWithCutAnswersEqualsWholeStart_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("keptBytes");
        QTest::addColumn<int>("answers"); // cut in a row
        const QString side = QStringLiteral("ZK98S");
        const QString hall = QStringLiteral("ZM68HE");
        QTest::newRow("key light 0x07 after 7 bytes") << side << 0x07 << 7 << 1;
        QTest::newRow("key light 0x07 after 1 byte") << side << 0x07 << 1 << 1;
        QTest::newRow("key light 0x07 after 7 bytes, 3 times") << side << 0x07 << 7 << 3;
        QTest::newRow("side light 0x08 after 6 bytes") << side << 0x08 << 6 << 1;
        QTest::newRow("key light list 0x0A after 8 bytes") << side << 0x0A << 8 << 1;
        QTest::newRow("side light list 0x02 after 9 bytes") << side << 0x02 << 9 << 1;
        QTest::newRow("special keys 0x0E after 10 bytes") << side << 0x0E << 10 << 1;
        QTest::newRow("sleep times 0x14 after 2 bytes") << side << 0x14 << 2 << 1;
        QTest::newRow("sleep times 0x14 after 8 bytes") << side << 0x14 << 8 << 1;
        QTest::newRow("Hall effect 0x21 after 4 bytes") << hall << 0x21 << 4 << 1;
        QTest::newRow("Hall effect 0x21 after 7 bytes, 2 times") << hall << 0x21 << 7 << 2;
        QTest::newRow("battery status 0x01 after 10 bytes") << side << 0x01 << 10 << 2;
    }
    void startWithCutAnswersEqualsWholeStart()
    {
        QFETCH(QString, model);
        QFETCH(int, command);
        QFETCH(int, keptBytes);
        QFETCH(int, answers);
        static QMap<QString, QString> whole; // by model
        if (!whole.contains(model)) {
            ZeblinTest::WindowSession s(model, ZeblinTest::serialOfTest(model.toUtf8()), setUnusualSleepTimes);
            QTRY_VERIFY_WITH_TIMEOUT(s.waitLinked() && holdsUnusualSleepTimes(s), SettleMs);
            whole.insert(model, startOutcome(s));
        }
        ZeblinTest::WindowSession s(model, ZeblinTest::serialOfTest(QTest::currentDataTag()),
                                    [&](ZeblinEmu::EmulatedKeyboard &kb) {
                                        setUnusualSleepTimes(kb);
                                        kb.cutNextReplies(answers, keptBytes, command);
                                    });
        QTRY_VERIFY_WITH_TIMEOUT(s.waitLinked() && s.page->getCurrentHidLink()->isReady(), SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(answersOf(s.kb, command).cut, answers, SettleMs); // status answers: one a second
        QTRY_COMPARE_WITH_TIMEOUT(startOutcome(s), whole.value(model), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(answersOf(s.kb, command).sent > 0, SettleMs);
        QCOMPARE(startOutcome(s), whole.value(model));
    }

    // Reports of a keyboard that is not current do not act on the current one.
    void reportsOfOtherKeyboardsDoNotActOnTheCurrentOne()
    {
        const DevicePtr first = hub().plug(QStringLiteral("ZK87"));
        const DevicePtr second = hub().plug(QStringLiteral("ZK98S"));
        // What the keyboards' status replies say (charging, level, mode): the page hears the
        // current keyboard's own replies all the time, so they tell what the test shows.
        std::atomic<int> charging{0}, level{64}, mode{0};
        const auto reportState = [&](Report &r) {
            if (r[1] == 0x01) {
                r[9] = uint8_t(charging.load());
                r[10] = uint8_t(level.load());
                r[11] = uint8_t(mode.load());
                r[12] = 0;
            }
            return true;
        };
        struct FiltersOff // before the state above goes, also when a check fails
        {
            DevicePtr a, b;
            ~FiltersOff()
            {
                a->setReplyFilter(nullptr);
                b->setReplyFilter(nullptr);
            }
        } filtersOff{first, second};
        first->setReplyFilter(reportState);
        second->setReplyFilter(reportState);
        Window w;
        QVERIFY(w.waitEnumerated());
        DDeviceKeyboardLink *current = w.page->getCurrentHidLink();
        DDeviceKeyboardLink *other = w.page->getHidLinkMap().value(pathOf(second));
        QVERIFY(current && other && current != other);
        auto *modeLabel = w.page->findChild<QLabel *>(QStringLiteral("label_Mode"));
        auto *battery = w.page->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
        QVERIFY(modeLabel && battery);

        QTRY_COMPARE_WITH_TIMEOUT(battery->level(), 64, SettleMs);
        QCOMPARE(modeLabel->text(), QStringLiteral("USB"));
        emit other->sigSendChargingStatusAndElectricity(0, 12, 2, 0, current->getSerialNumber());
        QCOMPARE(modeLabel->text(), QStringLiteral("USB"));
        QCOMPARE(battery->level(), 64);

        // Charging animates from 0; full shows 100; on battery the reported level. A state is
        // seen only once a reply that says it has come, so no earlier reply follows it.
        charging = 1;
        mode = 2;
        QTRY_COMPARE_WITH_TIMEOUT(modeLabel->text(), QStringLiteral("2.4G"), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(battery->level() > 0 && battery->level() < 64, SettleMs);
        charging = 2;
        mode = 0;
        QTRY_COMPARE_WITH_TIMEOUT(battery->level(), 100, SettleMs); // the animation never shows 100
        QTest::qWait(120);
        QCOMPARE(battery->level(), 100);
        charging = 0;
        level = 33;
        QTRY_COMPARE_WITH_TIMEOUT(battery->level(), 33, SettleMs);
        REGISTRY_VERIFY_INVARIANTS(w);
    }
};

ZEBLIN_TEST_MAIN(TestRegistryScenarios)
#include "tst_registryscenarios.moc"
