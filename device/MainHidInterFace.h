#pragma once
// The I/O thread of one keyboard: owns the SDK handle, keeps the command queue and the
// light-packet queue, and runs a paced loop that alternates one write turn with one
// non-blocking read turn. Between two writes the read turn is taken at the end of its
// period, right before the next write is due, so that the loop wakes once per write. When
// nothing is left to write, the loop waits on the device (bounded) until a report comes
// from it or is queued for it; a write that ends the wait still keeps two periods from the
// one before. Input reports reach the owner as copies (QByteArray) through queued signals.
// A sender that must know whether its report went out queues it with
// queueCommandReported: the loop then tells the report's write result, by the ticket the
// call gave, through a queued signal (sigCommandWritten); other reports tell nothing.

#include "WriteTicket.h"
#include "ZeblinSdkHid.h"
#include "device/reports/Report.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include "app/PreparedThread.h"

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <vector>

class QTimer;

class MainHidInterFace : public PreparedThread
{
    Q_OBJECT
public:
    using Report = ::Report;

    MainHidInterFace(int threadIndex, QString strHidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // 0 on success (the owner then starts the thread), -1 when the device did not open.
    int openDevice(QString path);
    // Ends the loop (within one turn), closes the handle. Always 0.
    int closeDevice();
    // Appends a copy of the 64 bytes at report. -1 when the device is not open.
    int queueCommand(const unsigned char *report);
    // Names one report queued with queueCommandReported; never 0.
    using WriteTicket = WriteTicketOf<MainHidInterFace>;
    // As queueCommand; once the loop has written the report it emits
    // sigCommandWritten(ticket, written), written false when the device refused the write.
    // 0 when the device is not open (nothing is queued, nothing is emitted). A report still
    // queued when the device closes is never written and tells nothing.
    WriteTicket queueCommandReported(const unsigned char *report);
    // Takes a report queued with queueCommandReported out of the queue: true when it was
    // still waiting there (it is never written, and nothing is emitted for it); false when
    // the loop has taken it already (its sigCommandWritten comes as ever) or the ticket
    // names nothing queued. The reports around it keep their order.
    bool withdrawCommand(WriteTicket ticket);
    // Queues the serial-number request (0x14; opening queues the first).
    int requestSerialNumber();
    // Light-stream entry: only whole frames of 10 (or 11) packets are ever written.
    // -1 when the device is not open, else 0 whether queued or dropped.
    int queueLightPacket(const unsigned char *report);
    void setLightSendingEnabled(bool on);

    // Packets that make one light frame for this model (10 or 11).
    int lightFramePackets() const { return m_nLightLimit + 1; }
    bool isOpen() const { return m_bHidOpen.load(); }
    // The handle was refused by a read: the device went away (also when it came back at
    // once: the old handle stays dead). The owner must open the device anew.
    bool isDeviceLost() const { return m_bDeviceLost.load(); }

public slots:
    void onShakeHandsRuning();

signals:
    void sigOpenHidSuccessful();
    // data: the 64 bytes of the read (zero past length, the bytes the read brought).
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    // data: the bytes the read brought, 64 unless the reply was cut on the line.
    void sigHidSnGetOver(QByteArray data, QString strHidName);
    // Emitted once, from the I/O thread, when the handle is first refused.
    void sigDeviceLost();
    // From the I/O thread, for each report queued with queueCommandReported, after its write.
    void sigCommandWritten(MainHidInterFace::WriteTicket ticket, bool written);

protected:
    void work() override;

private:
    // A queued command and the ticket its write result is told by (none: told to nobody).
    struct QueuedCommand
    {
        Report report;
        WriteTicket ticket;
    };
    // Appends a copy of the report; with ticket, gives it the next ticket. False when the
    // device is not open.
    bool enqueueCommand(const unsigned char *report, WriteTicket *ticket);
    // Takes the report whose turn it is; more: another is ready to be written after it.
    bool takeNextReport(Report &report, WriteTicket &ticket, bool &isCommand, bool &more);
    bool hasReportToWrite();
    // Under m_mutexLight: a whole frame's packets are waiting to be written.
    bool lightPacketReady() const;
    // Emits what one read brought (or the loss of the device).
    void deliverRead(int count, const unsigned char *buffer);
    // Waits on the device when nothing is to be written; false when it did not wait.
    bool waitOnDevice();
    // The read turn after an idle write turn: waitOnDevice, then the periods count afresh.
    bool waitIdle();
    // The read turn after the last report queued: waitOnDevice, then what is left of the
    // written report's two periods.
    bool waitAfterLastWrite();
    // The read turn between two writes: it waits for the end of its period, then reads.
    void waitReadTurn();
    void wakeLoop();

    HidTimerState m_timerState;
    int m_nThreadIndex;
    QString m_strHidName;
    std::atomic<int> m_nHidHandle{0};
    std::atomic<bool> m_bHidOpen{false};
    std::atomic<bool> m_bDeviceLost{false};
    QString m_strHidPath;
    QByteArray m_hidPathLatin1;
    QTimer *m_pShakeHandsTimer = nullptr;
    std::atomic<bool> m_bLightSending{false};
    bool m_bLightFrameFilling = false; // guarded by m_mutexLight
    bool m_bReadTurn = false;
    std::chrono::steady_clock::time_point m_lastWrite; // loop thread only
    std::atomic<bool> m_bLoopWaiting{false};
    QMutex m_mutexCommand;
    QMutex m_mutexLight;
    std::deque<QueuedCommand> commandQueue;
    WriteTicket m_nLastTicket; // guarded by m_mutexCommand
    std::atomic<int> m_nCommandsQueued{0}; // commandQueue's size, read without the lock
    // The light frame being filled or drained (at most one frame: the room is taken once).
    std::vector<Report> m_lightFrame;
    size_t m_nLightNext = 0; // the next packet of m_lightFrame to write
    int m_nLightLimit = 9;
    bool m_bOpenedOnce = false;
};

Q_DECLARE_METATYPE(MainHidInterFace::WriteTicket)
