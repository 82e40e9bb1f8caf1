#include "EmulatedKeyboard.h"

#include <algorithm>
#include <limits>

namespace ZeblinEmu {

namespace {
const size_t kMaxLogEntries = EmulatedKeyboard::WireLogEntries;
}

Report makeReport(std::initializer_list<std::pair<int, int>> bytes)
{
    Report r{};
    for (const auto &b : bytes) {
        if (b.first >= 0 && b.first < 64)
            r[size_t(b.first)] = uint8_t(b.second);
    }
    return r;
}

QByteArray toHex(const Report &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.data()), int(r.size())).toHex();
}

EmulatedKeyboard::EmulatedKeyboard(const ModelEntry &model, bool receiver, const QString &path)
    : m_model(model), m_receiver(receiver), m_path(path)
{
    restoreFactorySettings();
    for (const QString &text : receiver ? model.receiverFirmware : model.firmware)
        m_firmware << text.toUtf8().left(FirmwareTextSize);
    while (m_firmware.size() < FirmwareTextCount)
        m_firmware << QByteArray();
}

void EmulatedKeyboard::restoreFactorySettings()
{
    auto l = lock();
    // Light settings: first mode, full brightness, middle speed, red over blue.
    keyLight.bytes = {{uint8_t(m_model.keyLightModes.value(1, 0)), uint8_t(m_model.brightnessMax), 2,
                       255, 0, 0, 0, 0, 255, 0, 0, 0}};
    sideLight.bytes = {{uint8_t(m_model.sideLightModes.value(1, 0)), uint8_t(m_model.brightnessMax), 2,
                        0, 255, 0, 0, 0, 255, 0, 0, 0}};
    lightSleepSeconds = 600;
    keyboardSleepSeconds = 1800;
    prohibitSleep = 0;
    winLock = shiftTabLock = altF4Lock = altTabLock = 0;
}

QList<QByteArray> EmulatedKeyboard::firmwareTexts() const
{
    auto l = lock();
    return m_firmware;
}

void EmulatedKeyboard::setFirmwareText(int index, const QByteArray &text)
{
    auto l = lock();
    if (index >= 0 && index < m_firmware.size())
        m_firmware[index] = text.left(FirmwareTextSize);
}

bool EmulatedKeyboard::isPlugged() const
{
    auto l = lock();
    return m_plugged;
}

QByteArray EmulatedKeyboard::serial() const
{
    auto l = lock();
    return m_serial;
}

void EmulatedKeyboard::setSerial(const QByteArray &serial)
{
    auto l = lock();
    m_serial = serial.left(32);
}

void EmulatedKeyboard::setReplyDelayMs(int ms)
{
    auto l = lock();
    m_delayMs = qMax(0, ms);
}

void EmulatedKeyboard::dropNextReplies(int count)
{
    auto l = lock();
    m_dropNext = qMax(0, count);
}

void EmulatedKeyboard::setDropAllReplies(bool on)
{
    auto l = lock();
    m_dropAll = on;
}

void EmulatedKeyboard::garbleNextReplies(int count)
{
    auto l = lock();
    m_garbleNext = qMax(0, count);
}

void EmulatedKeyboard::cutNextReplies(int count, int keptBytes, int command)
{
    auto l = lock();
    m_cutNext = qMax(0, count);
    m_cutBytes = qBound(1, keptBytes, int(Report().size()));
    m_cutCommand = command;
}

void EmulatedKeyboard::failNextWrites(int count)
{
    auto l = lock();
    m_failNext = qMax(0, count);
}

void EmulatedKeyboard::setWriteFault(std::function<WriteFault(const Report &)> fault)
{
    auto l = lock();
    m_writeFault = std::move(fault);
}

void EmulatedKeyboard::setReplyFilter(std::function<bool(Report &)> filter)
{
    auto l = lock();
    m_filter = std::move(filter);
}

void EmulatedKeyboard::setReceiveObserver(std::function<void(const Report &)> observer)
{
    std::lock_guard<std::mutex> l(m_observerMutex);
    m_observer = std::move(observer);
}

void EmulatedKeyboard::observe(const Report &report)
{
    std::lock_guard<std::mutex> l(m_observerMutex);
    if (m_observer)
        m_observer(report);
}

std::unique_lock<std::recursive_mutex> EmulatedKeyboard::lock() const
{
    return std::unique_lock<std::recursive_mutex>(m_mutex);
}

void EmulatedKeyboard::queueReply(const Report &report, qint64 delayNs, int length)
{
    const qint64 due = EmulatorHub::instance().nowNs() + delayNs;
    m_replies.append(Pending{due, report, length});
    m_readable.notify_all();
}

qint64 EmulatedKeyboard::nextDueNs() const
{
    qint64 due = std::numeric_limits<qint64>::max();
    if (!m_replies.isEmpty()) // answers leave in their order
        due = m_replies.first().dueNs;
    if (!m_scheduled.isEmpty())
        due = qMin(due, m_scheduled.first().dueNs);
    if (m_stream)
        due = qMin(due, m_streamDueNs);
    return due;
}

void EmulatedKeyboard::inject(const Report &report)
{
    auto l = lock();
    queueReply(report, 0);
}

void EmulatedKeyboard::schedule(const Report &report, int delayMs)
{
    auto l = lock();
    const qint64 due = EmulatorHub::instance().nowNs() + qint64(qMax(0, delayMs)) * 1000000;
    int at = m_scheduled.size();
    while (at > 0 && m_scheduled.at(at - 1).dueNs > due)
        --at;
    m_scheduled.insert(at, Pending{due, report});
    m_readable.notify_all();
}

void EmulatedKeyboard::cancelScheduled()
{
    auto l = lock();
    m_scheduled.clear();
}

void EmulatedKeyboard::startStream(std::function<bool(Report &)> next, qint64 periodNs)
{
    auto l = lock();
    m_stream = std::move(next);
    m_streamPeriodNs = qMax<qint64>(1, periodNs);
    m_streamDueNs = EmulatorHub::instance().nowNs();
    m_streamed = 0;
    m_streamSkipped = 0;
    m_readable.notify_all();
}

void EmulatedKeyboard::stopStream()
{
    auto l = lock();
    m_stream = nullptr;
}

bool EmulatedKeyboard::isStreaming() const
{
    auto l = lock();
    return bool(m_stream);
}

int EmulatedKeyboard::streamedReports() const
{
    auto l = lock();
    return m_streamed;
}

int EmulatedKeyboard::streamSkipped() const
{
    auto l = lock();
    return m_streamSkipped;
}

void EmulatedKeyboard::reply(const Report &report)
{
    auto l = lock();
    Report r = report;
    if (m_dropAll)
        return;
    if (m_dropNext > 0) {
        --m_dropNext;
        return;
    }
    if (m_garbleNext > 0) {
        --m_garbleNext;
        for (size_t i = 2; i < r.size(); ++i) {
            m_garbleSeed = m_garbleSeed * 1664525u + 1013904223u;
            r[i] = uint8_t(m_garbleSeed >> 24);
        }
    }
    if (m_filter && !m_filter(r))
        return;
    int length = int(r.size());
    if (m_cutNext > 0 && (m_cutCommand < 0 || r[1] == m_cutCommand)) {
        --m_cutNext;
        length = m_cutBytes;
        std::fill(r.begin() + length, r.end(), uint8_t(0)); // what did not cross the line
    }
    queueReply(r, qint64(m_delayMs) * 1000000, length);
}

template <typename Visit> void EmulatedKeyboard::forEachLogged(Visit visit) const
{
    for (size_t i = 0; i < m_logCount; ++i)
        visit(logSlot((m_logOldest + i) % kMaxLogEntries));
}

WireEntry EmulatedKeyboard::entryOf(const WireRecord &record) const
{
    WireEntry e;
    e.timeNs = record.timeNs;
    e.dueNs = record.dueNs;
    e.path = m_path;
    e.direction = record.direction;
    e.bytes = record.bytes;
    e.length = record.length;
    return e;
}

QList<WireEntry> EmulatedKeyboard::wireLog() const
{
    auto l = lock();
    QList<WireEntry> out;
    out.reserve(int(m_logCount));
    forEachLogged([this, &out](const WireRecord &r) { out.append(entryOf(r)); });
    return out;
}

QList<Report> EmulatedKeyboard::receivedReports() const
{
    auto l = lock();
    QList<Report> out;
    forEachLogged([&out](const WireRecord &r) {
        if (r.direction == Direction::Received)
            out << r.bytes;
    });
    return out;
}

void EmulatedKeyboard::clearWireLog()
{
    auto l = lock();
    m_logChunks.clear();
    m_logCount = 0;
    m_logOldest = 0;
}

int EmulatedKeyboard::pendingReplies() const
{
    auto l = lock();
    const bool streamDue = m_stream && m_streamDueNs <= EmulatorHub::instance().nowNs();
    return m_replies.size() + m_scheduled.size() + (streamDue ? 1 : 0);
}

void EmulatedKeyboard::logEntry(Direction d, const Report &r, qint64 dueNs, int length)
{
    EmulatorHub &hub = EmulatorHub::instance();
    const WireRecord record{hub.nowNs(), dueNs, d, r, length};
    if (m_logCount < kMaxLogEntries) {
        if (m_logCount == m_logChunks.size() * WireChunk)
            m_logChunks.emplace_back(new WireRecord[WireChunk]);
        logSlot(m_logCount++) = record;
    } else { // full: the oldest entry makes room
        logSlot(m_logOldest) = record;
        m_logOldest = (m_logOldest + 1) % kMaxLogEntries;
    }
    if (hub.writesLogFile())
        hub.appendLogLine(entryOf(record));
}

void EmulatedKeyboard::receive(const Report &report)
{
    auto l = lock();
    // A bootloader speaks only its protocol, a keyboard never answers it.
    const bool bootloaderCommand = report[1] >= 0x70 && report[1] <= 0x74;
    if (bootloaderCommand != m_bootloader)
        return;
    if (const EmulatorHub::Handler *handler = EmulatorHub::handlerFor(report[1]))
        (*handler)(*this, report);
}

int EmulatedKeyboard::takeReply(Report &out)
{
    auto l = lock();
    if (m_replies.isEmpty() && m_scheduled.isEmpty() && !m_stream)
        return 0; // nothing can be due
    const qint64 now = EmulatorHub::instance().nowNs();
    qint64 due = now;
    int length = int(out.size());
    if (!m_replies.isEmpty() && m_replies.first().dueNs <= now) {
        due = m_replies.first().dueNs;
        const Pending taken = m_replies.takeFirst();
        out = taken.report;
        length = taken.length;
    } else if (!m_scheduled.isEmpty() && m_scheduled.first().dueNs <= now) {
        due = m_scheduled.first().dueNs;
        out = m_scheduled.takeFirst().report;
    } else if (m_stream && m_streamDueNs <= now) {
        const qint64 missed = (now - m_streamDueNs) / m_streamPeriodNs;
        if (missed > 0) {
            m_streamSkipped += int(qMin<qint64>(missed, 1 << 30));
            m_streamDueNs += missed * m_streamPeriodNs;
        }
        due = m_streamDueNs;
        m_streamDueNs += m_streamPeriodNs;
        out = Report{};
        if (!m_stream(out))
            return 0; // nothing to send this period
        ++m_streamed;
    } else {
        return 0;
    }
    logEntry(Direction::Sent, out, due, length);
    return length;
}

Report EmulatedKeyboard::statusReport() const
{
    auto l = lock();
    Report r{};
    r[0] = 0x01;
    r[1] = 0x01;
    r[5] = 0x01;
    r[9] = uint8_t(chargingStatus);
    r[10] = uint8_t(battery);
    r[11] = m_receiver ? 1 : 0;
    const bool back = m_backNs != 0 && EmulatorHub::instance().nowNs() >= m_backNs;
    r[12] = (m_receiver && !keyboardPresent && !back) ? 1 : 0; // receivers: 1 keyboard absent
    r[14] = uint8_t(keyboardModeByte);
    return r;
}

void EmulatedKeyboard::setKeyboardPresent(bool present)
{
    auto l = lock();
    keyboardPresent = present;
    if (m_receiver)
        queueReply(statusReport(), 0);
}

void EmulatedKeyboard::setKeyboardAwayFor(int ms, std::function<bool(const Report &)> from)
{
    auto l = lock();
    if (!m_receiver)
        return;
    m_awayMs = qMax(0, ms);
    m_awayFrom = std::move(from);
    if (!m_awayFrom)
        startAway();
}

void EmulatedKeyboard::startAway()
{
    m_awayFrom = nullptr;
    m_backNs = 0;
    keyboardPresent = false;
    queueReply(statusReport(), 0);
    m_backNs = EmulatorHub::instance().nowNs() + qint64(m_awayMs) * 1000000;
    Report back = statusReport();
    back[12] = 0;
    schedule(back, m_awayMs);
}

bool EmulatedKeyboard::lostWhileAway(const Report &report)
{
    if (m_awayFrom && m_awayFrom(report))
        startAway();
    if (m_backNs == 0)
        return false;
    if (EmulatorHub::instance().nowNs() >= m_backNs) {
        keyboardPresent = true;
        m_backNs = 0;
        return false;
    }
    return report[1] != 0x00;
}

} // namespace ZeblinEmu
