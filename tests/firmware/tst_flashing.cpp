// The flashing engine: an update from the window's Update button to "Update successful" on
// an emulated ZK87 and ZK75W's receiver; retries and failures against faults of the
// emulated bootloader; the guarded hand-over (one writer, arrivals with nothing waiting,
// the watchdog); a dialog closed or a quit while flashing; the ufw path's drive scan and
// error texts through a module of the test, and through our module against emulated
// keyboards in disk mode.
#include "BootloaderFixture.h"
#include "ZeblinTestMain.h"

#include "firmware/DUpdateFirmwareDia.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/UpdateFirmwareInfoItem.h"
#include "sdk/ZeblinUfwModule.h"
#include "widgets/CbNotice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

using namespace FirmwareTest;
using DriveResults = QMap<char, int>;
using FaultList = QList<ZeblinEmu::BootFault>;
using ZeblinEmu::DiskFault;
Q_DECLARE_METATYPE(DriveResults)
Q_DECLARE_METATYPE(FaultList)
Q_DECLARE_METATYPE(DiskFault)
using BootTest::bootloaderPresent;
using ZeblinEmu::BootFault;
using ZeblinEmu::DevicePtr;

namespace {

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update");
}

int commandCount(const DevicePtr &keyboard, int command)
{
    return BootTest::commands(keyboard).count(command);
}

void queueFaults(const DevicePtr &keyboard, const QList<BootFault> &faults)
{
    const auto st = ZeblinEmu::bootloaderState(keyboard);
    std::lock_guard<std::mutex> l(st->mutex);
    st->faults = faults;
}

char driveLetter(const std::shared_ptr<ZeblinEmu::DiskState> &disk)
{
    std::lock_guard<std::mutex> l(disk->mutex);
    return disk->letter;
}

QStringList leftoverTempDirs()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("zeblin-flash-*")}, QDir::Dirs);
}

// After "Update successful": the window's percentages rose strictly to 100, the keyboard is
// back with the image's version, and a manual check then finds nothing.
void verifyFlashed(Window &w, DUpdateFirmwareDia *dialog, const QSignalSpy &percents, const DevicePtr &kb,
                   const QByteArray &version)
{
    QList<int> seen;
    for (const QList<QVariant> &args : percents)
        seen << args.at(0).toInt();
    QVERIFY(seen.size() <= 101);
    QCOMPARE(seen.last(), 100);
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY(seen[i] > seen[i - 1]);
    QTRY_VERIFY_WITH_TIMEOUT(kb->isPlugged(), 15000);
    QCOMPARE(kb->firmwareTexts().value(6), version);
    QTRY_COMPARE_WITH_TIMEOUT(w.page->getHidLinkMap().size(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.page->getOnlineHidMap().isEmpty()
                                 && QByteArray(w.page->getOnlineHidMap().first().firmwareVersion) == version,
                             15000);
    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!w.window->checkFirmwareUpgrades(true));
}

// The engine alone, handed every bootloader arrival as the main window does (600 ms later).
struct Engine
{
    FirmwareFlasher flasher{nullptr};
    QSignalSpy succeeded{&flasher, &FirmwareFlasher::succeeded};
    QSignalSpy failed{&flasher, &FirmwareFlasher::failed};
    QList<int> percents;
    int arrivals = 0;
    Engine()
    {
        QObject::connect(&flasher, &FirmwareFlasher::progress,
                         [this](int total, int done) { percents << DUpdateFirmwareDia::percentOf(total, done); });
        hub().setChangeListener([this](bool arrived, const QString &, const QString &name) {
            if (!arrived || !name.contains("@bootloader"))
                return;
            QMetaObject::invokeMethod(&flasher, [this] {
                ++arrivals;
                QTimer::singleShot(600, &flasher, [this] { flasher.bootloaderArrived(); });
            }, Qt::QueuedConnection);
        });
    }
    ~Engine() { hub().setChangeListener(nullptr); }
    bool ended(int ms) { return QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, ms); }
};

// A module of the test in place of the chip vendor's: results per drive and of the upgrade.
struct FakeUfw
{
    static QByteArray loaded;
    static QString queried;
    static QElapsedTimer sinceStart; // started by a test with the flasher
    static qint64 firstQueryMs;      // when the first drive was queried, -1 before
    static QMap<char, int> driveResults; // missing: -5
    static int upgradeResult;
    static QList<int> upgradeProgress;
    static int load(const unsigned char *data, int length)
    {
        loaded = QByteArray(reinterpret_cast<const char *>(data), length);
        return 0;
    }
    static int crc(unsigned short *, unsigned int *) { return 0; }
    static int pidVid(char *, int, char *, int) { return 0; }
    static int query(int letter, char *, int, char *, int)
    {
        if (firstQueryMs < 0 && sinceStart.isValid())
            firstQueryMs = sinceStart.elapsed();
        queried += QChar(letter);
        return driveResults.value(char(letter), -5);
    }
    static int upgrade(int letter, int, int, UfwProgressCallback cb)
    {
        queried += QStringLiteral("!") + QChar(letter);
        for (int p : upgradeProgress)
            cb(p);
        return upgradeResult;
    }
    static void install(ChipVendorLibrary &lib)
    {
        lib.UFW_loadUfwData = reinterpret_cast<QFunctionPointer>(&load);
        lib.UFW_getUfwCrc = reinterpret_cast<QFunctionPointer>(&crc);
        lib.UFW_getUfwPidVid = reinterpret_cast<QFunctionPointer>(&pidVid);
        lib.UFW_upgradeDevice = reinterpret_cast<QFunctionPointer>(&upgrade);
        lib.UFW_queryDevicePidVid = reinterpret_cast<QFunctionPointer>(&query);
        loaded.clear();
        queried.clear();
        sinceStart.invalidate();
        firstQueryMs = -1;
        driveResults.clear();
        upgradeResult = 0;
        upgradeProgress.clear();
    }
};
QByteArray FakeUfw::loaded;
QString FakeUfw::queried;
QElapsedTimer FakeUfw::sinceStart;
qint64 FakeUfw::firstQueryMs = -1;
QMap<char, int> FakeUfw::driveResults;
int FakeUfw::upgradeResult = 0;
QList<int> FakeUfw::upgradeProgress;

} // namespace

class TestFlashing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The test main starts as after an earlier run: no automatic check.
        DMainWidget::setExitFunction([](int) {});
        m_tempBefore = leftoverTempDirs();
    }
    void cleanup()
    {
        hub().setChangeListener(nullptr);
        hub().unplugAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(leftoverTempDirs(), m_tempBefore); // every copy removed
    }

    // Update in the window: 0x0A, the keyboard leaves, its bootloader is flashed, progress
    // rises to 100, "Update successful", the keyboard back with the image's version, and a
    // manual check then finds nothing. Close is refused while the device is written.
    void updateFromTheWindow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<QByteArray>("version");
        QTest::newRow("ZK87") << "ZK87" << false << QByteArray("V1.00.06");
        QTest::newRow("ZK75W receiver") << "ZK75W" << true << QByteArray("V1.00.03");
    }
    void updateFromTheWindow()
    {
        QFETCH(QString, model);
        QFETCH(bool, receiver);
        QFETCH(QByteArray, version);
        const DevicePtr kb = hub().plug(model, {}, receiver);
        Window w(1);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        QPointer<DUpdateFirmwareDia> dialog = w.window->updateFirmwareDia();
        QSignalSpy percents(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress);
        updateButton(dialog->items().at(0))->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.window->firmwareFlasher()->state() == FirmwareFlasher::State::Flashing, 10000);
        dialog->findChild<QPushButton *>("pushButton_Close")->click();
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
        QVERIFY(dialog && w.window->updateFirmwareDia() == dialog);

        QTRY_COMPARE_WITH_TIMEOUT(dialog->notice()->text(), QString("Update successful"), 40000);
        if (!qEnvironmentVariableIsEmpty("ZEBLIN_SHOT_DIR") && !receiver) {
            QDir().mkpath(qEnvironmentVariable("ZEBLIN_SHOT_DIR"));
            QVERIFY(dialog->grab().save(QDir(qEnvironmentVariable("ZEBLIN_SHOT_DIR")).filePath("update_flashed.png")));
        }
        QCOMPARE(commandCount(kb, ZeblinBoot::Erase), 1);
        // Beside "Complete" the row's current version is the new one, as the keyboard reports
        // it once it is back.
        UpdateFirmwareInfoItem *row = dialog->items().at(0);
        QVERIFY(row->isComplete());
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->getOnlineHidMap().isEmpty()
                                     && QByteArray(w.page->getOnlineHidMap().first().firmwareVersion) == version,
                                 15000);
        QCOMPARE(row->findChild<QLabel *>("label_OldVer")->text(), QString::fromLatin1(version));
        verifyFlashed(w, dialog, percents, kb, version);
    }

    // Faults of the emulated bootloader: a failure then a success is one success; four
    // failures are one failure, after the third retry; a foreign or damaged check never
    // erases; an unplug mid-flash and a replug let the retry finish.
    void retries_data()
    {
        QTest::addColumn<FaultList>("faults");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("erases"); // on the wire, refused ones included
        using F = BootFault;
        QTest::newRow("INFO silent once") << QList<F>{{F::InfoSilent, 0}} << true << 2 << 1;
        QTest::newRow("ERASE refused once") << QList<F>{{F::EraseRefused, 0}} << true << 2 << 2;
        QTest::newRow("WRITE 2 fails once") << QList<F>{{F::WriteFailed, 2}} << true << 2 << 2;
        QTest::newRow("VERIFY mismatch once") << QList<F>{{F::VerifyMismatch, 0}} << true << 2 << 2;
        QTest::newRow("RUN refused once") << QList<F>{{F::RunRefused, 0}} << true << 2 << 2;
        QTest::newRow("four WRITE failures")
            << QList<F>{{F::WriteFailed, 0}, {F::WriteFailed, 1}, {F::WriteFailed, 0}, {F::WriteFailed, 3}} << false
            << 4 << 4;
        QTest::newRow("foreign four times")
            << QList<F>{{F::InfoForeign, 0}, {F::InfoForeign, 0}, {F::InfoForeign, 0}, {F::InfoForeign, 0}} << false
            << 4 << 0;
    }
    void retries()
    {
        QFETCH(FaultList, faults);
        QFETCH(bool, success);
        QFETCH(int, attempts);
        QFETCH(int, erases);
        const DevicePtr kb = hub().plug("ZK87");
        queueFaults(kb, faults);
        Engine e;
        QVERIFY(BootTest::enterBootloader(kb));
        e.flasher.start("ZK87", 0);
        QVERIFY(e.ended(40000));
        QTest::qWait(200);
        QCOMPARE(e.succeeded.size(), success ? 1 : 0);
        QCOMPARE(e.failed.size(), success ? 0 : 1);
        QCOMPARE(commandCount(kb, ZeblinBoot::Info), attempts);
        QCOMPARE(commandCount(kb, ZeblinBoot::Erase), erases);
        QCOMPARE(e.flasher.state(), FirmwareFlasher::State::Idle);
        if (success)
            QTRY_VERIFY_WITH_TIMEOUT(kb->isPlugged(), 15000);
        QVERIFY(e.percents.size() <= 101 * attempts);
    }

    void unplugMidFlashThenReplug()
    {
        const DevicePtr kb = hub().plug("ZK87");
        queueFaults(kb, {{BootFault::WriteUnplugged, 4}});
        Engine e;
        QVERIFY(BootTest::enterBootloader(kb));
        e.flasher.start("ZK87", 0);
        QVERIFY(QTest::qWaitFor([&] { return e.flasher.attempt() == 1; }, 10000));
        QCOMPARE(e.flasher.state(), FirmwareFlasher::State::WaitingForBootloader);
        QVERIFY(!bootloaderPresent(kb));
        ZeblinEmu::restartBootloader(kb); // the user plugs it in again: the bootloader, erased
        QVERIFY(e.ended(40000));
        QCOMPARE(e.succeeded.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(kb->isPlugged(), 15000);
    }

    // No bootloader: the watchdog fails the update. A keyboard left in its bootloader by
    // it: a new start finds it at once and finishes.
    void watchdogAndBootloaderLeftBehind()
    {
        const DevicePtr kb = hub().plug("ZK87");
        ZeblinEmu::bootloaderState(kb)->arrivalDelayMs = 6000; // well after the watchdog
        Engine e;
        e.flasher.setWatchdogMs(1500);
        QVERIFY(BootTest::enterBootloader(kb));
        e.flasher.start("ZK87", 0);
        QTest::qWait(800);
        QCOMPARE(e.failed.size(), 0);
        QVERIFY(e.ended(15000));
        QCOMPARE(e.failed.size(), 1);
        QCOMPARE(e.flasher.state(), FirmwareFlasher::State::Idle);
        QVERIFY(BootTest::commands(kb).isEmpty());

        // It arrives late, after the update failed: nothing waits, nothing is written.
        QTRY_VERIFY_WITH_TIMEOUT(bootloaderPresent(kb), 15000);
        QTRY_COMPARE(e.arrivals, 1);
        QTest::qWait(900);
        QCOMPARE(e.arrivals, 1);
        QVERIFY(BootTest::commands(kb).isEmpty());
        QCOMPARE(e.flasher.state(), FirmwareFlasher::State::Idle);

        // Update again: 0x0A cannot reach it, the scan at once can.
        e.flasher.start("ZK87", 0);
        QCOMPARE(e.flasher.state(), FirmwareFlasher::State::Flashing);
        QVERIFY(QTest::qWaitFor([&] { return e.succeeded.size() == 1; }, 40000));
        QCOMPARE(e.failed.size(), 1);
    }

    // An arrival announced again mid-flash starts no second writer.
    void secondArrivalOneWriter()
    {
        const DevicePtr kb = hub().plug("ZK87");
        queueFaults(kb, {{BootFault::SecondArrival, 1500}});
        Engine e;
        QVERIFY(BootTest::enterBootloader(kb));
        e.flasher.start("ZK87", 0);
        QVERIFY(e.ended(40000));
        QCOMPARE(e.arrivals, 2);
        QCOMPARE(e.succeeded.size(), 1);
        QCOMPARE(commandCount(kb, ZeblinBoot::Info), 1);
        QCOMPARE(commandCount(kb, ZeblinBoot::Erase), 1);
    }

    // The window closed (the dialog gone) while a worker writes: nothing touches it; the
    // quit waits for the running attempt.
    void dialogGoneAndQuitWhileFlashing()
    {
        const DevicePtr kb = hub().plug("ZK87");
        auto w = std::make_unique<Window>(1);
        QVERIFY(w->window->checkFirmwareUpgrades(true));
        QPointer<DUpdateFirmwareDia> dialog = w->window->updateFirmwareDia();
        updateButton(dialog->items().at(0))->click();
        QTRY_VERIFY_WITH_TIMEOUT(w->window->firmwareFlasher()->state() == FirmwareFlasher::State::Flashing, 10000);
        QTest::qWait(300);
        delete dialog.data(); // as if closed from elsewhere
        QTest::qWait(300);
        w.reset(); // waits for the attempt
        QVERIFY(commandCount(kb, ZeblinBoot::Write) > 0);
        const QList<int> wire = BootTest::commands(kb);
        QCOMPARE(wire.last(), int(ZeblinBoot::Run));
    }

    // The ufw path through a module of the test: the drive scan after 2000 ms, its stops and
    // error texts, the upgrade's texts, percent progress, and the device's own image loaded.
    void ufwPath_data()
    {
        QTest::addColumn<DriveResults>("drives");
        QTest::addColumn<int>("upgrade");
        QTest::addColumn<QString>("queried");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("success");
        using D = QMap<char, int>;
        QTest::newRow("-5 everywhere") << D{} << 0 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       << "UFW m_queryDevicePidVid()  csErrorText: Error -5" << false;
        QTest::newRow("-9 on C") << D{{'C', -9}} << 0 << "ABC" << "UFW m_queryDevicePidVid()  csErrorText: Error -9"
                                 << false;
        QTest::newRow("-10 on the query") << D{{'B', -10}} << 0 << "AB"
                                          << "UFW m_queryDevicePidVid()  csErrorText: Error -1" << false;
        QTest::newRow("-10 on the upgrade") << D{{'D', 0}} << -10 << "ABCD!D"
                                            << "UFW m_upgradeDevice()  csErrorText: Error -10" << false;
        QTest::newRow("-7 on the upgrade") << D{{'D', 0}} << -7 << "ABCD!D"
                                           << "UFW m_upgradeDevice()  csErrorText: Error -1" << false;
        QTest::newRow("flashed on E") << D{{'E', 0}} << 0 << "ABCDE!E" << "" << true;
    }
    void ufwPath()
    {
        QFETCH(DriveResults, drives);
        QFETCH(int, upgrade);
        QFETCH(QString, queried);
        QFETCH(QString, line);
        QFETCH(bool, success);
        ChipVendorLibrary lib;
        FakeUfw::install(lib);
        FakeUfw::driveResults = drives;
        FakeUfw::upgradeResult = upgrade;
        FakeUfw::upgradeProgress = {0, 10, 10, 53, 100};
        FakeUfw::loaded = "another device's image";
        FirmwareFlasher flasher(&lib);
        QSignalSpy succeeded(&flasher, &FirmwareFlasher::succeeded);
        QSignalSpy failed(&flasher, &FirmwareFlasher::failed);
        QList<QPair<int, int>> progress;
        connect(&flasher, &FirmwareFlasher::progress, [&](int t, int d) { progress << qMakePair(t, d); });
        if (!line.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        FakeUfw::sinceStart.start();
        flasher.start("ZK98S", 0);
        QVERIFY(QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, 15000));
        QCOMPARE(FakeUfw::queried, queried);
        // The drives are scanned only after the keyboard had its time to restart as one
        // (a coarse timer may fire up to 5 % early).
        if (!queried.isEmpty())
            QVERIFY2(FakeUfw::firstQueryMs >= FirmwareFlasher::DiskWaitMs * 95 / 100,
                     qPrintable(QString::number(FakeUfw::firstQueryMs)));
        QCOMPARE(succeeded.size(), success ? 1 : 0);
        QCOMPARE(failed.size(), success ? 0 : 1);
        ZeblinFirmware::UfwContents contents;
        QVERIFY(ZeblinFirmware::parseUfwImage(FakeUfw::loaded, &contents));
        QCOMPARE(contents.product, QByteArray("ZK98S"));
        if (upgrade == 0 && success)
            QCOMPARE(progress, (QList<QPair<int, int>>{{100, 0}, {100, 10}, {100, 53}, {100, 100}}));
    }

    // A disk-mode keyboard from the window's Update button: it leaves for a drive, our module
    // finds it there after the 2000 ms wait and flashes it with percent progress; it returns
    // with the image's version. A drive fault ends "Update failed" with the old version, the
    // keyboard left on its drive.
    void diskModeFromTheWindow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<DiskFault>("fault");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("line");
        QTest::newRow("ZM68HE flashed") << "ZM68HE" << DiskFault() << QByteArray("V2.1") << "";
        QTest::newRow("ZK98S flashed") << "ZK98S" << DiskFault() << QByteArray("V1.1") << "";
        QTest::newRow("no disk") << "ZM68HE" << DiskFault{DiskFault::NoDisk, 0, 0} << QByteArray("V2.00.01")
                                 << "UFW m_queryDevicePidVid()  csErrorText: Error -5";
        QTest::newRow("query -9") << "ZM68HE" << DiskFault{DiskFault::QueryResult, -9, 0} << QByteArray("V2.00.01")
                                  << "UFW m_queryDevicePidVid()  csErrorText: Error -9";
        QTest::newRow("query -10") << "ZK98S" << DiskFault{DiskFault::QueryResult, -10, 0} << QByteArray("V1.00.09")
                                   << "UFW m_queryDevicePidVid()  csErrorText: Error -1";
        QTest::newRow("upgrade -10 at 40 %") << "ZM68HE" << DiskFault{DiskFault::UpgradeResult, -10, 40}
                                             << QByteArray("V2.00.01") << "UFW m_upgradeDevice()  csErrorText: Error -10";
    }
    void diskModeFromTheWindow()
    {
        QFETCH(QString, model);
        QFETCH(DiskFault, fault);
        QFETCH(QByteArray, version);
        QFETCH(QString, line);
        const DevicePtr kb = hub().plug(model);
        const auto disk = ZeblinEmu::diskState(kb);
        {
            std::lock_guard<std::mutex> l(disk->mutex);
            disk->faults = {fault};
        }
        Window w(1);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        QPointer<DUpdateFirmwareDia> dialog = w.window->updateFirmwareDia();
        QSignalSpy percents(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress);
        if (!line.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        updateButton(dialog->items().at(0))->click();
        const bool success = line.isEmpty();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->notice()->text(), QString(success ? "Update successful" : "Update failed"),
                                  20000);
        {
            std::lock_guard<std::mutex> l(disk->mutex);
            QCOMPARE(disk->sessions, 1);
            QCOMPARE(disk->upgrades, fault.step == DiskFault::UpgradeResult || success ? 1 : 0);
            QCOMPARE(disk->letter, char(fault.step == DiskFault::NoDisk || success ? 0 : 'A'));
            QCOMPARE(disk->flashed.isEmpty(), !success);
        }
        if (!success) {
            QVERIFY(!kb->isPlugged());
            QCOMPARE(kb->firmwareTexts().value(6), version);
            return;
        }
        verifyFlashed(w, dialog, percents, kb, version);
    }

    // Our module's checks before it writes: the image must be the device's product, newer
    // than what it runs, and loaded; a drive without a device answers -5.
    void moduleRefusesBeforeWriting_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("result");
        const QByteArray payload(3000, 'u');
        QTest::newRow("another product") << ZeblinFirmware::buildUfwImage("ZK98S", "V9.9", payload) << int('A')
                                         << int(UFW_WRONG_PRODUCT);
        QTest::newRow("same version") << ZeblinFirmware::buildUfwImage("ZM68HE", "V2.0", payload) << int('A')
                                      << int(UFW_NOT_NEWER);
        QTest::newRow("older") << ZeblinFirmware::buildUfwImage("ZM68HE", "V1.9", payload) << int('A')
                               << int(UFW_NOT_NEWER);
        QTest::newRow("no image") << QByteArray("not an image") << int('A') << int(UFW_NO_IMAGE);
        QTest::newRow("empty drive") << ZeblinFirmware::buildUfwImage("ZM68HE", "V2.1", payload) << int('B')
                                     << int(UFW_NO_DEVICE);
    }
    void moduleRefusesBeforeWriting()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, letter);
        QFETCH(int, result);
        ChipVendorLibrary lib;
        QVERIFY(lib.load());
        const DevicePtr kb = hub().plug("ZM68HE");
        const auto disk = ZeblinEmu::diskState(kb);
        ZeblinEmu::enterDiskMode(kb->path());
        QTRY_COMPARE(driveLetter(disk), 'A');
        lib.loadUfwData(reinterpret_cast<const unsigned char *>(image.constData()), image.size());
        const auto upgrade = reinterpret_cast<UfwUpgradeDevice>(lib.UFW_upgradeDevice);
        QCOMPARE(upgrade(letter, 1, 1, nullptr), result);
        std::lock_guard<std::mutex> l(disk->mutex);
        QCOMPARE(disk->upgrades, 0);
        QVERIFY(disk->flashed.isEmpty());
        QCOMPARE(kb->firmwareTexts().value(6), QByteArray("V2.00.01"));
    }

private:
    QStringList m_tempBefore;
};

ZEBLIN_TEST_MAIN(TestFlashing)
#include "tst_flashing.moc"
