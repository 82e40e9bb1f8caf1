#include "CurrentKeyboard.h"

#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "sdk/ZeblinModelCatalog.h"

#include <algorithm>
#include <utility>

CurrentKeyboard::CurrentKeyboard(QObject *parent) : QObject(parent)
{
    CurrentProfile::enter(this);
    // Told in signals, watched by spies and compared as values.
    static const bool registered = [] {
        qRegisterMetaType<WriteTicket>("CurrentKeyboard::WriteTicket");
        return QMetaType::registerComparators<WriteTicket>();
    }();
    Q_UNUSED(registered)
    connect(&m_away, &KeyboardAwayWatch::wentAway, this, &CurrentKeyboard::onWentAway);
}

CurrentKeyboard::~CurrentKeyboard()
{
    CurrentProfile::leave(this);
}

void CurrentKeyboard::select(DDeviceKeyboardLink *link)
{
    MainHidInterFace *io = link ? link->getHidInterface() : nullptr;
    const bool same = m_link == link && m_io == io;
    // What the keyboard left behind is told once the next one is current.
    const QList<WriteTicket> withdrawn = same ? QList<WriteTicket>() : leaveWrites();
    follow(link);
    followWrites(io);
    m_link = link;
    m_io = io;
    m_record = link ? link->hidInfo() : hidStructInfoAll {};
    followModelKeyTables();
    if (!same) {
        forgetKeyboardState();
        emit changed();
    }
    tellNotWritten(withdrawn);
}

void CurrentKeyboard::select(MainHidInterFace *io, const hidStructInfoAll &record)
{
    const bool same = !m_link && m_io == io;
    // What the keyboard left behind is told once the next one is current.
    const QList<WriteTicket> withdrawn = same ? QList<WriteTicket>() : leaveWrites();
    follow(nullptr);
    followWrites(io);
    m_link = nullptr;
    m_io = io;
    m_record = io ? record : hidStructInfoAll {};
    followModelKeyTables();
    if (!same) {
        forgetKeyboardState();
        emit changed();
    }
    tellNotWritten(withdrawn);
}

void CurrentKeyboard::follow(DDeviceKeyboardLink *link)
{
    if (link == m_link.data())
        return;
    for (const QMetaObject::Connection &c : qAsConst(m_linkRelays))
        disconnect(c);
    m_linkRelays.clear();
    m_away.stop();
    if (!link)
        return;
    // What the current link tells, passed on as this keyboard's; no other link's.
    m_linkRelays
        << connect(link, &DDeviceKeyboardLink::sigLightSupportChanged, this, &CurrentKeyboard::lightSupportChanged)
        << connect(link, &DDeviceKeyboardLink::sigHallEffectValuesChanged, this, &CurrentKeyboard::hallEffectValuesChanged)
        << connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &CurrentKeyboard::sleepTimesTaken)
        << connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &CurrentKeyboard::downloadMacroAcknowledged)
        << connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &CurrentKeyboard::downloadReplied)
        << connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
                   &CurrentKeyboard::downloadStatusReported);
    m_away.watch(link);
}

bool CurrentKeyboard::isAway() const
{
    if (!m_io)
        return true;
    return m_link ? m_away.away() : !m_io->isOpen();
}

void CurrentKeyboard::onWentAway(DDeviceKeyboardLink::Away cause)
{
    emit wentAway();
    // What waits in the receiver's queue for a keyboard out of its reach never gets to it.
    if (cause == DDeviceKeyboardLink::Away::ReceiverLostKeyboard)
        failUnwritten();
}

void CurrentKeyboard::followWrites(MainHidInterFace *io)
{
    const auto current = m_pending.find(m_currentSource);
    if (current != m_pending.end() && current->second.io == io && io)
        return;
    m_currentSource = 0;
    if (!io)
        return;
    const quint64 source = ++m_lastSource;
    PendingWrites &writes = m_pending[source];
    writes.io = io;
    // Results are told by the source they came from: one of an interface that is no longer
    // current is not taken for one of the current interface's tickets.
    writes.written = connect(io, &MainHidInterFace::sigCommandWritten, this,
                             [this, source](IoTicket ioTicket, bool written) { onCommandWritten(source, ioTicket, written); });
    writes.gone = connect(io, &QObject::destroyed, this, [this, source] { interfaceGone(source); });
    m_currentSource = source;
}

void CurrentKeyboard::onCommandWritten(quint64 source, IoTicket ioTicket, bool written)
{
    const auto writes = m_pending.find(source);
    if (writes == m_pending.end())
        return;
    const auto it = writes->second.unwritten.find(ioTicket);
    if (it == writes->second.unwritten.end())
        return; // queued by another sender, or told already
    const WriteTicket ticket = it.value();
    writes->second.unwritten.erase(it);
    dropIfSettled(source);
    emit reportWritten(ticket, written);
}

QList<CurrentKeyboard::WriteTicket> CurrentKeyboard::leaveWrites()
{
    const auto writes = m_pending.find(m_currentSource);
    m_currentSource = 0;
    if (writes == m_pending.end())
        return {};
    // A report the I/O thread took already stays, to be told by its write.
    QList<WriteTicket> withdrawn;
    QHash<IoTicket, WriteTicket> &unwritten = writes->second.unwritten;
    for (auto it = unwritten.begin(); it != unwritten.end();) {
        if (writes->second.io && writes->second.io->withdrawCommand(it.key())) {
            withdrawn << it.value();
            it = unwritten.erase(it);
        } else {
            ++it;
        }
    }
    dropIfSettled(writes->first);
    return withdrawn;
}

void CurrentKeyboard::failUnwritten()
{
    const auto writes = m_pending.find(m_currentSource);
    if (writes == m_pending.end())
        return;
    // A report being written goes to the receiver, which does not pass it on: its result,
    // when it comes, is not told.
    const QHash<IoTicket, WriteTicket> unwritten = std::exchange(writes->second.unwritten, {});
    for (auto it = unwritten.cbegin(); it != unwritten.cend(); ++it) {
        if (writes->second.io)
            writes->second.io->withdrawCommand(it.key());
    }
    tellNotWritten(unwritten.values());
}

void CurrentKeyboard::interfaceGone(quint64 source)
{
    if (source == m_currentSource)
        m_currentSource = 0;
    // Its thread ended before it went: the results of the writes it made are on their way
    // already, and come before this.
    QMetaObject::invokeMethod(
        this,
        [this, source] {
            const auto writes = m_pending.find(source);
            if (writes == m_pending.end())
                return;
            const QList<WriteTicket> left = writes->second.unwritten.values();
            disconnect(writes->second.written);
            disconnect(writes->second.gone);
            m_pending.erase(writes);
            tellNotWritten(left);
        },
        Qt::QueuedConnection);
}

void CurrentKeyboard::tellNotWritten(QList<WriteTicket> tickets)
{
    std::sort(tickets.begin(), tickets.end());
    for (const WriteTicket ticket : qAsConst(tickets))
        emit reportWritten(ticket, false);
}

void CurrentKeyboard::dropIfSettled(quint64 source)
{
    const auto writes = m_pending.find(source);
    if (writes == m_pending.end() || source == m_currentSource || !writes->second.unwritten.isEmpty())
        return;
    disconnect(writes->second.written);
    disconnect(writes->second.gone);
    m_pending.erase(writes);
}

void CurrentKeyboard::forgetKeyboardState()
{
    m_deviceType = 1;
    m_heavyPressEnabled = true;
    m_specialEnterKey = false;
    m_unlinkedKeySupport = LightTypeSupport();
    m_unlinkedSideSupport = LightTypeSupport();
}

void CurrentKeyboard::setDeviceType(int type)
{
    if (type == m_deviceType)
        return;
    m_deviceType = type;
    emit changed();
}

int CurrentKeyboard::prohibitSleepStatus() const
{
    return m_link ? m_link->prohibitSleepStatus() : 0;
}

KeyTables CurrentKeyboard::keyTables() const
{
    if (m_keyTables.layoutId() < 0)
        m_keyTables = KeyTables::ofModel(isPresent() ? modelName() : QString());
    return m_keyTables;
}

void CurrentKeyboard::followModelKeyTables()
{
    m_keyTables = KeyTables::ofModel(isPresent() ? modelName() : QString());
    KeyTables::setCurrent(m_keyTables);
}

bool CurrentKeyboard::isPresent() const
{
    return !m_io.isNull();
}

DDeviceKeyboardLink *CurrentKeyboard::link() const
{
    return m_link.data();
}

MainHidInterFace *CurrentKeyboard::hidInterface() const
{
    return m_io.data();
}

hidStructInfoAll CurrentKeyboard::record() const
{
    return m_link ? m_link->hidInfo() : m_record;
}

QString CurrentKeyboard::modelName() const
{
    const hidStructInfoAll r = record();
    return QString::fromLocal8Bit(r.modelName, int(qstrnlen(r.modelName, sizeof r.modelName)));
}

const ModelEntry *CurrentKeyboard::model() const
{
    return isPresent() ? ModelCatalog::instance().find(modelName()) : nullptr;
}

bool CurrentKeyboard::isHallEffect() const
{
    const ModelEntry *entry = model();
    return entry && entry->hallEffect;
}

bool CurrentKeyboard::offersProhibitSleep() const
{
    const ModelEntry *entry = model();
    return entry && entry->prohibitSleep;
}

bool CurrentKeyboard::reportsKeyboardMode() const
{
    const ModelEntry *entry = model();
    return entry && entry->reportsKeyboardMode;
}

LightTypeSupport CurrentKeyboard::keyLightSupport() const
{
    return m_link ? m_link->getKeyboardLightTypeSupport() : m_unlinkedKeySupport;
}

LightTypeSupport CurrentKeyboard::sideLightSupport() const
{
    return m_link ? m_link->getSideLightTypeSupport() : m_unlinkedSideSupport;
}

void CurrentKeyboard::setLightSupport(const LightTypeSupport &keys, const LightTypeSupport &side)
{
    if (m_link)
        return;
    m_unlinkedKeySupport = keys;
    m_unlinkedSideSupport = side;
    emit lightSupportChanged();
}

HallEffectValues CurrentKeyboard::hallEffectValues() const
{
    return m_link ? m_link->getHallEffectValues() : HallEffectValues();
}

bool CurrentKeyboard::queryTravelRange() const
{
    if (!m_link)
        return false;
    m_link->queryTravelRange();
    return true;
}

void CurrentKeyboard::queryKeyConfig(int row, int column) const
{
    if (m_link)
        m_link->queryKeyConfig(row, column);
}

QMap<int, int> CurrentKeyboard::calibratedKeys() const
{
    return m_link ? m_link->getAllKeysCalibrationMap() : QMap<int, int>();
}

bool CurrentKeyboard::querySleepTimes() const
{
    if (!m_link)
        return false;
    m_link->inquireSleepTime();
    return true;
}

bool CurrentKeyboard::queryLightSettings() const
{
    if (!m_link)
        return false;
    m_link->inquireLightInfo();
    return true;
}

bool CurrentKeyboard::sendSleepTimes(int lightSeconds, int keyboardSeconds, int prohibit) const
{
    if (!m_link)
        return false;
    m_link->setLightAndKeyboardSleepTime(lightSeconds, keyboardSeconds, prohibit);
    return true;
}

void CurrentKeyboard::setProhibitSleepStatus(int status) const
{
    if (m_link)
        m_link->setProhibitSleepStatus(status);
}

QString CurrentKeyboard::serialNumber() const
{
    return m_link ? m_link->getSerialNumber() : QString();
}

bool CurrentKeyboard::wroteNewSerial() const
{
    return m_link && m_link->wroteNewSerial();
}

QList<FnKeyPosition> CurrentKeyboard::fnKeyPositions() const
{
    return m_link ? m_link->getFnKeyPositions() : QList<FnKeyPosition>();
}

void CurrentKeyboard::saveReportedLightsOnce() const
{
    if (!m_link || m_link->isLightConfigSaved())
        return;
    m_link->saveLightConfigToProfile(0);
    if (!m_link->getSideLightTypeSupport().lightTypeList.isEmpty())
        m_link->saveLightConfigToProfile(1);
    m_link->setLightConfigSaved(true);
}

CurrentKeyboard::Held CurrentKeyboard::hold() const
{
    Held keyboard;
    keyboard.m_link = m_link;
    return keyboard;
}

bool CurrentKeyboard::isCurrent(const Held &keyboard) const
{
    return keyboard.m_link.data() == m_link.data();
}

bool CurrentKeyboard::isCurrent(const DDeviceKeyboardLink *link) const
{
    return link == m_link.data();
}

bool CurrentKeyboard::isReady(const Held &keyboard)
{
    return keyboard.m_link && keyboard.m_link->isReady();
}

void CurrentKeyboard::keepAntiShake(const Held &keyboard, int value)
{
    if (keyboard.m_link)
        keyboard.m_link->setKeyAntiShakeNum(value);
}

void CurrentKeyboard::keepReportRate(const Held &keyboard, int value)
{
    if (keyboard.m_link)
        keyboard.m_link->setKeyRateOfReturnNum(value);
}

void CurrentKeyboard::setProfile(const QByteArray &path, int index)
{
    setProfile(path, index, path, index);
}

void CurrentKeyboard::setProfile(const QByteArray &path, int index, const QByteArray &settingsPath, int settingsIndex)
{
    handOverProfile(path, index, settingsPath, settingsIndex, false);
}

void CurrentKeyboard::awaitProfile()
{
    if (hasProfile())
        handOverProfile(QByteArray(), 1, QByteArray(), 1, true);
    else
        m_profileAwaited = true;
}

void CurrentKeyboard::handOverProfile(const QByteArray &path, int index, const QByteArray &settingsPath,
                                      int settingsIndex, bool awaited)
{
    m_profilePath = path;
    m_profileIndex = index;
    m_settingsPath = path.isEmpty() ? QByteArray() : settingsPath;
    m_settingsIndex = path.isEmpty() ? index : settingsIndex;
    m_profileAwaited = awaited;
    if (m_link) {
        m_link->setProfile(m_profilePath, index, m_settingsPath, m_settingsIndex);
    }
    emit profileChanged();
}

int CurrentKeyboard::send(const Report &report, const char *failureLine, ReportQueue queue) const
{
    return send(report.data(), failureLine, queue);
}

int CurrentKeyboard::send(const unsigned char *report, const char *failureLine, ReportQueue queue) const
{
    if (!m_io)
        return NoKeyboard;
    return DDeviceHidCmdSend::write(m_io.data(), report, failureLine, queue);
}

CurrentKeyboard::WriteTicket CurrentKeyboard::sendReported(const Report &report, const char *failureLine)
{
    if (!m_io)
        return WriteTicket();
    const IoTicket ioTicket = DDeviceHidCmdSend::writeReported(m_io.data(), report.data(), failureLine);
    if (!ioTicket)
        return WriteTicket();
    if (m_pending.find(m_currentSource) == m_pending.end())
        followWrites(m_io.data());
    m_lastTicket = WriteTicket(m_lastTicket.value + 1);
    const WriteTicket ticket = m_lastTicket;
    m_pending[m_currentSource].unwritten.insert(ioTicket, ticket);
    return ticket;
}

void CurrentKeyboard::setLightSendingEnabled(bool on) const
{
    if (m_io)
        m_io->setLightSendingEnabled(on);
}
