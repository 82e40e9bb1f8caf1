// The Download button of the whole program while the keyboard misbehaves on its side of
// the wire: it loses a packet (takes the write but neither keeps nor answers it), refuses
// a write, or goes out of reach behind its receiver for a while. The keyboard's memory is then compared entry by entry with what a clean download
// left there: the download either says "Download config successful" and the keyboard holds
// exactly that, or it says that it failed.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DownloadFixture.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/KeyboardViewKeys.h"

#include "WindowSession.h"
#include "zeblinsdk/emulator/LinkReports.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

using ZeblinEmu::Report;
using ZeblinEmu::WriteFault;

namespace {

using Fault = std::function<WriteFault(const Report &)>;

const char kSucceeded[] = "Download config successful";
const char kFailed[] = "Download config failed, Please try again";
constexpr int kSwitchKey = 59; // F2, which the ZM68HE has not

// Every distinct packet (command, byte 2, byte 4) that `match` takes meets `fault` the first
// `times` times it is written (-1: every time).
Fault firstWrites(std::function<bool(const Report &)> match, WriteFault fault, int times)
{
    auto seen = std::make_shared<QHash<int, int>>();
    return [match, fault, times, seen](const Report &r) {
        if (r[0] != 0x01 || !match(r))
            return WriteFault::None;
        int &n = (*seen)[(r[1] << 16) | (r[2] << 8) | r[4]];
        if (times >= 0 && n >= times)
            return WriteFault::None;
        ++n;
        return fault;
    };
}

std::function<bool(const Report &)> packet(int command, int byte2, int byte4)
{
    return [=](const Report &r) { return r[1] == command && r[2] == byte2 && r[4] == byte4; };
}

bool isDownloadPacket(const Report &r) { return r[1] == 0x17 || r[1] == 0x18 || r[1] == 0x2A; }

// Ten macro keys on the Default layer of the current profile (slots 0..9, three presses
// each, every third key of the picture); the usages of the picture's keys, in order.
QList<int> bindTenMacros(ZeblinTest::WindowSession &s)
{
    QList<int> usages;
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList()) {
        if (key && key->getKeyDec() > 0)
            usages << key->getKeyDec();
    }
    for (int m = 0; m < 10 && m * 3 < usages.size(); ++m)
        DownloadTest::bindMacroIn(s.path(), s.index(), usages[m * 3], m + 1, 3);
    return usages;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestDownloadFaults : public QObject
{
    Q_OBJECT
    std::unique_ptr<ZeblinTest::WindowSession> m_session;
    QPushButton *m_download = nullptr;
    QStringList m_clean; // the keyboard's memory after a clean download
    bool m_secondProfile = false; // profile 2, and a key of profile 1 that switches to it
    // The program with a 2.4 GHz keyboard behind its receiver (the last tests), ten macro keys,
    // and what a clean download left in the keyboard.
    std::unique_ptr<ZeblinTest::WindowSession> m_receiverSession;
    QStringList m_receiverClean;
    // The receiver's keyboard came back and was made current, which asks for its light
    // settings, and its side-light answer has not been handled yet.
    bool m_receiverLightAnswerAwaited = false;
    DDeviceKeyboardLink *m_receiverLink = nullptr;

private slots:
    // One program with a heavy-press keyboard: ten macro keys on the Default layer (slots
    // 0..9), two advanced keys on the FN and heavy-press layers (the other 38 store indices
    // are cleared); downloaded once cleanly.
    void initTestCase()
    {
        m_session = std::make_unique<ZeblinTest::WindowSession>(QStringLiteral("ZM68HE"), QByteArray());
        ZeblinTest::WindowSession &s = *m_session;
        QVERIFY(s.waitLinked());
        const QList<int> usages = bindTenMacros(s);
        QVERIFY(usages.size() >= 40);
        const QByteArray index = s.index();
        const QString folder = s.page->getProfileFolder();
        char seniorKeys[DDataManager::PathBufferSize] = {};
        DDataManager::getInstance()->getSeniorKeyXmlPath(seniorKeys);
        DownloadTest::addSeniorKeyTo(seniorKeys, 1, 41);
        DownloadTest::addSeniorKeyTo(seniorKeys, 2, 42);
        DownloadTest::setKeyIn(QFile::encodeName(folder + QLatin1String("/appProfile_FN.xml")), index, usages[5], 40,
                               1, 1, "1");
        // The heavy-press layer is read from its profile 1.
        DownloadTest::setKeyIn(QFile::encodeName(folder + QLatin1String("/appProfile_Magnetic.xml")), "1", usages[7],
                               40, 1, 1, "2");

        m_download = s.page->customKeysPage()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        QVERIFY(m_download);
        m_download->click();
        QCOMPARE(s.toast(), QString::fromLatin1(kSucceeded));
        // Every packet came: three layers, ten macros, 40 advanced keys.
        m_clean = DownloadTest::onboardMemory(*s.kb);
        QCOMPARE(m_clean.filter(QStringLiteral(": -")), QStringList());
    }
    void cleanupTestCase()
    {
        m_session.reset();
        m_receiverSession.reset();
    }

    void keyboardMisbehaves_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("last macro packet lost once") << firstWrites(packet(0x18, 9, 4), WriteFault::Lost, 1) << kSucceeded;
        QTest::newRow("last macro packet always lost") << firstWrites(packet(0x18, 9, 4), WriteFault::Lost, -1) << kFailed;
        QTest::newRow("Default layer packet 1 refused once")
            << firstWrites(packet(0x17, 0, 1), WriteFault::Refused, 1) << kSucceeded;
        QTest::newRow("Default layer packet 1 always refused")
            << firstWrites(packet(0x17, 0, 1), WriteFault::Refused, -1) << kFailed;
        QTest::newRow("cleared advanced key 39 refused once")
            << firstWrites(packet(0x2A, 39, 0), WriteFault::Refused, 1) << kSucceeded;
        // The keyboard loses each macro packet once and refuses each key-layer and
        // advanced-key packet once (a packet it would not answer can be seen lost only so).
        const Fault macroLost = firstWrites([](const Report &r) { return r[1] == 0x18; }, WriteFault::Lost, 1);
        const Fault otherRefused = firstWrites([](const Report &r) { return isDownloadPacket(r) && r[1] != 0x18; },
                                               WriteFault::Refused, 1);
        QTest::newRow("every packet lost once") << Fault([macroLost, otherRefused](const Report &r) {
            const WriteFault f = macroLost(r);
            return f != WriteFault::None ? f : otherRefused(r);
        }) << kSucceeded;
    }
    void keyboardMisbehaves()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        ZeblinTest::WindowSession &s = *m_session;
        QTRY_COMPARE(s.kb->pendingReplies(), 0); // nothing left of the row before
        ZeblinEmu::clearOnboardMemory(*s.kb);
        s.kb->setWriteFault(fault);
        m_download->click();
        s.kb->setWriteFault(nullptr);
        QCOMPARE(s.toast(), toast);
        // What the keyboard holds when the toast shows.
        if (toast == QLatin1String(kSucceeded))
            QCOMPARE(DownloadTest::onboardMemory(*s.kb), m_clean);
        else
            QCOMPARE(s.page->onboardDownload()->attemptsMade(), 2);
    }

    // The user changes the profile while the download runs (its waits take clicks and the
    // keyboard's keys): what is downloaded stays the profile it started with, and the keyboard
    // holds it whole when the toast says so (before, "Download config successful" came with the
    // keyboard holding a mix: the rest of a deleted or reset profile's layer read empty, and an
    // attempt made again read the profile chosen meanwhile). A switch by a key of the keyboard
    // is made when the download is over.
    void profileKeptWhileDownloading_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("profileAfter");
        // The keyboard loses the last macro packet until the first attempt gives up, so a
        // second one reads the layers again.
        QTest::addColumn<bool>("twoAttempts");
        QTest::newRow("deleted from the profile menu") << "delete" << 1 << false;
        QTest::newRow("reset") << "reset" << 1 << false;
        QTest::newRow("another chosen in the list") << "list" << 1 << true;
        QTest::newRow("switched by a key of the keyboard") << "key" << 2 << true;
    }
    void profileKeptWhileDownloading()
    {
        QFETCH(QString, action);
        QFETCH(int, profileAfter);
        QFETCH(bool, twoAttempts);
        ZeblinTest::WindowSession &s = *m_session;
        auto *combo = s.page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        QVERIFY(combo);
        if (!m_secondProfile) {
            m_secondProfile = true;
            s.invoke("onProfileCreate");
            QCOMPARE(s.toast(), QString("Create profile successful"));
            QList<int> shown;
            for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList())
                shown << (key ? key->getKeyDec() : 0);
            // Off the picture, so the download stays as it was.
            QVERIFY(!shown.contains(kSwitchKey));
            DownloadTest::setKeyIn(s.path(), "1", kSwitchKey, 7, 0, 0, "2");
            s.page->setResetQuestion([](QWidget *) { return true; });
        }
        QTRY_COMPARE(s.kb->pendingReplies(), 0);
        QCOMPARE(s.page->getProfileIndex(), 1);
        ZeblinEmu::clearOnboardMemory(*s.kb);
        const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!shots.isEmpty()) {
            s.window->resize(1280, 720);
            s.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        }
        const auto act = [&s, combo, action, shots] {
            if (!shots.isEmpty() && action == QLatin1String("delete"))
                s.window->grab().save(shots + "/download_running_profile_controls.png");
            if (action == QLatin1String("delete")) {
                QTest::mouseClick(s.page->findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate")), Qt::LeftButton);
                for (QLabel *item : s.page->findChildren<QLabel *>(QStringLiteral("label_Delete"))) {
                    if (!item->isVisible())
                        continue;
                    const QPoint at = item->rect().center();
                    QMouseEvent release(QEvent::MouseButtonRelease, at, item->mapToGlobal(at), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(item, &release);
                }
            } else if (action == QLatin1String("list")) {
                QTest::keyClick(combo, Qt::Key_Down);
            } else if (action == QLatin1String("reset")) {
                QTest::mouseClick(s.page->findChild<QPushButton *>(QStringLiteral("pushButton_Reset")), Qt::LeftButton);
            } else {
                ZeblinEmu::pressPcFunctionKey(*s.kb, kSwitchKey, true);
                ZeblinEmu::pressPcFunctionKey(*s.kb, kSwitchKey, false);
            }
        };
        // Half way through the macros of the Default layer.
        bool acted = false;
        const Fault lastLost = firstWrites(packet(0x18, 9, 4), WriteFault::Lost, twoAttempts ? OnboardDownload::MacroResends + 1 : 0);
        s.kb->setWriteFault([&](const Report &r) {
            if (!acted && r[0] == 0x01 && r[1] == 0x18 && r[2] == 5 && r[4] == 0) {
                acted = true;
                QMetaObject::invokeMethod(s.page, act, Qt::QueuedConnection);
            }
            return lastLost(r);
        });
        m_download->click();
        s.kb->setWriteFault(nullptr);
        QVERIFY(acted);
        QCOMPARE(s.toast(), QString::fromLatin1(kSucceeded));
        QCOMPARE(s.page->onboardDownload()->attemptsMade(), twoAttempts ? 2 : 1);
        QCOMPARE(DownloadTest::onboardMemory(*s.kb), m_clean);
        QTRY_COMPARE(s.page->getProfileIndex(), profileAfter);
        QCOMPARE(combo->count(), 2);
        if (profileAfter != 1)
            combo->setCurrentIndex(0);
    }

    // A 2.4 GHz keyboard behind its receiver goes out of reach for a while from a packet of
    // the download on: the receiver takes every packet, the keyboard gets none of them, and
    // the receiver says so in its status. The download says that it failed, or the
    // keyboard holds what a clean download left there (before, "Download config successful"
    // came with the FN layer's old bytes). Once the keyboard is back and has answered what
    // the program asks of it then, the download's notice is still the one shown (before,
    // "The device has no atmosphere lamp" took its place).
    void receiverKeyboardAway_data()
    {
        QTest::addColumn<int>("awayMs");
        QTest::addColumn<int>("command"); // the first packet the keyboard misses
        QTest::addColumn<int>("byte2");
        QTest::newRow("150 ms from the FN layer") << 150 << 0x17 << 2;
        QTest::newRow("300 ms from the FN layer") << 300 << 0x17 << 2;
        QTest::newRow("300 ms from the sixth macro") << 300 << 0x18 << 5;
    }
    void receiverKeyboardAway()
    {
        QFETCH(int, awayMs);
        QFETCH(int, command);
        QFETCH(int, byte2);
        if (!m_receiverSession) {
            m_session.reset();
            m_receiverSession = std::make_unique<ZeblinTest::WindowSession>(QStringLiteral("ZK75W"), QByteArray(),
                                                                            nullptr, true);
            ZeblinTest::WindowSession &s = *m_receiverSession;
            QVERIFY(s.waitLinked());
            // The receiver's link stays while its keyboard comes and goes; the page hears it
            // first.
            DDeviceKeyboardLink *receiver = m_receiverLink = s.page->getCurrentHidLink();
            connect(receiver, &DDeviceKeyboardLink::sigDongleStatus, this, [this, receiver](int status, QString, QString) {
                if (status == DDeviceKeyboardLink::ReceiverKeyboardThere
                    && m_receiverSession->page->getCurrentHidLink() == receiver)
                    m_receiverLightAnswerAwaited = true;
            });
            connect(receiver, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this, [this](int target, int) {
                if (target == 1)
                    m_receiverLightAnswerAwaited = false;
            });
            QVERIFY(bindTenMacros(s).size() >= 30);
            s.page->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
            QCOMPARE(s.toast(), QString::fromLatin1(kSucceeded));
            m_receiverClean = DownloadTest::onboardMemory(*s.kb);
        }
        ZeblinTest::WindowSession &s = *m_receiverSession;
        QTRY_VERIFY(s.page->getCurrentHidLink()); // back since the row before
        QTRY_COMPARE(s.kb->pendingReplies(), 0);
        ZeblinEmu::clearOnboardMemory(*s.kb);
        s.kb->clearWireLog();
        s.kb->setKeyboardAwayFor(awayMs, [=](const Report &r) { return r[1] == command && r[2] == byte2 && r[4] == 0; });
        s.page->findChild<QPushButton *>(QStringLiteral("pushButton_Download"))->click();
        bool lost = false;
        for (const ZeblinEmu::WireEntry &e : s.kb->wireLog())
            lost = lost || (e.direction == ZeblinEmu::Direction::Lost && e.bytes[1] == command);
        QVERIFY(lost); // the keyboard was away for some of the download
        const QString result = s.toast();
        if (result == QLatin1String(kSucceeded))
            QCOMPARE(DownloadTest::onboardMemory(*s.kb), m_receiverClean);
        else
            QCOMPARE(result, QString::fromLatin1(kFailed));
        // Back, and its answers to what the program asked it then handled.
        DDeviceKeyboardLink *receiver = m_receiverLink;
        QTRY_VERIFY_WITH_TIMEOUT(receiver->receiverKeyboardStatus() == DDeviceKeyboardLink::ReceiverKeyboardThere
                                     && s.page->getCurrentHidLink() == receiver,
                                 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_receiverLightAnswerAwaited, 15000);
        QCOMPARE(s.toast(), result);
    }
};

ZEBLIN_TEST_MAIN(TestDownloadFaults)
#include "tst_downloadfaults.moc"
