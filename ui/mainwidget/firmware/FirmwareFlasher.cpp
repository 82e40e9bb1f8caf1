#include "firmware/FirmwareFlasher.h"

#include "ChipVendorLibrary.h"
#include "app/PreparedThread.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "firmware/FirmwareCheck.h"
#include "platform/ZeblinLog.h"
#include "sdk/ZeblinFirmwareImage.h"
#include "sdk/ZeblinSdkHid.h"
#include "sdk/ZeblinUfwModule.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <list>
#include <string>

std::atomic<FirmwareFlasher *> FirmwareFlasher::s_running{nullptr};

FirmwareFlasher::FirmwareFlasher(const ChipVendorLibrary *library, QObject *parent)
    : QObject(parent), m_library(library)
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(BootloaderWatchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        if (m_state != State::WaitingForBootloader)
            return;
        qCDebug(zeblinLog).noquote() << "---------------- *** [Firmware] no bootloader came *** ---------------";
        finish(false);
    });
    m_diskWait.setSingleShot(true);
    // The keyboard needs the whole wait to come back as a drive: a coarse timer may end
    // it up to 5 % early.
    m_diskWait.setTimerType(Qt::PreciseTimer);
    m_diskWait.setInterval(DiskWaitMs);
    connect(&m_diskWait, &QTimer::timeout, this, &FirmwareFlasher::scanDrives);
}

FirmwareFlasher::~FirmwareFlasher()
{
    // A quit waits for the running attempt; its queued report finds no receiver.
    joinWorker();
}

void FirmwareFlasher::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void FirmwareFlasher::start(const QString &model, int dongle)
{
    if (m_state == State::Flashing || m_state == State::WaitingForDisk) {
        qCDebug(zeblinLog).noquote() << "[Firmware] an update runs already; the new one is ignored";
        return;
    }
    const FirmwareImageKind kind = ZeblinFirmware::kindOfModel(model);
    m_model = model;
    m_dongle = dongle;
    m_attempt = 0;
    ++m_generation;
    m_lastPercent = -1;
    if (kind == FirmwareImageKind::UfwImage) {
        m_state = State::WaitingForDisk;
        m_diskWait.start();
    } else if (kind == FirmwareImageKind::BinImage256K || kind == FirmwareImageKind::BinImage512K) {
        // A keyboard left in its bootloader by an earlier update is there already: the
        // scan at once finds it (its INFO decides whether it is the right one).
        m_state = State::WaitingForBootloader;
        m_watchdog.start();
        scanBootloader();
    }
}

void FirmwareFlasher::bootloaderArrived()
{
    if (m_state != State::WaitingForBootloader) {
        qCDebug(zeblinLog).noquote() << "[Firmware] a bootloader arrived with no update waiting for it; ignored";
        return;
    }
    scanBootloader();
}

void FirmwareFlasher::scanBootloader()
{
    std::list<std::string> paths;
    CZeblinHid_GetBootloaderPathList(&paths);
    for (const std::string &path : paths) {
        const int handle = CZeblinHid_OpenPath(path.c_str());
        if (handle > 0) {
            startBinAttempt(handle);
            return;
        }
    }
    // Nothing there (yet): the next arrival or the watchdog goes on.
}

void FirmwareFlasher::startBinAttempt(int handle)
{
    setState(State::Flashing);
    m_watchdog.stop();
    const FirmwareImageKind kind = ZeblinFirmware::kindOfModel(m_model);
    const QString name = ZeblinFirmware::imageFileName(m_model, kind, m_dongle != 0);
    const QString source = FirmwareCheck::imageStore() + name;
    const int dongle = m_dongle != 0 ? 1 : 0;
    runWorker([handle, name, source, dongle] { return flashCopy(handle, name, source, dongle); },
              &FirmwareFlasher::binAttemptFinished);
}

int FirmwareFlasher::flashCopy(int handle, const QString &name, const QString &source, int dongle)
{
    int result = -1;
    {
        QTemporaryDir dir(QDir::tempPath() + QLatin1String("/") + QLatin1String(TempTemplate));
        const QString copy = dir.isValid() ? dir.filePath(name) : QString();
        if (!copy.isEmpty() && QFile::copy(source, copy))
            result = CZeblinHid_FirmwareUpgrade(handle, QFile::encodeName(copy).constData(), 0x40000, 0, dongle,
                                                &FirmwareFlasher::sdkProgress);
        else
            qCDebug(zeblinLog).noquote() << "---------------- *** [Firmware] image copy missing:" << name
                                         << "*** ---------------";
    } // the copy and its folder go here
    CZeblinHid_Close(handle);
    return result;
}

void FirmwareFlasher::runWorker(std::function<int()> body, void (FirmwareFlasher::*done)(int))
{
    joinWorker();
    const int generation = m_generation;
    s_running = this;
    m_worker = PreparedThreads::start([this, body, done, generation] {
        const int result = body();
        QMetaObject::invokeMethod(
            this, [this, done, result, generation] {
                if (generation == m_generation)
                    (this->*done)(result);
            },
            Qt::QueuedConnection);
    });
}

void FirmwareFlasher::binAttemptFinished(int result)
{
    joinWorker();
    s_running = nullptr;
    if (result == 0) {
        finish(true);
        return;
    }
    if (m_attempt >= MaxRetries) {
        finish(false);
        return;
    }
    ++m_attempt;
    m_lastPercent = -1;
    // The bootloader may still be there (a refused step) or come back (unplugged).
    setState(State::WaitingForBootloader);
    m_watchdog.start();
    scanBootloader();
}

QString FirmwareFlasher::ufwErrorText(int result, bool afterUpgrade)
{
    static const int named[] = {-26, -25, -24, -23, -22, -21, -20, -18, -9, -6, -5, -3};
    for (int n : named) {
        if (result == n)
            return QStringLiteral("Error %1").arg(result);
    }
    if (result == -10 && afterUpgrade)
        return QStringLiteral("Error -10");
    return QStringLiteral("Error -1");
}

void FirmwareFlasher::scanDrives()
{
    if (m_state != State::WaitingForDisk)
        return;
    if (!m_library || !m_library->isComplete()) {
        finish(false);
        return;
    }
    // The image loaded last may be another device's: load this device's own.
    QFile image(FirmwareCheck::imageStore()
                + ZeblinFirmware::imageFileName(m_model, FirmwareImageKind::UfwImage, m_dongle != 0));
    const QByteArray bytes = image.open(QIODevice::ReadOnly) ? image.readAll() : QByteArray();
    if (bytes.isEmpty() || m_library->loadUfwData(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                  bytes.size()) != 0) {
        qCDebug(zeblinLog).noquote() << "---------------- *** File error 02 UFW *** ---------------";
        finish(false);
        return;
    }
    const auto query = reinterpret_cast<UfwQueryDevicePidVid>(m_library->UFW_queryDevicePidVid);
    int found = -1;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        char product[16] = {};
        char version[8] = {};
        const int result = query(letter, product, sizeof product, version, sizeof version);
        if (result == 0) {
            found = letter;
            break;
        }
        if (result != UFW_NO_DEVICE || letter == 'Z') {
            qCDebug(zeblinLog).noquote() << "UFW m_queryDevicePidVid()  csErrorText:" << ufwErrorText(result, false);
            break;
        }
    }
    if (found < 0) {
        finish(false);
        return;
    }
    setState(State::Flashing);
    const auto upgrade = reinterpret_cast<UfwUpgradeDevice>(m_library->UFW_upgradeDevice);
    runWorker([upgrade, found] { return upgrade(found, 1, 1, &FirmwareFlasher::ufwProgress); },
              &FirmwareFlasher::ufwFinished);
}

void FirmwareFlasher::ufwFinished(int result)
{
    joinWorker();
    s_running = nullptr;
    if (result != 0)
        qCDebug(zeblinLog).noquote() << "UFW m_upgradeDevice()  csErrorText:" << ufwErrorText(result, true);
    finish(result == 0);
}

void FirmwareFlasher::setState(State state)
{
    const bool was = m_state == State::Flashing;
    m_state = state;
    if (was != (state == State::Flashing))
        emit flashingChanged(state == State::Flashing);
}

void FirmwareFlasher::finish(bool ok)
{
    setState(State::Idle);
    m_watchdog.stop();
    m_diskWait.stop();
    if (ok)
        emit succeeded();
    else
        emit failed();
}

void FirmwareFlasher::postProgress(int total, int done)
{
    // Only rising percentages cross to the GUI thread (at most 101 per attempt).
    const int percent = total > 0 ? DUpdateFirmwareDia::percentOf(total, done) : -1;
    int last = m_lastPercent.load();
    if (percent <= last || !m_lastPercent.compare_exchange_strong(last, percent))
        return;
    QMetaObject::invokeMethod(
        this, [this, total, done] { emit progress(total, done); }, Qt::QueuedConnection);
}

void FirmwareFlasher::sdkProgress(int total, int done)
{
    if (FirmwareFlasher *f = s_running.load())
        f->postProgress(total, done);
}

void FirmwareFlasher::ufwProgress(int percent)
{
    if (FirmwareFlasher *f = s_running.load())
        f->postProgress(100, percent);
}
