#include "EmulatedKeyboard.h"

#include "core/SdkLog.h"
#include "firmware/EmulatedDrives.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

namespace ZeblinEmu {

namespace {

QElapsedTimer &clock()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

// The command handlers, one per command byte. An entry is read without a lock on every
// report; a registration publishes a new handler and keeps the one it replaces alive (a
// reader may still be calling it), so a handler lives until the process ends.
struct HandlerTable
{
    HandlerTable()
    {
        for (auto &entry : byCommand)
            entry.store(nullptr, std::memory_order_relaxed);
    }
    std::mutex mutex; // registrations
    std::array<std::atomic<const EmulatorHub::Handler *>, 256> byCommand;
    std::vector<std::unique_ptr<const EmulatorHub::Handler>> kept;
};

HandlerTable &handlerTable()
{
    static HandlerTable table;
    return table;
}

const char *directionText(Direction d)
{
    switch (d) {
    case Direction::Received: return "recv";
    case Direction::Sent: return "send";
    case Direction::WriteFailed: return "fail";
    case Direction::Lost: return "lost";
    }
    return "?";
}

} // namespace

struct EmulatorHub::LogFile
{
    std::mutex mutex;
    QFile file;
};

QStringList EmulatorHub::emulatedModelNames()
{
    QStringList names;
    for (const ModelEntry &entry : ModelCatalog::instance().models()) {
        names << entry.name;
        if (entry.hasReceiver)
            names << entry.name + QStringLiteral("@receiver");
    }
    return names;
}

EmulatorHub::EmulatorHub()
{
    clock();
    const QString logPath = qEnvironmentVariable("ZEBLIN_EMULATE_LOG");
    if (!logPath.isEmpty()) {
        m_logFile.reset(new LogFile);
        m_logFile->file.setFileName(logPath);
        if (!m_logFile->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            qCWarning(zeblinSdkLog) << "---------- *** [Emulator] cannot open log" << logPath << "*** ----------";
            m_logFile.reset();
        }
    }
}

EmulatorHub::~EmulatorHub() = default;

EmulatorHub &EmulatorHub::instance()
{
    static EmulatorHub *hub = [] {
        auto *h = new EmulatorHub; // lives until the process ends; I/O threads may still read
        // Devices named by the environment: <model>[@receiver][:<serial>], comma separated.
        const QString wanted = qEnvironmentVariable("ZEBLIN_EMULATE");
        for (const QString &token : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int colon = token.indexOf(QLatin1Char(':'));
            QString model = (colon < 0 ? token : token.left(colon)).trimmed();
            const QByteArray serial = colon < 0 ? QByteArray() : token.mid(colon + 1).toLatin1();
            bool receiver = false;
            if (model.endsWith(QLatin1String("@receiver"))) {
                receiver = true;
                model.chop(int(qstrlen("@receiver")));
            }
            if (!h->plug(model, colon < 0 ? QByteArray() : serial, receiver)) {
                qCWarning(zeblinSdkLog).noquote()
                    << QStringLiteral("---------- *** [Emulator] unknown model or model without a receiver: %1"
                                      " (models, case-sensitive: %2) *** ----------")
                           .arg(token, emulatedModelNames().join(QLatin1String(", ")));
            }
        }
        return h;
    }();
    return *hub;
}

qint64 EmulatorHub::nowNs() const
{
    return clock().nsecsElapsed();
}

DevicePtr EmulatorHub::plug(const QString &model, const QByteArray &serial, bool receiver)
{
    const ModelEntry *entry = ModelCatalog::instance().find(model);
    if (!entry || (receiver && !entry->hasReceiver))
        return nullptr;
    DevicePtr device;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        const QString stem = QStringLiteral("emulated:") + model + (receiver ? QStringLiteral("@receiver") : QString());
        int n = 1;
        for (const DevicePtr &d : m_devices) {
            if (d->model() == model && d->isReceiver() == receiver)
                ++n;
        }
        const QString path = stem + QLatin1Char(':') + QString::number(n);
        device = std::make_shared<EmulatedKeyboard>(*entry, receiver, path);
        device->setSerial(serial.isNull()
                              ? QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex()
                              : serial);
        {
            auto dl = device->lock();
            device->m_plugged = true;
            ++device->m_generation;
            device->m_readable.notify_all();
        }
        m_devices.append(device);
    }
    notify(true, device);
    return device;
}

void EmulatorHub::replug(const DevicePtr &device)
{
    if (!device)
        return;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (!m_devices.contains(device))
            m_devices.append(device);
        auto dl = device->lock();
        if (device->m_plugged)
            return;
        device->m_plugged = true;
        ++device->m_generation;
        device->m_replies.clear();
        device->m_readable.notify_all();
    }
    notify(true, device);
}

void EmulatorHub::unplug(const DevicePtr &device)
{
    if (!device)
        return;
    {
        auto dl = device->lock();
        if (!device->m_plugged)
            return;
        device->m_plugged = false;
        device->m_replies.clear();
        device->m_readable.notify_all();
    }
    notify(false, device);
}

void EmulatorHub::unplugAll()
{
    QList<DevicePtr> devices;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        devices = m_devices;
    }
    for (const DevicePtr &d : devices)
        unplug(d);
    ZeblinDrives::detachAll(); // keyboards in disk mode too
    std::lock_guard<std::mutex> l(m_mutex);
    m_devices.clear();
}

DevicePtr EmulatorHub::plugBootloader(const DevicePtr &device)
{
    if (!device || device->isBootloader())
        return nullptr;
    const QString path = device->path() + QStringLiteral("@bootloader");
    DevicePtr boot = find(path);
    if (!boot) {
        boot = std::make_shared<EmulatedKeyboard>(device->modelEntry(), device->isReceiver(), path);
        boot->m_bootloader = true;
        boot->boot = device->boot;
        std::lock_guard<std::mutex> l(m_mutex);
        m_devices.append(boot);
    }
    replug(boot);
    return boot;
}

void EmulatorHub::announce(const DevicePtr &device)
{
    if (device && device->isPlugged())
        notify(true, device);
}

QList<DevicePtr> EmulatorHub::pluggedDevices() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    QList<DevicePtr> out;
    for (const DevicePtr &d : m_devices) {
        if (d->isPlugged())
            out << d;
    }
    return out;
}

DevicePtr EmulatorHub::find(const QString &path) const
{
    std::lock_guard<std::mutex> l(m_mutex);
    for (const DevicePtr &d : m_devices) {
        if (d->path() == path)
            return d;
    }
    return nullptr;
}

QString EmulatorHub::interfaceName(const EmulatedKeyboard &device)
{
    const ModelEntry &m = device.modelEntry();
    const UsbIdentity &id = device.isBootloader() ? (device.isReceiver() ? m.receiverBootloader : m.bootloader)
                                                  : (device.isReceiver() ? m.receiver : m.usb);
    return QStringLiteral("emulated/0003:%1:%2/%3")
        .arg(id.vendorId, 4, 16, QLatin1Char('0'))
        .arg(id.productId, 4, 16, QLatin1Char('0'))
        .arg(device.path());
}

void EmulatorHub::setChangeListener(ChangeListener listener)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_listener = std::move(listener);
}

void EmulatorHub::notify(bool arrived, const DevicePtr &device)
{
    ChangeListener listener;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        listener = m_listener;
    }
    if (listener)
        listener(arrived, device->path(), interfaceName(*device));
}

QList<WireEntry> EmulatorHub::wireLog() const
{
    QList<DevicePtr> devices;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        devices = m_devices;
    }
    QList<WireEntry> all;
    for (const DevicePtr &d : devices)
        all << d->wireLog();
    std::stable_sort(all.begin(), all.end(),
                     [](const WireEntry &a, const WireEntry &b) { return a.timeNs < b.timeNs; });
    return all;
}

void EmulatorHub::registerHandler(uint8_t command, Handler handler)
{
    HandlerTable &table = handlerTable();
    std::lock_guard<std::mutex> l(table.mutex);
    const Handler *published = nullptr;
    if (handler) {
        table.kept.push_back(std::make_unique<const Handler>(std::move(handler)));
        published = table.kept.back().get();
    }
    table.byCommand[command].store(published, std::memory_order_release);
}

const EmulatorHub::Handler *EmulatorHub::handlerFor(uint8_t command)
{
    return handlerTable().byCommand[command].load(std::memory_order_acquire);
}

int EmulatorHub::openHandleFor(const QString &path, DevicePtr *device, int *generation) const
{
    const DevicePtr d = find(path);
    if (!d)
        return -1;
    auto dl = d->lock();
    if (!d->m_plugged)
        return -1;
    *device = d;
    *generation = d->m_generation;
    return 0;
}

bool EmulatorHub::isCurrent(const DevicePtr &device, int generation) const
{
    auto dl = device->lock();
    return device->m_plugged && device->m_generation == generation;
}

int EmulatorHub::write(const DevicePtr &device, int generation, const Report &report)
{
    auto dl = device->lock();
    if (!device->m_plugged || device->m_generation != generation || device->m_failNext > 0) {
        if (device->m_failNext > 0 && device->m_plugged)
            --device->m_failNext;
        device->logEntry(Direction::WriteFailed, report);
        return -1;
    }
    if (device->lostWhileAway(report)) {
        device->logEntry(Direction::Lost, report);
        return int(report.size());
    }
    switch (device->m_writeFault ? device->m_writeFault(report) : WriteFault::None) {
    case WriteFault::Refused:
        device->logEntry(Direction::WriteFailed, report);
        return -1;
    case WriteFault::Lost:
        device->logEntry(Direction::Lost, report);
        return int(report.size());
    case WriteFault::None:
        break;
    }
    // Taken when it arrives; the observer may hold the writer before the device answers.
    device->logEntry(Direction::Received, report);
    dl.unlock();
    device->observe(report);
    dl.lock();
    if (device->m_plugged && device->m_generation == generation) // else unplugged meanwhile: no answer
        device->receive(report);
    return int(report.size());
}

int EmulatorHub::read(const DevicePtr &device, int generation, Report &out)
{
    auto dl = device->lock();
    if (!device->m_plugged || device->m_generation != generation)
        return -1;
    return device->takeReply(out);
}

int EmulatorHub::readWaiting(const DevicePtr &device, int generation, Report &out, int timeoutMs)
{
    auto dl = device->lock();
    const qint64 deadline = nowNs() + qint64(qMax(0, timeoutMs)) * 1000000;
    for (;;) {
        if (!device->m_plugged || device->m_generation != generation)
            return -1;
        if (const int length = device->takeReply(out))
            return length;
        if (device->m_wakeReader) {
            device->m_wakeReader = false;
            return 0;
        }
        const qint64 now = nowNs();
        if (now >= deadline)
            return 0;
        // A streamed period that brought nothing is already past: its next one is due.
        const qint64 until = qMin(deadline, qMax(now, device->nextDueNs()));
        device->m_readable.wait_for(dl, std::chrono::nanoseconds(qMax<qint64>(until - now, 1)));
    }
}

void EmulatorHub::wakeReader(const DevicePtr &device)
{
    {
        auto dl = device->lock();
        device->m_wakeReader = true;
    }
    // Told after the lock is given back, so that the woken reader does not wait for it.
    device->m_readable.notify_all();
}

void EmulatorHub::appendLogLine(const WireEntry &entry)
{
    if (!m_logFile)
        return;
    const QByteArray line = QByteArray::number(entry.ms(), 'f', 3) + ' ' + entry.path.toUtf8() + ' '
                            + directionText(entry.direction) + ' ' + toHex(entry.bytes).left(2 * entry.length) + '\n';
    std::lock_guard<std::mutex> l(m_logFile->mutex);
    m_logFile->file.write(line);
    m_logFile->file.flush();
}

} // namespace ZeblinEmu
