#include "MainHidInterFace.h"

#include "device/reports/LinkRequests.h"
#include "sdk/ZeblinModelCatalog.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

const int kShakeHandsIntervalMs = 1000;
const int kPacingPeriod = 100; // one SDK pacing period (1 ms)
// What a written report is owed before the next write: its write and read turns.
const auto kWriteSpacing = std::chrono::microseconds(2 * kPacingPeriod * 10);
// With nothing to write the read turn waits on the device this long at most; a queued
// report or the close ends the wait at once.
const int kIdleReadWaitMs = 1000;

MainHidInterFace::Report copyReport(const unsigned char *bytes)
{
    MainHidInterFace::Report r;
    std::memcpy(r.data(), bytes, r.size());
    return r;
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString strHidName, QObject *parent)
    : PreparedThread(parent), m_nThreadIndex(threadIndex), m_strHidName(std::move(strHidName))
{
    m_timerState.opaque = 0;
    // Told from the I/O thread, compared as values by those who hear it.
    static const bool registered = [] {
        qRegisterMetaType<WriteTicket>("MainHidInterFace::WriteTicket");
        return QMetaType::registerComparators<WriteTicket>();
    }();
    Q_UNUSED(registered)
    m_nLightLimit = ModelCatalog::lightFramePackets(m_strHidName) - 1;
    m_lightFrame.reserve(size_t(m_nLightLimit + 1));
    m_pShakeHandsTimer = new QTimer(this);
    connect(m_pShakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    CZeblinHid_highPrecisionTimerInit(&m_timerState);
    CZeblinHid_highPrecisionTimerStart(&m_timerState);
}

MainHidInterFace::~MainHidInterFace()
{
    // A running loop must end before the thread object goes away.
    closeDevice();
    qCDebug(zeblinLog) << "________________________ MainHidInterFace::~MainHidInterFace() ........";
}

int MainHidInterFace::openDevice(QString path)
{
    if (m_bOpenedOnce || m_bHidOpen)
        return -1; // an interface is opened at most once
    m_bOpenedOnce = true;
    m_strHidPath = path;
    m_hidPathLatin1 = path.toLatin1();
    const int handle = CZeblinHid_OpenPath(m_hidPathLatin1.constData());
    if (handle == 0) {
        qCDebug(zeblinLog) << "Unable to open device\n";
        return -1;
    }
    qCDebug(zeblinLog) << "Open device success";
    m_nHidHandle = handle;
    m_bHidOpen = true;
    requestSerialNumber();
    m_pShakeHandsTimer->start(kShakeHandsIntervalMs);
    CZeblinHid_SetNonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::closeDevice()
{
    if (!m_bHidOpen)
        return 0;
    m_bHidOpen = false;
    m_pShakeHandsTimer->stop();
    CZeblinHid_WakeRead(m_nHidHandle.load());
    wait();
    CZeblinHid_Close(m_nHidHandle);
    m_nHidHandle = 0;
    CZeblinHid_highPrecisionTimerStop(&m_timerState);
    return 0;
}

int MainHidInterFace::queueCommand(const unsigned char *report)
{
    return enqueueCommand(report, nullptr) ? 0 : -1;
}

MainHidInterFace::WriteTicket MainHidInterFace::queueCommandReported(const unsigned char *report)
{
    WriteTicket ticket;
    return enqueueCommand(report, &ticket) ? ticket : WriteTicket();
}

bool MainHidInterFace::withdrawCommand(WriteTicket ticket)
{
    if (!ticket)
        return false;
    QMutexLocker lock(&m_mutexCommand);
    const auto it = std::find_if(commandQueue.begin(), commandQueue.end(),
                                 [ticket](const QueuedCommand &c) { return c.ticket == ticket; });
    if (it == commandQueue.end())
        return false;
    commandQueue.erase(it);
    m_nCommandsQueued.store(int(commandQueue.size()));
    return true;
}

bool MainHidInterFace::enqueueCommand(const unsigned char *report, WriteTicket *ticket)
{
    if (!m_bHidOpen || !report)
        return false;
    {
        QMutexLocker lock(&m_mutexCommand);
        if (ticket)
            *ticket = m_nLastTicket = WriteTicket(m_nLastTicket.value + 1);
        commandQueue.push_back({copyReport(report), ticket ? *ticket : WriteTicket()});
        m_nCommandsQueued.store(int(commandQueue.size()));
    }
    wakeLoop();
    return true;
}

int MainHidInterFace::requestSerialNumber()
{
    return queueCommand(LinkRequests::serialNumberRequest().data());
}

int MainHidInterFace::queueLightPacket(const unsigned char *report)
{
    if (!m_bHidOpen || !report)
        return -1;
    bool frameComplete = false;
    {
        QMutexLocker lock(&m_mutexLight);
        if (m_nLightNext == m_lightFrame.size()) { // a new frame begins
            m_lightFrame.clear();
            m_nLightNext = 0;
            m_bLightFrameFilling = true;
        }
        if (!m_bLightSending)
            return 0;
        if (!m_bLightFrameFilling)
            return 0; // a complete frame is still draining: dropped
        if (int(m_lightFrame.size()) == m_nLightLimit) {
            m_bLightFrameFilling = false; // this packet completes the frame
            frameComplete = true;
        }
        m_lightFrame.push_back(copyReport(report));
    }
    if (frameComplete)
        wakeLoop();
    return 0;
}

void MainHidInterFace::setLightSendingEnabled(bool on)
{
    m_bLightSending = on;
    if (on)
        wakeLoop();
}

void MainHidInterFace::wakeLoop()
{
    if (m_bLoopWaiting.load())
        CZeblinHid_WakeRead(m_nHidHandle.load());
}

bool MainHidInterFace::lightPacketReady() const
{
    return m_nLightNext < m_lightFrame.size() && m_bLightSending && !m_bLightFrameFilling;
}

bool MainHidInterFace::hasReportToWrite()
{
    if (m_nCommandsQueued.load() > 0)
        return true;
    QMutexLocker lock(&m_mutexLight);
    return lightPacketReady();
}

void MainHidInterFace::deliverRead(int count, const unsigned char *buffer)
{
    if (count < 0 && !m_bDeviceLost.exchange(true))
        emit sigDeviceLost();
    if (count > 0) {
        const QByteArray copy(reinterpret_cast<const char *>(buffer), 64);
        if (buffer[1] == FromKeyboard::SerialNumber)
            emit sigHidSnGetOver(copy.left(count), m_strHidName); // a reply cut on the line is shorter
        else
            emit sigHidDataArrived(copy, count, m_nThreadIndex);
    }
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_bHidOpen)
        return;
    queueCommand(LinkRequests::handshake().data());
}

bool MainHidInterFace::takeNextReport(Report &report, WriteTicket &ticket, bool &isCommand, bool &more)
{
    // Commands go first; their lock is taken only when one is queued.
    if (m_nCommandsQueued.load() > 0) {
        QMutexLocker lock(&m_mutexCommand);
        if (!commandQueue.empty()) {
            report = commandQueue.front().report;
            ticket = commandQueue.front().ticket;
            commandQueue.pop_front();
            m_nCommandsQueued.store(int(commandQueue.size()));
            isCommand = true;
            more = !commandQueue.empty();
            return true;
        }
    }
    QMutexLocker lock(&m_mutexLight);
    if (!lightPacketReady())
        return false;
    report = m_lightFrame[m_nLightNext++];
    ticket = WriteTicket();
    isCommand = false;
    more = lightPacketReady() || m_nCommandsQueued.load() > 0;
    return true;
}

void MainHidInterFace::work()
{
    while (m_bHidOpen) {
        if (!m_bReadTurn) {
            Report report;
            WriteTicket ticket;
            bool isCommand = false;
            bool more = false;
            bool wrote = false;
            if (takeNextReport(report, ticket, isCommand, more)) {
                m_lastWrite = std::chrono::steady_clock::now();
                const int written = CZeblinHid_HidWriteBuff(m_nHidHandle, report.data(), m_hidPathLatin1.constData());
                if (written == -1 && isCommand)
                    qCDebug(zeblinLog) << "-----------------------------------------****************** Send error, Cmd:"
                             << int(report[1]);
                if (ticket)
                    emit sigCommandWritten(ticket, written != -1);
                wrote = true;
            }
            m_bReadTurn = true;
            // A report queued while this one was written counts as well.
            if (wrote && (more || hasReportToWrite())) {
                waitReadTurn();
                continue;
            }
            if (wrote && !m_bDeviceLost && waitAfterLastWrite())
                continue;
        } else {
            unsigned char buffer[64] = {0};
            deliverRead(CZeblinHid_HidReadBuff(m_nHidHandle, buffer), buffer);
            m_bReadTurn = false;
            if (!m_bDeviceLost && waitIdle())
                continue; // the pause is over: its write turn comes at once
        }
        CZeblinHid_highPrecisionTimerRuning(kPacingPeriod, &m_timerState);
    }
}

void MainHidInterFace::waitReadTurn()
{
    // More is to be written: the read turn that lies between two writes comes at the end
    // of its period, just before the next write is due, so that the thread wakes once per
    // write rather than once per turn.
    CZeblinHid_highPrecisionTimerRuning(2 * kPacingPeriod, &m_timerState);
    unsigned char buffer[64] = {0};
    deliverRead(CZeblinHid_HidReadBuff(m_nHidHandle, buffer), buffer);
    m_bReadTurn = false;
}

bool MainHidInterFace::waitAfterLastWrite()
{
    // Nothing more to write after this report: its read turn waits on the device at once
    // instead of first sleeping out its period, which saves a wake-up per light frame. What
    // ends the wait early is written no sooner than the two periods a report is owed.
    if (!waitOnDevice())
        return false;
    // A report that came, or the bound of the wait, leaves nothing to write: wait on.
    while (!m_bDeviceLost && waitOnDevice()) {
    }
    m_bReadTurn = false;
    if (std::chrono::steady_clock::now() - m_lastWrite < kWriteSpacing)
        CZeblinHid_highPrecisionTimerRuning(2 * kPacingPeriod, &m_timerState);
    else
        CZeblinHid_highPrecisionTimerStart(&m_timerState); // the periods count afresh
    return true;
}

bool MainHidInterFace::waitIdle()
{
    if (!waitOnDevice())
        return false;
    // The periods count afresh from the end of the pause.
    CZeblinHid_highPrecisionTimerStart(&m_timerState);
    return true;
}

bool MainHidInterFace::waitOnDevice()
{
    // Nothing to write: rather than turning every period, wait on the device until it
    // speaks, a report is queued or the device is closed. The flag goes up before the
    // queues are looked at, so a report queued meanwhile either is seen here or wakes
    // the wait.
    m_bLoopWaiting = true;
    if (!m_bHidOpen || hasReportToWrite()) {
        m_bLoopWaiting = false;
        return false;
    }
    unsigned char buffer[64] = {0};
    const int count = CZeblinHid_HidReadBuffTimeout(m_nHidHandle, buffer, kIdleReadWaitMs);
    m_bLoopWaiting = false;
    deliverRead(count, buffer);
    return true;
}
