#include "DDeviceHidCmdSend.h"

#include "device/reports/HallEffectReports.h"
#include "MainHidInterFace.h"
#include "device/reports/Report.h"
#include "device/reports/SettingsReports.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QUuid>

#include <cstring>

namespace {

const char kQuerySensitivityFailed[] = "USB serial port [Query Keyboard Sensitivity] Failed ...";

} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

void DDeviceHidCmdSend::setHidInterface(MainHidInterFace *hidInterface)
{
    m_pHidInterFace = hidInterface;
}

int DDeviceHidCmdSend::write(MainHidInterFace *io, const unsigned char *report, const char *failureLine,
                             ReportQueue queue)
{
    int result = -1;
    if (io)
        result = queue == ReportQueue::Light ? io->queueLightPacket(report) : io->queueCommand(report);
    if (result < 0)
        qCDebug(zeblinLog).noquote() << failureLine;
    return result;
}

MainHidInterFace::WriteTicket DDeviceHidCmdSend::writeReported(MainHidInterFace *io, const unsigned char *report,
                                                              const char *failureLine)
{
    const MainHidInterFace::WriteTicket ticket = io ? io->queueCommandReported(report) : MainHidInterFace::WriteTicket();
    if (!ticket)
        qCDebug(zeblinLog).noquote() << failureLine;
    return ticket;
}

int DDeviceHidCmdSend::send(unsigned char *report, const char *failureLine)
{
    return write(m_pHidInterFace, report, failureLine);
}

int DDeviceHidCmdSend::sendFrame(unsigned char command, std::initializer_list<std::pair<int, int>> bytes,
                                 const char *failureLine)
{
    Report f = Reports::frame(command);
    for (const auto &b : bytes)
        f[size_t(b.first)] = static_cast<unsigned char>(b.second);
    return send(f.data(), failureLine);
}

QString DDeviceHidCmdSend::writeSN(QString sn)
{
    if (sn.isEmpty()) {
        sn = QUuid::createUuid().toString();
        sn = sn.mid(1, sn.size() - 2).remove(QStringLiteral("-"), Qt::CaseSensitive);
    }
    Report f = Reports::frame(ToKeyboard::WriteSerialNumber);
    f[5] = 0x20;
    const QByteArray text = sn.toLocal8Bit();
    std::memcpy(f.data() + 6, text.constData(), size_t(qMin(32, text.size())));
    send(f.data(), "USB serial port [Write SN] Failed ...");
    return sn;
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char *keyReport)
{
    Report f = Reports::frame(ToKeyboard::KeyReportAnswer);
    f[5] = 0x09;
    if (keyReport)
        std::memcpy(f.data() + 6, keyReport, 8);
    send(f.data(), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::writeFullKey(const QByteArray &inputReport)
{
    Report f = Reports::frame(ToKeyboard::FullKeyAnswer);
    f[5] = 0x15;
    for (int i = 6; i <= 18 && i < inputReport.size(); ++i)
        f[size_t(i)] = static_cast<unsigned char>(inputReport.at(i));
    send(f.data(), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    sendFrame(ToKeyboard::InquireKeyLightModes, {}, "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    sendFrame(ToKeyboard::InquireSideLightModes, {}, "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    sendFrame(ToKeyboard::InquireKeyLightConfig, {{2, 0x01}}, "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    sendFrame(ToKeyboard::InquireSideLightConfig, {{2, 0x01}}, "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::checkLayoutSupportCustom()
{
    sendFrame(ToKeyboard::InquireLayoutCustom, {}, "USB serial port [Check keyboard layout is support custom] Failed ...");
}

void DDeviceHidCmdSend::resetKeyboard()
{
    Report f = SettingsReports::reset();
    send(f.data(), SettingsReports::ResetFailedLine);
}

void DDeviceHidCmdSend::setSleepTime(int lightSeconds, int keyboardSeconds, int prohibit)
{
    Report f = SettingsReports::sleepTimes(lightSeconds, keyboardSeconds, prohibit);
    send(f.data(), SettingsReports::SleepTimesFailedLine);
}

void DDeviceHidCmdSend::checkSleepTime()
{
    Report f = SettingsReports::sleepTimesInquiry();
    send(f.data(), SettingsReports::SleepTimesInquiryFailedLine);
}

int DDeviceHidCmdSend::setLockWin(int win, int shiftTab, int altTab, int altF4)
{
    Report f = SettingsReports::winLock(win, shiftTab, altTab, altF4);
    return send(f.data(), SettingsReports::WinLockFailedLine);
}

void DDeviceHidCmdSend::queryKeyboardSensitivity()
{
    HallEffectReports::Report r = HallEffectReports::queryTravelRange();
    send(r.data(), kQuerySensitivityFailed);
}

void DDeviceHidCmdSend::queryKeyAntiShake()
{
    HallEffectReports::Report r = HallEffectReports::queryAntiShake();
    send(r.data(), kQuerySensitivityFailed);
}

void DDeviceHidCmdSend::queryKeyRateOfReturn()
{
    HallEffectReports::Report r = HallEffectReports::queryReportRate();
    send(r.data(), kQuerySensitivityFailed);
}

void DDeviceHidCmdSend::queryKeyConfig(int row, int column)
{
    HallEffectReports::Report r = HallEffectReports::queryKey(row, column);
    send(r.data(), kQuerySensitivityFailed);
}
