#pragma once
// Builds the link's output reports (64 bytes, byte 0 = 0x01, byte 1 = command) and
// appends each to its interface's command queue. A refused report only writes the
// builder's failure line to the debug output; write() is that one way of queueing a report
// for every sender (the current keyboard's send, the update window's rows), on either of
// the I/O thread's queues.

#include "DeviceLinkTypes.h"
#include "WriteTicket.h"
#include "device/reports/Report.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

class MainHidInterFace;

class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hidInterface);

    // Queues a report on one of the interface's queues and returns the queue's result; a
    // refused report (negative result, or no interface: -1) writes failureLine to the
    // debug output.
    static int write(MainHidInterFace *io, const unsigned char *report, const char *failureLine,
                     ReportQueue queue = ReportQueue::Command);
    // Queues a report on the command queue whose write result the sender is told by
    // MainHidInterFace::sigCommandWritten; gives its ticket, or none when it was refused
    // (the failure line is written as by write()).
    static WriteTicketOf<MainHidInterFace> writeReported(MainHidInterFace *io, const unsigned char *report, const char *failureLine);

    // Writes the serial number (a new 32-digit one when sn is empty); returns the text sent.
    QString writeSN(QString sn);
    // 0x03 answer to a key report: the 8-byte keyboard report.
    void writeSixKey(const unsigned char *keyReport);
    // 0x04 answer to a full-key report: bytes 6..18 of the input report.
    void writeFullKey(const QByteArray &inputReport);
    void inquireLightMode();
    void inquireSideLightMode();
    void inquireKeyboardLightConfig();
    void inquireSideLightConfig();
    void checkLayoutSupportCustom();
    // The settings reports (device/reports/SettingsReports.h).
    void resetKeyboard();
    void setSleepTime(int lightSeconds, int keyboardSeconds, int prohibit);
    void checkSleepTime();
    int setLockWin(int win, int shiftTab, int altTab, int altF4);
    void queryKeyboardSensitivity();
    void queryKeyAntiShake();
    void queryKeyRateOfReturn();
    void queryKeyConfig(int row, int column);

private:
    int send(unsigned char *report, const char *failureLine);
    // A report of the command with the listed (byte, value) pairs set.
    int sendFrame(unsigned char command, std::initializer_list<std::pair<int, int>> bytes, const char *failureLine);

    MainHidInterFace *m_pHidInterFace = nullptr;
};
