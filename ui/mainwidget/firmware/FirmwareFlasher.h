#pragma once
// The flashing engine of the update window, on the GUI thread. It starts an update by the
// device's family, hands an arriving bootloader over to a worker thread per attempt and
// reports progress, success and failure as signals, which the main window forwards to the
// update window while that exists.
//
// One state for the whole program: idle, waiting (for a bootloader, or for the disk of a
// ufw keyboard) or flashing. A bootloader is handed over only while waiting; any other
// arrival is logged and ignored, so one writer runs at a time. Each attempt owns the handle
// it opened and its copy of the image, closes and removes both, and reports back by a
// queued call; attempts are joined, and the destructor waits for a running one.
// A wait for a bootloader ends after a watchdog, so an update never stays "Updating".

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

class ChipVendorLibrary;

class FirmwareFlasher : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, WaitingForBootloader, WaitingForDisk, Flashing };
    static constexpr int MaxRetries = 3;
    static constexpr int DiskWaitMs = 2000;
    static constexpr int BootloaderWatchdogMs = 15000;
    // The folder of an attempt's image copy, in the temporary folder.
    static constexpr const char *TempTemplate = "zeblin-flash-XXXXXX";

    explicit FirmwareFlasher(const ChipVendorLibrary *library, QObject *parent = nullptr);
    ~FirmwareFlasher() override;

    // An update of the device with this model name and connection (non-zero: through the
    // receiver); the row has just sent it into its bootloader.
    void start(const QString &model, int dongle);
    // The device-change hand-over: a bootloader arrived.
    void bootloaderArrived();

    State state() const { return m_state; }
    int attempt() const { return m_attempt; } // 0 for the first
    bool isBusy() const { return m_state != State::Idle; }
    // Tests shorten the watchdog.
    void setWatchdogMs(int ms) { m_watchdog.setInterval(ms); }
    // The error text of a ufw module result, as the diagnostic lines show it.
    static QString ufwErrorText(int result, bool afterUpgrade);

signals:
    void progress(int total, int done);
    void succeeded();
    void failed();
    // True while a worker writes (the update window refuses to close meanwhile).
    void flashingChanged(bool flashing);

private:
    void scanBootloader();
    void startBinAttempt(int handle);
    void binAttemptFinished(int result);
    void scanDrives();
    void ufwFinished(int result);
    void finish(bool ok);
    void setState(State state);
    void joinWorker();
    // Runs body on the attempt's worker thread; done gets its result on the GUI thread.
    void runWorker(std::function<int()> body, void (FirmwareFlasher::*done)(int));
    // Worker of a .bin attempt: the image copied to a folder of its own, flashed, the
    // handle closed and the copy removed.
    static int flashCopy(int handle, const QString &name, const QString &source, int dongle);
    static void sdkProgress(int total, int done);
    static void ufwProgress(int percent);
    void postProgress(int total, int done);

    const ChipVendorLibrary *m_library;
    State m_state = State::Idle;
    QString m_model;
    int m_dongle = 0;
    int m_attempt = 0;
    int m_generation = 0; // counts updates: a report of an older one is dropped
    QTimer m_watchdog;
    QTimer m_diskWait;
    std::thread m_worker;
    std::atomic<int> m_lastPercent{-1};
    static std::atomic<FirmwareFlasher *> s_running;
};
