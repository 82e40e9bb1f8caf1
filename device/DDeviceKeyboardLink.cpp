#include "DDeviceKeyboardLink.h"

#include "DDeviceHidCmdSend.h"
#include "device/reports/HallEffectReports.h"
#include "MainHidInterFace.h"
#include "device/reports/Report.h"
#include "sdk/ZeblinModelCatalog.h"
#include "platform/ZeblinLog.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <array>
#include <cstring>

namespace {
constexpr int kReportSize = ReportSize;
// Longest profile folder name that escaping may give; longer ones become a digest.
constexpr int kMaxProfileFolderName = 64;
constexpr int kCustomLightMode = 10;
constexpr int kCustomLightSlots = 2;
// The 0x14 answers: byte 2 tells sleep times taken (0) from sleep times reported (2).
constexpr int kSettingsAnswerSub = 2;
constexpr int kSleepTimesTaken = 0;
constexpr int kSleepTimesReported = 2;
// The 0x21 answers: byte 6 is the Hall-effect sub-command.
constexpr int kHallEffectSub = 6;

// A report as 64 bytes; a shorter copy is filled with zero bytes.
Report toReport(const QByteArray &data)
{
    Report r {};
    std::memcpy(r.data(), data.constData(), size_t(qMin(data.size(), kReportSize)));
    return r;
}

colorInfoData toColorInfo(const std::array<int, 14> &values)
{
    colorInfoData c {};
    static_assert(sizeof(c) == sizeof(int32_t) * 14, "colorInfoData is 14 int32");
    int32_t raw[14];
    for (int i = 0; i < 14; ++i)
        raw[i] = values[size_t(i)];
    std::memcpy(&c, raw, sizeof(c));
    return c;
}

void logDropped(const char *what, int command)
{
    qCWarning(zeblinLog).noquote() << QStringLiteral("---------- *** [Hid 0x%1] %2, report dropped *** ----------")
                                .arg(command, 2, 16, QLatin1Char('0'))
                                .arg(QLatin1String(what));
}
}

DDeviceKeyboardLink::DDeviceKeyboardLink(QObject *parent)
    : QObject(parent)
{
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // A light setting the keyboard reported during the quiet time after a save is not lost
    // when the keyboard leaves before that time is over.
    if (m_pLightSaveTimer && m_pLightSaveTimer->isActive()) {
        m_pLightSaveTimer->stop();
        onLightSaveQuiet();
    }
    if (m_pHidInterFace)
        m_pHidInterFace->closeDevice();
    delete m_pCmdSend;
    delete m_pHidInterFace;
}

bool DDeviceKeyboardLink::isHallEffectModel(const QString &modelName)
{
    return ModelCatalog::isHallEffect(modelName);
}

bool DDeviceKeyboardLink::reportsKeyboardMode(const QString &modelName)
{
    return ModelCatalog::reportsKeyboardMode(modelName);
}

QString DDeviceKeyboardLink::profileFolderNameForSerial(const QString &serial)
{
    if (serial.isEmpty())
        return QStringLiteral("_");
    QString name;
    for (const QChar ch : serial) {
        const ushort u = ch.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
            name.append(ch);
            continue;
        }
        for (const char byte : QString(ch).toUtf8())
            name.append(QStringLiteral("_%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper());
    }
    if (name.size() <= kMaxProfileFolderName)
        return name;
    // Escaping can triple a serial (more for bytes beyond ASCII): such a name becomes a
    // digest of the serial, the same on every start, and never one of the names above
    // (they hold no '-').
    const QByteArray digest = QCryptographicHash::hash(serial.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("sn-") + QString::fromLatin1(digest.left(32));
}

QString DDeviceKeyboardLink::hidPath() const
{
    return QString::fromLatin1(m_hidInfo.hidPath, int(qstrnlen(m_hidInfo.hidPath, sizeof(m_hidInfo.hidPath))));
}

void DDeviceKeyboardLink::openHid(int threadIndex, hidStructInfoAll info)
{
    m_hidInfo = info;
    m_strHidName = QString::fromUtf8(m_hidInfo.modelName, int(qstrnlen(m_hidInfo.modelName, sizeof(m_hidInfo.modelName))));
    if (m_pHidInterFace) // opened once only
        return;
    m_pHidInterFace = new MainHidInterFace(threadIndex, m_strHidName, nullptr);
    connect(m_pHidInterFace, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(m_pHidInterFace, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_pHidInterFace, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    if (m_pHidInterFace->openDevice(hidPath()) == 0) {
        m_pHidInterFace->start(QThread::InheritPriority);
        m_pCmdSend = new DDeviceHidCmdSend(nullptr);
        m_pCmdSend->setHidInterface(m_pHidInterFace);
        m_bSerialAsked = true;
        m_nSerialRequests = 1;
        m_pSerialRetryTimer = new QTimer(this);
        m_pSerialRetryTimer->setInterval(SerialRetryMs);
        connect(m_pSerialRetryTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::onSerialRetryTimeout);
        m_pSerialRetryTimer->start();
    } else {
        qCDebug(zeblinLog) << "Open the device-failed";
    }
}

void DDeviceKeyboardLink::setProfile(const QByteArray &path, int index, const QByteArray &settingsPath,
                                     int settingsIndex)
{
    m_profileXmlPath = path;
    m_nProfileIndex = index;
    m_settingsProfile = {settingsPath, settingsIndex};
}

void DDeviceKeyboardLink::resetKeyboard()
{
    if (m_pCmdSend)
        m_pCmdSend->resetKeyboard();
}

void DDeviceKeyboardLink::inquireSleepTime()
{
    if (!m_pCmdSend)
        return;
    m_sleepTimesFor = AskedProfile {true, m_settingsProfile.path, m_settingsProfile.index};
    askAwaiting(FromKeyboard::SettingsAnswer, kSettingsAnswerSub, kSleepTimesReported,
                [this] { m_pCmdSend->checkSleepTime(); });
}

void DDeviceKeyboardLink::queryTravelRange()
{
    askAwaiting(FromKeyboard::HallEffectReply, kHallEffectSub, HallEffectReports::SubTravelRange,
                [this] { m_pCmdSend->queryKeyboardSensitivity(); });
}

void DDeviceKeyboardLink::queryKeyConfig(int row, int column)
{
    askAwaiting(FromKeyboard::HallEffectReply, kHallEffectSub, HallEffectReports::SubKeyConfig,
                [this, row, column] { m_pCmdSend->queryKeyConfig(row, column); });
}

void DDeviceKeyboardLink::setLightAndKeyboardSleepTime(int lightSeconds, int keyboardSeconds, int prohibit)
{
    askAwaiting(FromKeyboard::SettingsAnswer, kSettingsAnswerSub, kSleepTimesTaken,
                [this, lightSeconds, keyboardSeconds, prohibit] {
                    m_pCmdSend->setSleepTime(lightSeconds, keyboardSeconds, prohibit);
                });
}

int DDeviceKeyboardLink::setLockWinKeyAbout(int win, int shiftTab, int altTab, int altF4)
{
    return m_pCmdSend ? m_pCmdSend->setLockWin(win, shiftTab, altTab, altF4) : -1;
}

void DDeviceKeyboardLink::inquireLightInfo()
{
    askAwaiting(FromKeyboard::KeyLightConfig, [this] { m_pCmdSend->inquireKeyboardLightConfig(); });
    askAwaiting(FromKeyboard::SideLightConfig, [this] { m_pCmdSend->inquireSideLightConfig(); });
    askAwaiting(FromKeyboard::FnKeyMap, [this] { m_pCmdSend->checkLayoutSupportCustom(); });
    m_bLightSyncArmed = true;
}

void DDeviceKeyboardLink::saveLightConfigToProfile(int target)
{
    if (target != 0 && target != 1)
        return;
    const bool valid = target == 0 ? m_bKeyLightConfigValid : m_bSideLightConfigValid;
    if (!valid)
        return;
    const colorInfoData setting = target == 0 ? m_keyLightConfig : m_sideLightConfig;
    const int mode = setting.ledType;
    const QByteArray index = settingsIndexText();
    const char *path = m_settingsProfile.path.constData();
    if (CZeblinXML_IsProFileAlreadyHaveLightInfo(path, index.constData(), target, mode) & 0xFF)
        CZeblinXML_ModifyProFileLightInfoItem(path, index.constData(), target, mode, setting);
    else
        CZeblinXML_AddProFileLightInfoItem(path, index.constData(), setting);
    CZeblinXML_ModifyProFileMouseLightUsingIndex(path, index.constData(), target, mode);
    if (m_bLightSyncArmed)
        emit sigLightConfigHaveChanged_HidSend(target, mode);
    m_bLightSyncArmed = true;
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    Q_UNUSED(errorInfo)
}

int DDeviceKeyboardLink::serialRetryPauseMs(int request)
{
    int pause = SerialRetryMs;
    for (int n = SerialRequestTries; n < request && pause < SerialRetryMaxMs; ++n)
        pause *= 2;
    return qMin(pause, int(SerialRetryMaxMs));
}

bool DDeviceKeyboardLink::askSerialAgain()
{
    if (!m_pHidInterFace || !m_pSerialRetryTimer)
        return false;
    if (m_nSerialRequests == SerialRequestTries)
        qCWarning(zeblinLog) << "---------- *** [Hid 0x15] no usable serial number from" << m_strHidName
                             << "yet, asking on *** ----------";
    ++m_nSerialRequests;
    m_pHidInterFace->requestSerialNumber();
    m_pSerialRetryTimer->start(serialRetryPauseMs(m_nSerialRequests)); // the next try counts from this request
    return true;
}

void DDeviceKeyboardLink::onSerialRetryTimeout()
{
    if (m_bSerialAsked)
        askSerialAgain();
    else
        m_pSerialRetryTimer->stop();
}

void DDeviceKeyboardLink::onHidSNDataArrived(QByteArray data, QString strHidName)
{
    const Report r = toReport(data);
    if (!m_bSerialAsked || !m_pCmdSend) {
        logDropped("serial number not asked for", FromKeyboard::SerialNumber);
        return;
    }
    const DReportParser::SerialReply reply = DReportParser::parseSerialReply(r.data());
    // A reply the read brought short was cut on the line: not the keyboard's serial, and
    // no count towards "the keyboard has none" however often the line cuts it.
    const bool cut = data.size() < kReportSize;
    if (cut || reply.kind == DReportParser::SerialReply::Malformed) {
        logDropped(cut ? "serial number cut short" : "malformed serial number", FromKeyboard::SerialNumber);
        // At once while few were asked; later the growing pause paces a keyboard that
        // keeps answering garbage.
        if (m_nSerialRequests < SerialRequestTries)
            askSerialAgain();
        return;
    }
    if (reply.kind == DReportParser::SerialReply::Short) {
        // A reply cut on the line looks like a short serial: only a keyboard that keeps
        // giving the same one has none of its own.
        if (m_nSameShortSerialReplies > 0 && reply.text == m_strLastShortSerial)
            ++m_nSameShortSerialReplies;
        else
            m_nSameShortSerialReplies = 1;
        m_strLastShortSerial = reply.text;
        if (m_nSameShortSerialReplies < SameShortSerialReplies) {
            logDropped("short serial number", FromKeyboard::SerialNumber);
            if (m_nSerialRequests < SerialRequestTries)
                askSerialAgain();
            return;
        }
    }
    m_bSerialAsked = false;
    m_pSerialRetryTimer->stop();
    if (reply.kind == DReportParser::SerialReply::Full) {
        m_strCurrentSN = reply.text;
    } else {
        m_strCurrentSN = m_pCmdSend->writeSN(QString());
        m_bWroteSerial = true;
        qCWarning(zeblinLog).noquote()
            << QStringLiteral("---------- *** [Hid 0x15] %1 gave the same %2-character serial number %3 times, "
                              "wrote the new serial number %4 *** ----------")
                   .arg(m_strHidName)
                   .arg(reply.text.size())
                   .arg(m_nSameShortSerialReplies)
                   .arg(m_strCurrentSN);
    }
    askAwaiting(FromKeyboard::KeyLightConfig, [this] { m_pCmdSend->inquireKeyboardLightConfig(); });
    askAwaiting(FromKeyboard::SideLightConfig, [this] { m_pCmdSend->inquireSideLightConfig(); });
    askAwaiting(FromKeyboard::KeyLightModes, [this] { m_pCmdSend->inquireLightMode(); });
    if (isHallEffectModel(strHidName)) {
        namespace H = HallEffectReports;
        queryTravelRange();
        askAwaiting(FromKeyboard::HallEffectReply, kHallEffectSub, H::SubAntiShake,
                    [this] { m_pCmdSend->queryKeyAntiShake(); });
        askAwaiting(FromKeyboard::HallEffectReply, kHallEffectSub, H::SubReportRate,
                    [this] { m_pCmdSend->queryKeyRateOfReturn(); });
    }
}

void DDeviceKeyboardLink::onHidDataArrived(QByteArray data, int length, int threadIndex)
{
    Q_UNUSED(threadIndex)
    const Report r = toReport(data);
    handleReport(r.data(), qMin(length, int(data.size())));
}

bool DDeviceKeyboardLink::AwaitedAnswer::answers(const unsigned char *r, int length) const
{
    // What the read did not bring cannot tell the answer from this one.
    if (length <= 1)
        return true;
    if (r[1] != command)
        return false;
    return subByte < 0 || length <= subByte || r[subByte] == sub;
}

void DDeviceKeyboardLink::askAwaiting(int command, int subByte, int sub, std::function<void()> ask)
{
    if (!m_pCmdSend)
        return;
    for (int i = m_awaited.size() - 1; i >= 0; --i) {
        const AwaitedAnswer &a = m_awaited.at(i);
        if (a.command == command && a.subByte == subByte && a.sub == sub)
            m_awaited.removeAt(i);
    }
    m_awaited.append(AwaitedAnswer {command, subByte, sub, ask, 0});
    ask();
}

void DDeviceKeyboardLink::answerCameWhole(const unsigned char *r)
{
    for (int i = m_awaited.size() - 1; i >= 0; --i) {
        if (m_awaited.at(i).answers(r, kReportSize))
            m_awaited.removeAt(i);
    }
}

void DDeviceKeyboardLink::answerCameCut(const unsigned char *r, int length)
{
    qCDebug(zeblinLog).noquote() << QStringLiteral("---------- *** [Hid 0x%1] answer cut short (%2 bytes), dropped *** ----------")
                                        .arg(length > 1 ? r[1] : 0, 2, 16, QLatin1Char('0'))
                                        .arg(length);
    QList<std::function<void()>> again;
    for (int i = m_awaited.size() - 1; i >= 0; --i) {
        AwaitedAnswer &a = m_awaited[i];
        if (!a.answers(r, length))
            continue;
        if (a.retries < CutAnswerRetries) {
            ++a.retries;
            again.prepend(a.ask); // in the order they were asked
            continue;
        }
        logDropped("answer cut short again, not asked for any more", a.command);
        m_awaited.removeAt(i);
    }
    for (const std::function<void()> &ask : again)
        ask();
}

void DDeviceKeyboardLink::handleReport(const unsigned char *r, int length)
{
    if (r[1] == FromKeyboard::Status) {
        if (r[5] != 0)
            onStatusReport(r, length); // a cut one comes again with the next second
        return;
    }
    if (!DReportParser::cameWhole(length)) {
        answerCameCut(r, length);
        return;
    }
    answerCameWhole(r);
    switch (r[1]) {
    case FromKeyboard::SettingsAnswer:
        if (r[kSettingsAnswerSub] == kSleepTimesTaken)
            emit sigSleepTimeSetSuccessful();
        else if (r[kSettingsAnswerSub] == kSleepTimesReported)
            onSleepTimeReport(r);
        break;
    case FromKeyboard::KeyReport:
        onKeyReport(r);
        break;
    case FromKeyboard::KeyLightModes:
        storeKeyLightTypeList(DReportParser::parseLightModeList(r));
        break;
    case FromKeyboard::SideLightModes:
        storeSideLightTypeList(DReportParser::parseLightModeList(r));
        break;
    case FromKeyboard::KeyLightConfig:
        onKeyLightConfigReport(r);
        break;
    case FromKeyboard::SideLightConfig:
        onSideLightConfigReport(r);
        break;
    case FromKeyboard::CustomLightChosen:
        onCustomLightChosen(r);
        break;
    case FromKeyboard::FnKeyMap:
        storeFnKeyMap(r);
        break;
    case FromKeyboard::FullKeyReport:
        if (m_pCmdSend)
            m_pCmdSend->writeFullKey(QByteArray(reinterpret_cast<const char *>(r), kReportSize));
        break;
    case FromKeyboard::KeyLightConfigAck:
        break;
    case FromKeyboard::MacroAck:
        emit sigRuningOnboard0x19Cmd(r[2], r[4]);
        break;
    case FromKeyboard::MacroAnswer:
        emit sigRuningOnboard0x18Cmd();
        break;
    case FromKeyboard::TextReport:
        onTextReport(r);
        break;
    case FromKeyboard::ReceiverCount:
        emit sigQN9080Recv0x0bCmd(r[2]);
        break;
    case FromKeyboard::PcKeyFunction:
        runPcKeyFunction(r);
        break;
    case FromKeyboard::HallEffectReply:
        onHallEffectReply(r);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::onStatusReport(const unsigned char *r, int length)
{
    const DReportParser::StatusReport status = DReportParser::parseStatusReport(r, length, isReceiver());
    if (!status.whole) {
        // Cut on the line or garbled: what the keyboard (or the one behind the receiver)
        // is comes with the next whole answer, a second later. Answers come every second,
        // so a bad line is told in the debug output only.
        qCDebug(zeblinLog).noquote() << QStringLiteral("---------- *** [Hid 0x01] status %1 (%2 bytes), dropped *** ----------")
                                            .arg(QLatin1String(length < kReportSize ? "cut short" : "garbled"))
                                            .arg(length);
        return;
    }
    m_bKeyFilterOn = status.keyFilter;
    emit sigSendChargingStatusAndElectricity(status.chargingStatus, status.battery, status.connection,
                                             status.receiverKeyboard, m_strCurrentSN);
    // Only an answer through the receiver tells of the keyboard behind it.
    if (m_bDongleTracking && status.throughReceiver() && status.receiverKeyboard != m_nLast24GValid) {
        m_nLast24GValid = status.receiverKeyboard;
        if (status.receiverKeyboard == ReceiverKeyboardAway)
            emit sigKeyboardAway(Away::ReceiverLostKeyboard);
        emit sigDongleStatus(status.receiverKeyboard, hidPath(), m_strHidName);
    }
    if (status.downloadStatus != 0)
        emit sigRuningOnboardDownloadStatus(status.downloadStatus);
    if (reportsKeyboardMode(m_strHidName) && m_nLastKeyboardMode != status.keyboardMode) {
        m_nLastKeyboardMode = status.keyboardMode;
        emit sigTheKeyboardModeChanged(status.keyboardMode);
    }
}

void DDeviceKeyboardLink::onKeyChanged(int command, int code, int usage, int pressed)
{
    Q_UNUSED(command)
    Q_UNUSED(code)
    putKeyToReport(usage, pressed);
}

void DDeviceKeyboardLink::putKeyToReport(int usage, int pressed)
{
    QMutexLocker lock(&m_mutexAnswerReport);
    m_answerKeyReport.putKey(usage, pressed != 0);
}

DReportParser::KeyReport DDeviceKeyboardLink::answerKeyReport() const
{
    QMutexLocker lock(&m_mutexAnswerReport);
    return m_answerKeyReport.bytes();
}

void DDeviceKeyboardLink::onKeyReport(const unsigned char *r)
{
    const DReportParser::KeyReport current = DReportParser::keyReportOf(r);
    for (const DReportParser::KeyChange &change : DReportParser::diffKeyReports(m_lastKeyReport, current))
        onKeyChanged(r[1], -1, change.usage, change.pressed ? 1 : 0);
    m_lastKeyReport = current;

    if (m_bKeyFilterOn) {
        char flags[4][8] = {};
        CZeblinXML_GetProFileFunctionInfo(m_settingsProfile.path.constData(), settingsIndexText().constData(), flags);
        auto on = [&](int i) { return qstrncmp(flags[i], "1", 8) == 0; };
        QMutexLocker lock(&m_mutexAnswerReport);
        m_answerKeyReport.filter(DReportParser::LockFlags { on(0), on(1), on(2), on(3) });
    }
    const DReportParser::KeyReport answer = answerKeyReport();
    if (m_pCmdSend)
        m_pCmdSend->writeSixKey(answer.data());
}

void DDeviceKeyboardLink::storeKeyLightTypeList(const LightTypeSupport &support)
{
    m_keyLightTypeSupport = support;
    qCDebug(zeblinLog).noquote() << "-------------[Keyboard] hidName:" << m_strHidName << "size:" << support.lightTypeList.size()
                       << "speedMax:" << support.speedMax << "brightnessMax:" << support.brightnessMax;
    askAwaiting(FromKeyboard::SideLightModes, [this] { m_pCmdSend->inquireSideLightMode(); });
    emit sigLightSupportChanged();
}

void DDeviceKeyboardLink::storeSideLightTypeList(const LightTypeSupport &support)
{
    m_sideLightTypeSupport = support;
    qCDebug(zeblinLog).noquote() << "-------------[Side] hidName:" << m_strHidName << "size:" << support.lightTypeList.size()
                       << "speedMax:" << support.speedMax << "brightnessMax:" << support.brightnessMax;
    m_bReady = true;
    askAwaiting(FromKeyboard::FnKeyMap, [this] { m_pCmdSend->checkLayoutSupportCustom(); });
    emit sigLightSupportChanged();
}

void DDeviceKeyboardLink::onKeyLightConfigReport(const unsigned char *r)
{
    m_keyLightConfig = toColorInfo(DReportParser::parseLightConfig(r, 0));
    const bool late = !m_bKeyLightConfigValid && m_bLightConfigSaved;
    m_bKeyLightConfigValid = true;
    qCDebug(zeblinLog).noquote() << "-------------------------->>>>>>>>>>>>>>>>>>>>>> *** [Hid 0x07 return] ledBrightness:"
                       << m_keyLightConfig.ledBrightness << " ledSpeed:" << m_keyLightConfig.ledSpeed
                       << " ledType:" << m_keyLightConfig.ledType;
    // Late: the profile's start-up save came before it (its answer was asked for again).
    if (m_bLightSyncArmed || late)
        saveReportedLight(0);
}

void DDeviceKeyboardLink::onSideLightConfigReport(const unsigned char *r)
{
    m_sideLightConfig = toColorInfo(DReportParser::parseLightConfig(r, 1));
    const bool late = !m_bSideLightConfigValid && m_bLightConfigSaved;
    m_bSideLightConfigValid = true;
    if (m_bLightSyncArmed || late)
        saveReportedLight(1);
}

void DDeviceKeyboardLink::saveReportedLight(int target)
{
    if (!m_pLightSaveTimer) {
        m_pLightSaveTimer = new QTimer(this);
        m_pLightSaveTimer->setSingleShot(true);
        m_pLightSaveTimer->setInterval(LightSaveQuietMs);
        connect(m_pLightSaveTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::onLightSaveQuiet);
    }
    if (m_pLightSaveTimer->isActive()) {
        m_bLightSavePending[target] = true;
        m_pLightSaveTimer->start(); // counts from the last report
        return;
    }
    saveLightConfigToProfile(target);
    m_pLightSaveTimer->start();
}

void DDeviceKeyboardLink::onLightSaveQuiet()
{
    for (int target = 0; target < 2; ++target) {
        if (m_bLightSavePending[target]) {
            m_bLightSavePending[target] = false;
            saveLightConfigToProfile(target);
        }
    }
}

void DDeviceKeyboardLink::onCustomLightChosen(const unsigned char *r)
{
    const int slot = r[2];
    if (slot >= kCustomLightSlots) {
        logDropped("custom light slot out of range", r[1]);
        return;
    }
    CZeblinXML_ModifyProFileMouseLightUsingIndex(m_settingsProfile.path.constData(), settingsIndexText().constData(), 0,
                                                 kCustomLightMode);
    emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, kCustomLightMode, slot);
}

void DDeviceKeyboardLink::storeFnKeyMap(const unsigned char *r)
{
    // Every 0x0E report carries the whole set: a repeated report replaces it.
    m_mapFnKeyColumns = DReportParser::parseFnKeyColumns(r);
    m_listFnKeyPositions = DReportParser::fnKeyPositions(m_mapFnKeyColumns);
}

void DDeviceKeyboardLink::onSleepTimeReport(const unsigned char *r)
{
    const DReportParser::SleepTimes t = DReportParser::parseSleepTimes(r);
    m_nProhibitSleepStatus = t.prohibit;
    // An answer to our question belongs to the profile it was asked for: one chosen since
    // has had its own times sent to the keyboard.
    const AskedProfile target = m_sleepTimesFor.asked ? m_sleepTimesFor
                                                      : AskedProfile {false, m_settingsProfile.path, m_settingsProfile.index};
    m_sleepTimesFor = AskedProfile();
    CZeblinXML_SetProFileIntoSleepTimeInfo(target.path.constData(), QByteArray::number(target.index).constData(),
                                           t.lightSeconds, t.keyboardSeconds / 60);
}

void DDeviceKeyboardLink::onTextReport(const unsigned char *r)
{
    emit sigWaitForDataReturn_0x0d(hidPath(), DReportParser::textReportField(r));
}

void DDeviceKeyboardLink::onHallEffectReply(const unsigned char *r)
{
    namespace H = HallEffectReports;
    switch (r[kHallEffectSub]) {
    case H::SubTravelRange:
        m_hallValues.triggerLevelCount = r[7];
        emit sigHallEffectValuesChanged();
        break;
    case H::SubReportRate:
        m_hallValues.keyRateOfReturnNum = r[7];
        emit sigHallEffectValuesChanged();
        break;
    case H::SubAntiShake:
        m_hallValues.keyAntiShakeNum = r[7];
        emit sigHallEffectValuesChanged();
        break;
    case H::SubLiveTravel:
        if (r[7] >= ZeblinLightRows || r[8] >= ZeblinLightColumns) {
            logDropped("key position out of range", r[1]);
            return;
        }
        emit sigKeyTravel(r[7], r[8], r[9]);
        break;
    case H::SubKeyConfig:
        emit sigKeyConfigBack(r[7], r[8], r[9], r[10], r[11]);
        break;
    case H::SubCalibrateKey:
        emit sigKeyCalibrationStatus(r[7]);
        break;
    case H::SubCalibrateAllKeys: {
        const H::AllKeysCalibration reply = H::readAllKeysCalibration(r);
        m_mapCalibration = reply.columns;
        emit sigAllKeysCalibrationStatus(reply.status);
        break;
    }
    default:
        break;
    }
}
