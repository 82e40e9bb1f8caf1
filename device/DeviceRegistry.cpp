#include "device/DeviceRegistry.h"

#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "ZeblinSdkHid.h"
#include "app/BoundedWait.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <list>
#include <map>
#include <string>

namespace {

// Every identified path whose model is supported, as present records (isConnected 1), in
// the SDK's path order; and the supported-model map.
struct DeviceScan
{
    QList<hidStructInfoAll> present;
    std::map<std::string, SupportedModelInfo> models;
};

DeviceScan scanDevices()
{
    DeviceScan scan;
    std::list<std::string> paths;
    CZeblinHid_GetHidInfoList(&paths);
    CZeblinHid_GetHidInfoStuMapList(&scan.models);
    for (const std::string &path : paths) {
        ConnectedHidInfo device {};
        FirmwareInfo firmware {};
        if (!CZeblinHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware))
            continue;
        const std::string model(device.modelName, qstrnlen(device.modelName, sizeof device.modelName));
        const auto found = scan.models.find(model);
        if (found == scan.models.end())
            continue;
        scan.present.append(hidRecordPresent(found->second, device, firmware));
    }
    return scan;
}

// The first key of keys, in key order, that others does not hold; empty when none.
QString firstKeyMissingFrom(const QMap<QString, hidStructInfoAll> &keys, const QMap<QString, hidStructInfoAll> &others)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!others.contains(it.key()))
            return it.key();
    }
    return QString();
}

void writeBanner(const char *text)
{
    qCDebug(zeblinLog).noquote() << QStringLiteral("-------------------- *** [%1] *** --------------------")
                              .arg(QLatin1String(text));
}

} // namespace

DeviceRegistry::DeviceRegistry(QObject *parent)
    : QObject(parent)
{
}

DeviceRegistry::~DeviceRegistry()
{
    // Whoever listened has released the links already, or is gone: none is announced.
    const QMap<QString, DDeviceKeyboardLink *> links = m_links;
    m_links.clear();
    qDeleteAll(links);
}

void DeviceRegistry::startFirstEnumeration()
{
    QTimer::singleShot(0, this, &DeviceRegistry::enumerate);
}

// ---------------------------------------------------------------- links

void DeviceRegistry::createLink(const hidStructInfoAll &record)
{
    const QString key = keyOf(record);
    if (DDeviceKeyboardLink *old = m_links.value(key))
        tearDownLink(old);

    auto *link = new DDeviceKeyboardLink();
    emit linkAdded(link);
    m_links.insert(key, link);
    ++m_linkCount;
    link->openHid(m_linkCount, record);
    // A refused handle means the device went away, whether or not it is back by the time
    // the change is handled: look again, and renew the link if it is present.
    if (MainHidInterFace *io = link->getHidInterface())
        connect(io, &MainHidInterFace::sigDeviceLost, this, [this] { deviceChanged(Rescan); }, Qt::QueuedConnection);
    if (link->getHidInterface() && link->getHidInterface()->isOpen()) {
        m_failedOpens.remove(key);
    } else {
        // No change may follow (the device came back before the open was tried): look
        // again by ourselves, a bounded number of times.
        const int failed = m_failedOpens.value(key) + 1;
        m_failedOpens.insert(key, failed);
        if (failed <= OpenRetries)
            QTimer::singleShot(OpenRetryMs * failed, this, [this] { deviceChanged(Rescan); });
    }

    QPointer<DDeviceKeyboardLink> guard(link);
    if (!link->isReady())
        BoundedWait::until(LinkReadyWaitMs, [&guard] { return !guard || guard->isReady(); });
    if (guard)
        guard->setDongleTracking(true);
}

QMap<QString, int> DeviceRegistry::dongleStatus() const
{
    QMap<QString, int> status;
    for (auto it = m_online.cbegin(); it != m_online.cend(); ++it) {
        if (it->is24G != 1)
            continue;
        const DDeviceKeyboardLink *link = m_links.value(it.key());
        status.insert(it.key(), link ? link->receiverKeyboardStatus() : DDeviceKeyboardLink::ReceiverKeyboardAway);
    }
    return status;
}

bool DeviceRegistry::isKeyboardStillAnswering() const
{
    for (auto it = m_online.cbegin(); it != m_online.cend(); ++it) {
        const DDeviceKeyboardLink *link = m_links.value(it.key());
        if (!link || !link->isReady() || (link->isReceiver() && !link->hasReceiverKeyboardStatus()))
            return true;
    }
    return false;
}

void DeviceRegistry::tearDownLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    emit linkRemoving(link);
    if (MainHidInterFace *io = link->getHidInterface())
        io->closeDevice();
    link->deleteLater();
}

void DeviceRegistry::releaseLinks()
{
    const QMap<QString, DDeviceKeyboardLink *> links = m_links;
    m_links.clear();
    for (DDeviceKeyboardLink *link : links) {
        emit linkRemoving(link);
        delete link; // closes its I/O object first
    }
}

// ---------------------------------------------------------------- first enumeration

void DeviceRegistry::enumerate()
{
    m_changing = true;

    const DeviceScan scan = scanDevices();
    m_online.clear();
    QList<hidStructInfoAll> usbRecords;
    QList<hidStructInfoAll> receiverRecords;
    QList<hidStructInfoAll> offlineRecords;
    std::map<std::string, SupportedModelInfo> unseenModels = scan.models;
    for (hidStructInfoAll record : scan.present) {
        const QString key = keyOf(record);
        if (record.is24G == 1) {
            record.isConnected = 0;
            // Without keyboard until its link reads a status answer that says otherwise.
            receiverRecords.append(record);
        } else {
            usbRecords.append(record);
        }
        unseenModels.erase(std::string(record.modelName, qstrnlen(record.modelName, sizeof record.modelName)));
        m_online.insert(key, record);
    }
    for (const auto &model : unseenModels)
        offlineRecords.append(hidRecordOffline(model.second));

    const QList<hidStructInfoAll> listOrder = usbRecords + receiverRecords + offlineRecords;
    emit listed(listOrder);

    if (!scan.present.isEmpty()) {
        for (const QString &key : m_online.keys()) {
            if (m_online.contains(key) && !m_links.contains(key))
                createLink(m_online.value(key));
        }
    }
    emit enumerated(listOrder, !scan.present.isEmpty());
    m_changing = false;
    runPendingRescan();
}

// ---------------------------------------------------------------- hot-plug

void DeviceRegistry::deviceChanged(int change)
{
    if (m_changing || m_selecting) {
        // Handled once the running change, enumeration or selection is over.
        m_rescanPending = true;
        return;
    }
    m_changing = true;
    m_rescanPending = false;

    const DeviceScan scan = scanDevices();
    QMap<QString, hidStructInfoAll> fresh;
    for (const hidStructInfoAll &record : scan.present)
        fresh.insert(keyOf(record), record);

    bool handled = true;
    bool removed = false;
    // Links whose handle was refused or did not open are stale even when their path is
    // present again (a quick unplug and replug): they go as removed, and the rescan below
    // makes them anew.
    for (auto it = m_failedOpens.begin(); it != m_failedOpens.end();) {
        if (fresh.contains(it.key()))
            ++it;
        else
            it = m_failedOpens.erase(it); // gone: a later arrival starts afresh
    }
    QMap<QString, hidStructInfoAll> withoutStale = fresh;
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        if (isStale(it.key(), it.value()))
            withoutStale.remove(it.key());
    }
    bool renewed = false;
    if (withoutStale.size() != fresh.size()) {
        writeBanner("Renew hid");
        while (handleRemoval(withoutStale))
            renewed = removed = true;
        change = Rescan;
    }
    if (change == Arrival) {
        writeBanner("Insert hid");
        handled = handleArrival(fresh);
    } else if (change == Removal) {
        writeBanner("Remove hid");
        handled = removed = handleRemoval(fresh);
    } else if (change == Rescan) {
        // A change that came during another: look both ways, for every device.
        handled = renewed;
        while (handleRemoval(fresh))
            handled = removed = true;
        while (handleArrival(fresh))
            handled = true;
    }
    if (handled) {
        emit changeHandled(removed);
        qCDebug(zeblinLog).noquote() << "-------------------- *** [Update hid list] End *** -------------------";
    }
    m_changing = false;
    runPendingRescan();
}

bool DeviceRegistry::isStale(const QString &key, const DDeviceKeyboardLink *link) const
{
    const MainHidInterFace *io = link ? link->getHidInterface() : nullptr;
    if (!io)
        return false;
    if (io->isDeviceLost())
        return true;
    return !io->isOpen() && m_failedOpens.value(key) <= OpenRetries;
}

void DeviceRegistry::runPendingRescan()
{
    if (!m_rescanPending || m_changing || m_selecting)
        return;
    m_rescanPending = false;
    QTimer::singleShot(0, this, [this] { deviceChanged(Rescan); });
}

bool DeviceRegistry::handleArrival(const QMap<QString, hidStructInfoAll> &fresh)
{
    const QString key = firstKeyMissingFrom(fresh, m_online);
    if (key.isEmpty())
        return false;

    hidStructInfoAll record = fresh.value(key);
    if (record.is24G == 1)
        record.isConnected = 0;
    m_online.insert(key, record);
    emit deviceArriving(key, record);
    createLink(record);
    emit deviceArrived(key, record, fresh.size() == 1);
    qCDebug(zeblinLog).noquote() << "-------------------- *** [Insert end] *** --------------------";
    return true;
}

bool DeviceRegistry::handleRemoval(const QMap<QString, hidStructInfoAll> &fresh)
{
    const QString key = firstKeyMissingFrom(m_online, fresh);
    if (key.isEmpty())
        return false;

    hidStructInfoAll record = m_online.value(key);
    hidRecordSetText(record.hidPath, record.modelName);
    record.isConnected = 0;
    record.is24G = 0;
    m_online.remove(key);
    DDeviceKeyboardLink *link = m_links.take(key);
    if (link)
        link->tellDeviceLeft();
    emit deviceLeft(key, record, link);
    qCDebug(zeblinLog).noquote() << "-------------------- *** [OutPut end] *** --------------------";
    return true;
}
