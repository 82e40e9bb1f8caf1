#pragma once
// Emulated keyboards and receivers behind the SDK's HID calls.
//
// An emulated device has a path of its own, "emulated:<model>:<n>" (a receiver:
// "emulated:<model>@receiver:<n>"), which CZeblinHid_GetHidInfoList lists beside the
// real keyboards and which CZeblinHid_OpenPath, CZeblinHid_GetHidAndFirmwareInfoStu,
// CZeblinHid_HidWriteBuff and CZeblinHid_HidReadBuff understand.
//
// Every report the program writes is recorded in the wire log with a time stamp and is
// answered by the handler registered for its command byte (byte 1); answers queue up and
// are handed out by CZeblinHid_HidReadBuff once their delay has passed. Tests can plug
// and unplug devices, delay, drop, garble or cut answers, refuse writes or lose them on
// the wire, and inject unasked reports.
//
// Environment:
//   ZEBLIN_EMULATE=<model>[@receiver][:<serial>][,...]   devices plugged at start
//   ZEBLIN_EMULATE_LOG=<file>   appends one line per report: time in ms, device path,
//                               "recv" (program to device), "send" (device to program),
//                               "fail" (refused write) or "lost" (written, never taken),
//                               and the 64 bytes in hex (of an answer cut on the line,
//                               the bytes that crossed it).

#include "sdk/ZeblinModelCatalog.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ZeblinEmu {

using Report = std::array<uint8_t, 64>;

ZEBLINSDK_CXX Report makeReport(std::initializer_list<std::pair<int, int>> bytes);
ZEBLINSDK_CXX QByteArray toHex(const Report &r);

enum class Direction {
    Received,    // written by the program, taken by the device
    Sent,        // answered or reported by the device, read by the program
    WriteFailed, // a write the device refused (unplugged, failNextWrites, WriteFault::Refused)
    Lost,        // written by the program, lost on the way: the device never took it
};

// What the device makes of one write of the program (setWriteFault).
enum class WriteFault {
    None,    // taken: recorded, handled and answered as usual
    Lost,    // the write succeeds, but the device neither keeps nor answers the report
    Refused, // the write call fails
};

struct ZEBLINSDK_CXX WireEntry
{
    qint64 timeNs = 0; // since the emulator started
    qint64 dueNs = 0;  // sent: when the device had it ready (answer delay, schedule, stream)
    QString path;
    Direction direction = Direction::Received;
    Report bytes{};
    int length = 64; // sent: the bytes the read handed out (fewer when cut); the rest are 0
    double ms() const { return double(timeNs) / 1e6; }
    int command() const { return bytes[1]; }
};

// What the keyboard stores of one light target: the bytes 6..17 of its 0x07/0x08 answer
// (mode, brightness - 1, speed - 1, colours, direction, full colour, extra).
struct ZEBLINSDK_CXX LightBytes
{
    std::array<uint8_t, 12> bytes{};
};

class EmulatorHub;
struct HallEffectState;
struct BootloaderState;
struct DiskState;

class ZEBLINSDK_CXX EmulatedKeyboard
{
public:
    EmulatedKeyboard(const ModelEntry &model, bool receiver, const QString &path);

    QString path() const { return m_path; }
    QString model() const { return m_model.name; }
    const ModelEntry &modelEntry() const { return m_model; }
    bool isReceiver() const { return m_receiver; }
    bool isPlugged() const;

    // The serial number as the keyboard reports it in bytes 6..37 (raw bytes, at most
    // 32; empty, short, slashes, dots: anything).
    QByteArray serial() const;
    void setSerial(const QByteArray &serial);

    // The 13 firmware texts the device reports (the catalogue's at plug-in; text 6 the
    // version). A text is at most 64 bytes, any bytes; a flashed device reports its new version.
    static constexpr int FirmwareTextCount = 13;
    static constexpr int FirmwareTextSize = 64;
    QList<QByteArray> firmwareTexts() const;
    void setFirmwareText(int index, const QByteArray &text);

    // Fault injection (take effect for answers queued from now on).
    void setReplyDelayMs(int ms);
    void dropNextReplies(int count);
    void setDropAllReplies(bool on);
    void garbleNextReplies(int count); // bytes 2..63 replaced, byte 1 kept
    // The line cuts the next count answers whose byte 1 is command (any answer when -1):
    // the read hands out only their first keptBytes bytes and says so by its count. A new
    // call replaces the one before; a count of 0 ends the cutting.
    void cutNextReplies(int count, int keptBytes, int command = -1);
    void failNextWrites(int count);
    // Decides for every write from now on (after failNextWrites) what becomes of it. Runs
    // on the writer's thread with the device locked (do not call back into the device).
    void setWriteFault(std::function<WriteFault(const Report &)> fault);
    // Sees every answer before it is queued; may change it; false drops it.
    void setReplyFilter(std::function<bool(Report &)> filter);

    // Called on the writer's thread for every report the device takes, before its
    // handler runs. Tests use it to act at an exact point of the program's write sequence.
    // The device is not locked meanwhile, as a real one is free while a report is on its
    // way: an observer that holds the writer does not hold the device's reader or the
    // threads that wake it; a device unplugged meanwhile has taken the report and does not
    // answer it. Once this returns, no call of the observer it replaced lasts.
    void setReceiveObserver(std::function<void(const Report &)> observer);

    // Queues an unasked report from the device (no delay, no filter).
    void inject(const Report &report);
    // An unasked report handed out once delayMs have passed, beside the answers (a later
    // answer is not held up by it). No filter.
    void schedule(const Report &report, int delayMs);
    void cancelScheduled();
    // A report source read once per period while nothing else is due: next() fills the
    // report and returns true, or false to send nothing this period. Runs on the reading
    // thread with the device locked. Like a device that holds only its latest reading, a
    // reader more than one period late gets the current period's report; the periods it
    // missed are skipped (counted by streamSkipped).
    void startStream(std::function<bool(Report &)> next, qint64 periodNs);
    void stopStream();
    bool isStreaming() const;
    int streamedReports() const; // handed out since the stream started
    int streamSkipped() const;
    // Queues an answer (handlers call this; delay, drops, garbling and filter apply).
    void reply(const Report &report);

    // Everything this device received and sent, in order: the latest WireLogEntries.
    static constexpr int WireLogEntries = 200000;
    QList<WireEntry> wireLog() const;
    QList<Report> receivedReports() const; // successful writes only
    void clearWireLog();
    int pendingReplies() const;

    // Device state, read and written by the handlers and the tests. Lock with lock()
    // when several fields must change together.
    std::unique_lock<std::recursive_mutex> lock() const;
    LightBytes keyLight;
    LightBytes sideLight;
    // The custom-light colours of use slots 0, 1 (the page's) and 2 (the light stream's):
    // red, green, blue of the 132 grid cells, as the 0x08 packets brought them.
    static constexpr int CustomLightSlots = 3;
    std::array<std::array<uint8_t, 396>, CustomLightSlots> customLight{};
    int customLightPackets = 0; // 0x08 packets taken
    // Light synchronisation: byte 6 of the last 0x16 (1 the keyboard shows the stream).
    int lightSync = 0;
    int lightSyncReports = 0; // 0x16 taken
    // The USB light stream, assembled per target (0 keys: 8 packets; 1 side: the model's
    // frame less the 8 key packets). A part is whole when its packets came 0, 1, ... in
    // order; a part cut off by a new packet 0 or broken by a packet out of order counts
    // as partial and is thrown away.
    struct LightStreamPart
    {
        std::array<uint8_t, 396> colours{}; // of the last whole part, 3 bytes an LED
        std::array<uint8_t, 396> filling{};
        int nextPacket = 0; // 0: no part being assembled
        int wholeParts = 0;
        int partialParts = 0;
    };
    std::array<LightStreamPart, 2> lightStream{};
    int lightPackets = 0; // 0x0E taken
    int lightStreamPackets(int target) const; // packets of a whole part of the target
    // The 2.4 GHz light frame: the last 0x28 and how many came.
    Report lastLightFrame24G{};
    int lightFrames24G = 0;
    int lightSleepSeconds = 600;
    int keyboardSleepSeconds = 1800;
    int prohibitSleep = 0;
    int chargingStatus = 0;
    int battery = 100;
    int keyboardModeByte = 0;    // status byte 14
    bool keyboardPresent = true; // receivers: the keyboard is reachable
    int winLock = 0, shiftTabLock = 0, altF4Lock = 0, altTabLock = 0;
    int resetCount = 0; // 0x13 resets taken; each restores the factory settings
    // The light settings, sleep times and key locks the keyboard leaves the factory with.
    void restoreFactorySettings();
    // Room for command handlers added elsewhere (macro slots, Hall-effect values, ...).
    QVariantHash extra;
    std::shared_ptr<HallEffectState> hall; // Hall-effect models (HallEffectKeyboard.h)
    // The flash behind a .bin model's bootloader, shared by the keyboard (or receiver) and
    // its bootloader device (EmulatedBootloader.h); null until first needed.
    std::shared_ptr<BootloaderState> boot;
    // Disk mode of a .ufw model (EmulatedDisk.h); null until first needed.
    std::shared_ptr<DiskState> disk;
    // True for a bootloader device: it answers only the bootloader protocol, is not listed
    // among the keyboards and arrives with the catalogue's bootloader ids.
    bool isBootloader() const { return m_bootloader; }

    // Receivers: the keyboard comes or goes; queues a status report.
    void setKeyboardPresent(bool present);
    // Receivers: the keyboard behind goes out of reach for ms, from the first write that
    // `from` accepts on (that one included; at once without `from`). The receiver reports it
    // away then and back when ms have passed; meanwhile it answers the handshake (0x00)
    // itself and every other report is lost (taken, but the keyboard never gets it).
    void setKeyboardAwayFor(int ms, std::function<bool(const Report &)> from = {});
    // The status report the device sends for a handshake.
    Report statusReport() const;

private:
    friend class EmulatorHub;
    void receive(const Report &report);         // answers a write from the program (logged by the hub)
    void observe(const Report &report);         // the receive observer's call, unlocked
    // A write the receiver does not pass on: its keyboard is out of reach (setKeyboardAwayFor).
    bool lostWhileAway(const Report &report);
    void startAway(); // under m_mutex
    int takeReply(Report &out);                 // a read by the program: the bytes handed out
    void logEntry(Direction d, const Report &r, qint64 dueNs = 0, int length = 64); // under m_mutex
    void queueReply(const Report &report, qint64 delayNs, int length = 64);
    qint64 nextDueNs() const; // earliest report coming due; under m_mutex

    ModelEntry m_model;
    bool m_receiver;
    bool m_bootloader = false;
    QString m_path;
    mutable std::recursive_mutex m_mutex;
    // Told whenever a report may have come due, the device left or a reader was woken.
    std::condition_variable_any m_readable;
    bool m_wakeReader = false;
    QByteArray m_serial;
    QList<QByteArray> m_firmware;
    int m_generation = 0; // counts plug-ins; a handle opened before an unplug stays dead
    bool m_plugged = false;
    int m_delayMs = 0;
    int m_dropNext = 0;
    bool m_dropAll = false;
    int m_garbleNext = 0;
    uint32_t m_garbleSeed = 0x2545F491u;
    int m_cutNext = 0;
    int m_cutBytes = 64;
    int m_cutCommand = -1;
    int m_failNext = 0;
    std::function<WriteFault(const Report &)> m_writeFault;
    std::function<bool(Report &)> m_filter;
    std::function<void(const Report &)> m_observer; // under m_observerMutex
    std::mutex m_observerMutex;                     // held while the observer runs
    std::function<bool(const Report &)> m_awayFrom; // the write the keyboard goes away at
    int m_awayMs = 0;
    qint64 m_backNs = 0; // the keyboard is back from then on (0: not away for a while)
    struct Pending { qint64 dueNs; Report report; int length = 64; };
    QList<Pending> m_replies;
    QList<Pending> m_scheduled; // by due time
    std::function<bool(Report &)> m_stream;
    qint64 m_streamPeriodNs = 0;
    qint64 m_streamDueNs = 0;
    int m_streamed = 0;
    int m_streamSkipped = 0;
    // The wire log: fixed records in a ring that keeps the latest entries (the path is the
    // device's own and is added when the log is read). The ring is held in chunks taken as
    // it grows, up to its bound; then the oldest entry is overwritten. Logging a report
    // allocates nothing (but a new chunk now and then) and never moves what is logged.
    struct WireRecord
    {
        qint64 timeNs;
        qint64 dueNs;
        Direction direction;
        Report bytes;
        int length;
    };
    static constexpr size_t WireChunk = 4096;
    std::vector<std::unique_ptr<WireRecord[]>> m_logChunks;
    size_t m_logCount = 0;  // entries held
    size_t m_logOldest = 0; // the ring position of the oldest entry (0 until the ring is full)
    WireRecord &logSlot(size_t position) const { return m_logChunks[position / WireChunk][position % WireChunk]; }
    template <typename Visit> void forEachLogged(Visit visit) const;
    WireEntry entryOf(const WireRecord &record) const;
};

using DevicePtr = std::shared_ptr<EmulatedKeyboard>;

class ZEBLINSDK_CXX EmulatorHub
{
public:
    using Handler = std::function<void(EmulatedKeyboard &device, const Report &request)>;
    using ChangeListener = std::function<void(bool arrived, const QString &path, const QString &interfaceName)>;

    // The hub of the process; created on first use, plugging the devices that
    // ZEBLIN_EMULATE lists.
    static EmulatorHub &instance();
    // The entries ZEBLIN_EMULATE takes: every catalogue model, and <model>@receiver for
    // those with a receiver (case-sensitive).
    static QStringList emulatedModelNames();

    // Creates and plugs a device of a catalogue model; null for an unknown model (or a
    // receiver of a model without one). serial: null QByteArray = a default 32-digit one.
    DevicePtr plug(const QString &model, const QByteArray &serial = QByteArray(), bool receiver = false);
    // Plugs a device again that was unplugged (same path).
    void replug(const DevicePtr &device);
    void unplug(const DevicePtr &device);
    void unplugAll(); // and forgets every device
    // The bootloader device of a keyboard or receiver: created on first use with the path
    // "<device path>@bootloader", plugged (again) by this call.
    DevicePtr plugBootloader(const DevicePtr &device);
    // The arrival notification of a plugged device once more (a device that announces
    // several interfaces); nothing for an unplugged one.
    void announce(const DevicePtr &device);

    QList<DevicePtr> pluggedDevices() const; // in plug order
    DevicePtr find(const QString &path) const;
    // The interface name a device-change notification carries for this device
    // ("emulated/0003:<vid>:<pid>/<path>", ids as 4 lowercase hex digits).
    static QString interfaceName(const EmulatedKeyboard &device);

    // Called on plug and unplug (on the caller's thread).
    void setChangeListener(ChangeListener listener);

    // Wire log of every device, in time order.
    QList<WireEntry> wireLog() const;
    qint64 nowNs() const;

    // Command handlers, keyed by byte 1 of the request. A later registration replaces
    // an earlier one. Requests without a handler are only recorded.
    static void registerHandler(uint8_t command, Handler handler);
    // Null when the command has none. The handler stays valid until the process ends.
    static const Handler *handlerFor(uint8_t command);

    // Used by the SDK's HID calls.
    int openHandleFor(const QString &path, DevicePtr *device, int *generation) const;
    bool isCurrent(const DevicePtr &device, int generation) const;
    int write(const DevicePtr &device, int generation, const Report &report);
    int read(const DevicePtr &device, int generation, Report &out);
    // A read that waits up to timeoutMs for the device's next report (an answer, a
    // scheduled or streamed one coming due), for an unplug, or for wakeReader.
    int readWaiting(const DevicePtr &device, int generation, Report &out, int timeoutMs);
    // Ends the device's current (or next) waiting read with 0.
    void wakeReader(const DevicePtr &device);

    // Appends one line to the ZEBLIN_EMULATE_LOG file, when one is set.
    void appendLogLine(const WireEntry &entry);
    bool writesLogFile() const { return bool(m_logFile); }

private:
    EmulatorHub();
    ~EmulatorHub();
    void notify(bool arrived, const DevicePtr &device);
    mutable std::mutex m_mutex;
    QList<DevicePtr> m_devices; // every device ever plugged (until unplugAll)
    ChangeListener m_listener;
    struct LogFile;
    std::unique_ptr<LogFile> m_logFile;
};

// Registers a handler at library load: ZEBLIN_EMULATOR_HANDLER(0x13, onSettings);
#define ZEBLIN_EMULATOR_HANDLER_CAT2(a, b) a##b
#define ZEBLIN_EMULATOR_HANDLER_CAT(a, b) ZEBLIN_EMULATOR_HANDLER_CAT2(a, b)
#define ZEBLIN_EMULATOR_HANDLER(command, function)                                             \
    static const bool ZEBLIN_EMULATOR_HANDLER_CAT(zeblinEmuHandler_, __LINE__) =              \
        (::ZeblinEmu::EmulatorHub::registerHandler(uint8_t(command), function), true)

} // namespace ZeblinEmu
