#include "OnboardDownload.h"

#include "app/BoundedWait.h"
#include "DDeviceKeyboardLink.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/keyfunction/KeyRecord.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <vector>

namespace {

struct LayerPass
{
    int keyLayer;
    const char *fileName;
};

const LayerPass kPasses[] = {
    {0, "/appProfile_Default.xml"},
    {1, "/appProfile_FN.xml"},
    {2, "/appProfile_Magnetic.xml"},
};

void logLine(const char *line)
{
    qCDebug(zeblinLog).noquote() << line;
}

} // namespace

OnboardDownload::OnboardDownload(QObject *parent)
    : QObject(parent)
{
}

uint8_t OnboardDownload::layerByteOf(int keyLayer)
{
    switch (keyLayer) {
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

OnboardDownload::Result OnboardDownload::run(const Target &target)
{
    if (m_bRunning)
        return Result::Failed;
    m_bRunning = true;
    m_target = target;
    m_keyboard = target.keyboard;
    m_link = m_keyboard ? m_keyboard->link() : nullptr;
    m_bWentAway = false;
    m_bDeviceLost = false;
    m_bReply0x18 = false;
    m_nAttempts = 0;
    m_nDownloadStatus = -1;
    if (CurrentKeyboard *keyboard = m_keyboard) {
        m_keyboardConnections
            << connect(keyboard, &CurrentKeyboard::reportWritten, this, &OnboardDownload::onReportWritten)
            << connect(keyboard, &CurrentKeyboard::downloadMacroAcknowledged, this, &OnboardDownload::onMacroAck)
            << connect(keyboard, &CurrentKeyboard::downloadReplied, this, &OnboardDownload::onReply0x18)
            << connect(keyboard, &CurrentKeyboard::downloadStatusReported, this, &OnboardDownload::onDownloadStatus)
            << connect(keyboard, &CurrentKeyboard::wentAway, this, [this] {
                   m_bWentAway = true;
                   deviceAvailable();
               })
            // Another keyboard or none made current: this one is not written to any more.
            << connect(keyboard, &CurrentKeyboard::changed, this, [this] { deviceAvailable(); });
    }

    m_mapSeniorKeys.clear();
    if (m_target.heavyPress)
        loadSeniorKeys();

    bool succeeded = false;
    while (deviceAvailable() && m_nAttempts < Attempts) {
        ++m_nAttempts;
        succeeded = runAttempt();
        if (succeeded || m_bDeviceLost)
            break;
        if (m_nAttempts < Attempts)
            logLine("-------------------------- *** Onboard Download [Try again] *** --------------------------");
    }
    logLine("-------------------------- *** Onboard Download at laster [ Hid back download status ] *** "
            "--------------------------");
    const bool lost = m_bDeviceLost;
    for (const QMetaObject::Connection &c : qAsConst(m_keyboardConnections))
        disconnect(c);
    m_keyboardConnections.clear();
    ++m_nAttemptSerial;
    m_unconfirmed.clear();
    m_keyboard = nullptr;
    m_link = nullptr;
    m_target.keyboard = nullptr;
    m_bRunning = false;
    if (lost)
        return Result::DeviceLost;
    return succeeded ? Result::Succeeded : Result::Failed;
}

void OnboardDownload::loadSeniorKeys()
{
    std::vector<SeniorKeyInfo> list;
    if ((CZeblinXML_SeniorKey_SelectAllInfoItem(m_target.seniorKeyXmlPath.constData(), &list) & 0xFF) == 0)
        return;
    for (const SeniorKeyInfo &info : list)
        m_mapSeniorKeys.insert(info.id, info);
}

bool OnboardDownload::runAttempt()
{
    m_nMacroSlot = -1;
    m_nSeniorKeySlot = -1;
    m_bMacroAck = true;
    m_bDownloadOk = true;
    m_nDownloadStatus = -1;
    m_lastMacroPacket.fill(0);
    ++m_nAttemptSerial;
    m_unconfirmed.clear();
    m_nResendsDue = 0;
    m_nWriteProgress = 0;

    const int passes = m_target.heavyPress ? 3 : 2;
    for (int i = 0; i < passes; ++i) {
        if (!runLayerPass(kPasses[i].keyLayer))
            return false;
        if (m_bDeviceLost)
            return false;
    }
    logLine("-------------------- ****** Onboard download over [ Default & FN & Magnetic ] layer ****** "
            "--------------------");
    pause(PauseMs);
    clearUnusedSlots();
    awaitWrites();
    // The waits may have brought word that the keyboard went away meanwhile.
    const bool there = deviceAvailable();
    return there && m_bDownloadOk;
}

bool OnboardDownload::runLayerPass(int keyLayer)
{
    const LayerPass &pass = kPasses[keyLayer];
    const QByteArray path = QFile::encodeName(m_target.profileFolder + QLatin1String(pass.fileName));
    const int index = keyLayer == 2 ? 1 : CZeblinXML_GetCreateXMLFileProfileIndex(path.constData());
    if (index == -1) {
        qCDebug(zeblinLog).noquote() << "---------- *** [Onboard download] profile index unreadable:" << path << "*** ----------";
        return false;
    }
    m_nLayerProfileIndex = index;
    m_szLayerXmlPath = path;

    KeyAction::KeyLayerPacker packer(layerByteOf(keyLayer));
    OnboardReport packet;
    for (const int usage : m_target.keyUsages) {
        if (m_bDeviceLost)
            return true;
        KeyActionCode code{0, 0, 0, 0};
        if (usage != 0) {
            KeyOperateInfo record;
            std::memset(&record, 0, sizeof(record));
            KeyFunctionStore(path.constData(), index).read(usage, &record, true);
            code = encodeKeyAction(record, usage, keyLayer);
        }
        if (packer.append(code, &packet))
            sendKeyLayerPacket(packet);
    }
    if (packer.finish(&packet))
        sendKeyLayerPacket(packet);
    return true;
}

KeyActionCode OnboardDownload::encodeKeyAction(const KeyOperateInfo &record, int usage, int keyLayer)
{
    return KeyAction::encode(
        record, usage, [&](const KeyOperateInfo &r) { return sendMacroForKey(r, keyLayer); },
        [&](const KeyOperateInfo &r) { return sendSeniorKeyPacket(r); });
}

int OnboardDownload::sendMacroForKey(const KeyOperateInfo &record, int keyLayer)
{
    ++m_nMacroSlot;
    sendMacroPackets(record, m_nMacroSlot, keyLayer);
    return m_nMacroSlot;
}

void OnboardDownload::sendMacroPackets(const KeyOperateInfo &record, int slot, int keyLayer)
{
    // The heavy-press layer names the slot but does not send the macro again.
    if (keyLayer == 2)
        return;
    std::vector<MacroEventItem> events;
    const QByteArray indexText = QByteArray::number(m_nLayerProfileIndex);
    const QByteArray macroIndex = KeyRecord::text(record.data);
    CZeblinXML_ProFileMacroWithKeyInfoSelectAll(m_szLayerXmlPath.constData(), indexText.constData(),
                                                macroIndex.constData(), "", &events);
    const int playMode = KeyRecord::number(record.value2) - 1;
    const int repeat = KeyRecord::number(record.value1);
    for (const OnboardReport &p : OnboardPackets::macroPackets(slot, playMode, repeat, events))
        sendOnboardPacketAcked(p);
}

int OnboardDownload::sendSeniorKeyPacket(const KeyOperateInfo &record)
{
    ++m_nSeniorKeySlot;
    const int id = KeyRecord::number(record.data);
    // An id the advanced-key file does not hold clears the store index the key names.
    const auto it = m_mapSeniorKeys.constFind(id);
    const OnboardReport packet =
        OnboardPackets::seniorKeyPacket(m_nSeniorKeySlot, it == m_mapSeniorKeys.constEnd() ? nullptr : &it.value());
    if (sendUnacknowledged(packet, "USB serial port [Write SeniorKes-data] Failed ..."))
        qCDebug(zeblinLog).noquote() << QStringLiteral("USB serial port [Write SeniorKes-data] Successful ...  storeIndex: %1")
                                  .arg(m_nSeniorKeySlot);
    return m_nSeniorKeySlot;
}

void OnboardDownload::sendKeyLayerPacket(const OnboardReport &packet)
{
    if (!m_bDownloadOk)
        return;
    sendUnacknowledged(packet, "USB serial port [Write keyboard Onboard-data] Failed ...");
}

bool OnboardDownload::sendUnacknowledged(const OnboardReport &packet, const char *failureLine, int refusals)
{
    CurrentKeyboard::WriteTicket ticket;
    if (deviceAvailable())
        ticket = m_keyboard->sendReported(packet, failureLine);
    else
        logLine(failureLine);
    if (!ticket) {
        m_bDownloadOk = false; // never written
        return false;
    }
    m_unconfirmed.insert(ticket, {packet, failureLine, refusals});
    return true;
}

void OnboardDownload::onReportWritten(CurrentKeyboard::WriteTicket ticket, bool written)
{
    const auto it = m_unconfirmed.find(ticket);
    if (it == m_unconfirmed.end())
        return; // a report of another sender, or of an earlier attempt
    UnconfirmedPacket p = it.value();
    m_unconfirmed.erase(it);
    ++m_nWriteProgress;
    // Told as not written because the keyboard went away: the download is over already.
    if (written || m_bDeviceLost)
        return;
    qCDebug(zeblinLog).noquote() << QStringLiteral("---------- *** [Onboard download] the keyboard refused command 0x%1 "
                                                   "(byte 2: %2, packet %3) *** ----------")
                                        .arg(p.packet[1], 2, 16, QLatin1Char('0'))
                                        .arg(p.packet[2])
                                        .arg(p.packet[4]);
    if (!m_bDownloadOk)
        return;
    if (++p.refusals > MacroResends) {
        m_bDownloadOk = false;
        return;
    }
    // Sent again after the wait an unacknowledged macro packet gets.
    ++m_nResendsDue;
    const int serial = m_nAttemptSerial;
    QTimer::singleShot(m_nAckWaitMs, this, [this, serial, p] {
        if (serial != m_nAttemptSerial)
            return;
        --m_nResendsDue;
        ++m_nWriteProgress;
        if (m_bDownloadOk)
            sendUnacknowledged(p.packet, p.failureLine, p.refusals);
    });
}

void OnboardDownload::awaitWrites()
{
    const auto waiting = [this] { return !m_unconfirmed.isEmpty() || m_nResendsDue > 0; };
    while (m_bDownloadOk && !m_bDeviceLost && waiting()) {
        const int progress = m_nWriteProgress;
        BoundedWait::until(m_waitTimer, WriteResultWaitMs,
                           [&] { return m_nWriteProgress != progress || !waiting() || !deviceAvailable(); });
        if (m_nWriteProgress == progress && m_nResendsDue == 0 && !m_unconfirmed.isEmpty() && !m_bDeviceLost) {
            logLine("---------- *** [Onboard download] packets were not written, download failed *** ----------");
            m_bDownloadOk = false;
        }
    }
}

bool OnboardDownload::awaitMacroAck()
{
    int timeouts = 0;
    while (m_bDownloadOk) {
        const bool acked = BoundedWait::until(m_waitTimer, m_nAckWaitMs,
                                              [this] { return m_bMacroAck || !deviceAvailable(); });
        if (m_bDeviceLost)
            break;
        if (acked)
            return true;
        if (++timeouts > MacroResends) {
            m_bDownloadOk = false;
            break;
        }
        queue(m_lastMacroPacket, "USB serial port [Write keyboard Macro-data list Failed ...");
    }
    return false;
}

void OnboardDownload::sendOnboardPacketAcked(const OnboardReport &packet)
{
    if (!awaitMacroAck())
        return;
    m_lastMacroPacket = packet;
    m_bMacroAck = false;
    queue(packet, "USB serial port [Write keyboard Macro-data list Failed ...");
}

void OnboardDownload::clearUnusedSlots()
{
    for (int slot = m_nMacroSlot + 1; slot < OnboardPackets::MacroSlots && !m_bDeviceLost; ++slot) {
        for (const OnboardReport &p : OnboardPackets::emptyMacroPackets(slot))
            sendOnboardPacketAcked(p);
    }
    // The last macro packet is awaited as every other one.
    awaitMacroAck();
    logLine("-------------------------- *** End Onboard Download [ Macro download over ] *** "
            "--------------------------");
    if (!m_target.heavyPress || m_bDeviceLost)
        return;
    pause(PauseMs);
    for (int i = m_nSeniorKeySlot + 1; i < OnboardPackets::SeniorKeySlots && !m_bDeviceLost; ++i) {
        if (sendUnacknowledged(OnboardPackets::seniorKeyPacket(i, nullptr), "USB serial port [Write ADD SeniorKes-data] Failed ..."))
            qCDebug(zeblinLog).noquote() << QStringLiteral("USB serial port ADD [Write SeniorKes-data] Successful ...  ADD storeIndex: %1")
                                      .arg(i);
    }
    logLine("-------------------------- *** End Onboard Download [ SeniorKey download over ] *** "
            "--------------------------");
}

int OnboardDownload::queue(const OnboardReport &packet, const char *failureLine)
{
    if (deviceAvailable())
        return m_keyboard->send(packet, failureLine);
    logLine(failureLine);
    return -1;
}

bool OnboardDownload::deviceAvailable()
{
    if (m_bDeviceLost)
        return false;
    if (!m_bWentAway && m_keyboard && m_link && m_keyboard->link() == m_link && !m_keyboard->isAway())
        return true;
    m_bDeviceLost = true;
    m_bDownloadOk = false;
    logLine("---------- *** [Onboard download] the keyboard went away, download stopped *** ----------");
    return false;
}

bool OnboardDownload::fromTarget() const
{
    return m_bRunning && m_link && m_keyboard && m_keyboard->link() == m_link;
}

void OnboardDownload::onMacroAck(int slot, int packet)
{
    if (!fromTarget())
        return;
    if (slot == m_lastMacroPacket[2] && packet == m_lastMacroPacket[4])
        m_bMacroAck = true;
    else
        qCDebug(zeblinLog).noquote() << QStringLiteral("---------- *** [Onboard download] acknowledgement of slot %1 packet %2 "
                                                       "while slot %3 packet %4 waits, not counted *** ----------")
                                            .arg(slot)
                                            .arg(packet)
                                            .arg(m_lastMacroPacket[2])
                                            .arg(m_lastMacroPacket[4]);
}

void OnboardDownload::onReply0x18()
{
    if (fromTarget())
        m_bReply0x18 = true;
}

void OnboardDownload::onDownloadStatus(int status)
{
    if (fromTarget())
        m_nDownloadStatus = status;
}

void OnboardDownload::pause(int ms)
{
    if (m_pause)
        m_pause(ms);
    else
        QThread::msleep(ulong(ms));
}
