#include "DDeviceHidCmdSend.h"

#include "MainHidInterFace.h"

#include <QDebug>
#include <QUuid>

#include <cstring>

namespace {

// A report in the common frame: byte 0 = 0x01, byte 1 = the command.
struct Frame
{
    unsigned char bytes[64];
    explicit Frame(unsigned char command)
    {
        std::memset(bytes, 0, sizeof bytes);
        bytes[0] = 0x01;
        bytes[1] = command;
    }
};

const char kQuerySensitivityFailed[] = "USB serial port [Query Keyboard Sensitivity] Failed ...";

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

void DDeviceHidCmdSend::setHidInterface(MainHidInterFace *hidInterface)
{
    m_pHidInterFace = hidInterface;
}

int DDeviceHidCmdSend::send(unsigned char *report, const char *failureLine)
{
    const int result = m_pHidInterFace ? m_pHidInterFace->queueCommand(report) : -1;
    if (result < 0)
        qDebug() << failureLine;
    return result;
}

int DDeviceHidCmdSend::sendFrame(unsigned char command, std::initializer_list<std::pair<int, int>> bytes,
                                 const char *failureLine)
{
    Frame f(command);
    for (const auto &b : bytes)
        f.bytes[b.first] = static_cast<unsigned char>(b.second);
    return send(f.bytes, failureLine);
}

QString DDeviceHidCmdSend::writeSN(QString sn)
{
    if (sn.isEmpty()) {
        sn = QUuid::createUuid().toString();
        sn = sn.mid(1, sn.size() - 2).remove(QStringLiteral("-"), Qt::CaseSensitive);
    }
    Frame f(0x15);
    f.bytes[5] = 0x20;
    const QByteArray text = sn.toLocal8Bit();
    std::memcpy(f.bytes + 6, text.constData(), size_t(qMin(32, text.size())));
    send(f.bytes, "USB serial port [Write SN] Failed ...");
    return sn;
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char *keyReport)
{
    Frame f(0x03);
    f.bytes[5] = 0x09;
    if (keyReport)
        std::memcpy(f.bytes + 6, keyReport, 8);
    send(f.bytes, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::writeFullKey(const QByteArray &inputReport)
{
    Frame f(0x04);
    f.bytes[5] = 0x15;
    for (int i = 6; i <= 18 && i < inputReport.size(); ++i)
        f.bytes[i] = static_cast<unsigned char>(inputReport.at(i));
    send(f.bytes, "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    sendFrame(0x09, {}, "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    sendFrame(0x01, {}, "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    sendFrame(0x06, {{2, 0x01}}, "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    sendFrame(0x07, {{2, 0x01}}, "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::checkLayoutSupportCustom()
{
    sendFrame(0x0D, {}, "USB serial port [Check keyboard layout is support custom] Failed ...");
}

void DDeviceHidCmdSend::resetKeyboard()
{
    sendFrame(0x13, {{2, 0x00}, {5, 0x01}, {6, 0x01}}, "---------- *** [Reset] Failed *** ----------");
}

void DDeviceHidCmdSend::setSleepTime(int lightSeconds, int keyboardSeconds, int prohibit)
{
    Frame f(0x13);
    f.bytes[2] = 0x01;
    f.bytes[5] = 0x01;
    f.bytes[9] = static_cast<unsigned char>((lightSeconds >> 8) & 0xFF);
    f.bytes[10] = static_cast<unsigned char>(lightSeconds & 0xFF);
    f.bytes[11] = static_cast<unsigned char>((keyboardSeconds >> 8) & 0xFF);
    f.bytes[12] = static_cast<unsigned char>(keyboardSeconds & 0xFF);
    f.bytes[13] = static_cast<unsigned char>(prohibit);
    send(f.bytes, "---------- *** [Set Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::checkSleepTime()
{
    sendFrame(0x13, {{2, 0x02}, {5, 0x01}}, "---------- *** [Check Sleep time] Failed *** ----------");
}

int DDeviceHidCmdSend::setLockWin(int win, int shiftTab, int altTab, int altF4)
{
    Frame f(0x13);
    f.bytes[2] = 0x00;
    f.bytes[5] = 0x01;
    f.bytes[13] = static_cast<unsigned char>(win);
    f.bytes[14] = static_cast<unsigned char>(shiftTab);
    f.bytes[15] = static_cast<unsigned char>(altF4);
    f.bytes[16] = static_cast<unsigned char>(altTab);
    return send(f.bytes, "---------- *** [Lock Win] Failed *** ----------");
}

void DDeviceHidCmdSend::queryKeyboardSensitivity()
{
    sendFrame(0x29, {{5, 0x18}, {6, 0x04}}, kQuerySensitivityFailed);
}

void DDeviceHidCmdSend::queryKeyAntiShake()
{
    sendFrame(0x29, {{5, 0x18}, {6, 0x0A}}, kQuerySensitivityFailed);
}

void DDeviceHidCmdSend::queryKeyRateOfReturn()
{
    sendFrame(0x29, {{5, 0x18}, {6, 0x09}}, kQuerySensitivityFailed);
}
