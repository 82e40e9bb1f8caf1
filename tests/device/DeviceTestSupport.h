#pragma once
// Shared helpers of the device tests: an emulated keyboard behind a real, running
// MainHidInterFace, and filters over the emulator's wire log.

#include "MainHidInterFace.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QSemaphore>
#include <QtTest>

#include <functional>
#include <memory>

namespace DeviceTest {

using ZeblinEmu::Report;

inline Report report(std::initializer_list<std::pair<int, int>> bytes)
{
    return ZeblinEmu::makeReport(bytes);
}

// A light-stream packet (command 0x0E) numbered in byte 4.
inline Report lightPacket(int number)
{
    return report({{0, 0x01}, {1, 0x0E}, {4, number}, {5, 0x36}, {6, 0x40 + number}});
}

inline QByteArray toHexString(const Report &r)
{
    return ZeblinEmu::toHex(r);
}

inline bool isHandshake(const Report &r) { return r[0] == 0x00 && r[1] == 0x00; }
inline bool isSerialRequest(const Report &r) { return r[0] == 0x00 && r[1] == 0x14; }

// Reports the device took, in order, without the handshakes of the 1000 ms timer.
inline QList<Report> received(const ZeblinEmu::DevicePtr &kb)
{
    QList<Report> out;
    for (const Report &r : kb->receivedReports()) {
        if (!isHandshake(r))
            out << r;
    }
    return out;
}

inline QList<Report> receivedWithCommand(const ZeblinEmu::DevicePtr &kb, int command)
{
    QList<Report> out;
    for (const Report &r : received(kb)) {
        if (r[1] == command)
            out << r;
    }
    return out;
}

// One emulated keyboard with an open, running I/O thread.
struct OpenKeyboard
{
    ZeblinEmu::DevicePtr kb;
    std::unique_ptr<MainHidInterFace> io;

    // beforeStart sees the keyboard and the interface before the loop runs: what it connects
    // or sets is there for the start-up exchange.
    explicit OpenKeyboard(const QString &model, int threadIndex = 7,
                          const std::function<void(ZeblinEmu::EmulatedKeyboard &, MainHidInterFace &)> &beforeStart = {})
    {
        kb = ZeblinEmu::EmulatorHub::instance().plug(model);
        io.reset(new MainHidInterFace(threadIndex, model));
        if (kb && beforeStart)
            beforeStart(*kb, *io);
        if (kb && io->openDevice(kb->path()) == 0)
            io->start(QThread::InheritPriority);
    }
    ~OpenKeyboard()
    {
        io.reset();
        ZeblinEmu::EmulatorHub::instance().unplug(kb);
    }
    bool isOpen() const { return kb && io->isOpen(); }
    // Waits until the start-up serial-number request went out (the loop is running).
    bool waitForSerialRequest() const
    {
        for (int i = 0; i < 500; ++i) {
            if (!received(kb).isEmpty())
                return true;
            QTest::qWait(10);
        }
        return false;
    }
    int queue(const Report &r) { return io->queueCommand(r.data()); }
    int queueLight(const Report &r) { return io->queueLightPacket(r.data()); }
};

// Holds the I/O thread inside the write of the first report matching a condition (of the
// first `holds` such reports, one after the other), so a test can act at that exact point;
// release() lets the write held go on.
class WriteGate
{
public:
    WriteGate(const ZeblinEmu::DevicePtr &kb, std::function<bool(const Report &)> match, int holds = 1)
        : m_kb(kb), m_holds(holds)
    {
        auto left = std::make_shared<int>(holds);
        kb->setReceiveObserver([this, left, match](const Report &r) {
            if (*left > 0 && match(r)) {
                --*left;
                m_reached.release();
                m_go.acquire();
            }
        });
    }
    ~WriteGate()
    {
        m_go.release(m_holds - m_released);
        m_released = m_holds;
        m_kb->setReceiveObserver(nullptr);
    }
    // The next hold is reached.
    bool waitReached(int ms = 10000) { return m_reached.tryAcquire(1, ms); }
    void release()
    {
        if (m_released < m_holds) {
            ++m_released;
            m_go.release();
        }
    }

private:
    ZeblinEmu::DevicePtr m_kb;
    QSemaphore m_reached;
    QSemaphore m_go;
    int m_holds;
    int m_released = 0;
};

} // namespace DeviceTest
