// The device registry of the page: enumeration at start and on hot-plug, one link per
// present device, the current keyboard, the device list and the status display.
//
// Everything runs on the GUI thread. Link creation and selection wait with the event loop
// running, so device changes, list clicks and the links' reports are handled inside them;
// a device change that arrives while another change, the first enumeration or a selection
// runs is kept as a pending rescan that runs as soon as the running one has finished.

#include "DDevicePage.h"
#include "ui_DDevicePage.h"

#include "BatteryItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "HallEffectRouter.h"
#include "MainHidInterFace.h"
#include "ZeblinSdkHid.h"
#include "deviceList/DDeviceListItem.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "lightDeal/DLightsConfigPage.h"
#include "lightDeal/lightDealMain.h"
#include "app/BoundedWait.h"
#include "platform/HidrawAccess.h"
#include "platform/ZeblinLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLayoutItem>
#include <QTimer>
#include <QVBoxLayout>

#include <map>
#include <string>

namespace {

constexpr int LinkReadyWaitMs = 1300;

QString recordKey(const hidStructInfoAll &record)
{
    return hidRecordText(record.hidPath);
}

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

// ---------------------------------------------------------------- read access

QMap<QString, DDeviceKeyboardLink *> DDevicePage::getHidLinkMap() const
{
    return hidLinkMap;
}

QMap<QString, hidStructInfoAll> DDevicePage::getOnlineHidMap() const
{
    return onlineHidMap;
}

DDeviceListItem *DDevicePage::getCurrentHidItem() const
{
    return currentHidItem.data();
}

DDeviceKeyboardLink *DDevicePage::getCurrentHidLink() const
{
    return currentLink.data();
}

MainHidInterFace *DDevicePage::getCurrentHidInterface() const
{
    return currentHidInterface.data();
}

// ---------------------------------------------------------------- the current keyboard

void DDevicePage::setCurrentHid(DDeviceKeyboardLink *link)
{
    // A calibration belongs to the keyboard it was started on.
    if (link != currentLink.data())
        endCalibrationForDeviceChange();
    currentLink = link;
    if (m_pHallRouter)
        m_pHallRouter->setCurrentLink(link);
    currentHidInterface = link ? link->getHidInterface() : nullptr;
    // Everyone who writes to the keyboard holds the same I/O object, or none.
    if (m_pLightsConfigPage)
        m_pLightsConfigPage->setHidInterface(currentHidInterface);
    if (m_pLightDealMain)
        m_pLightDealMain->setHidInterface(currentHidInterface);
}

void DDevicePage::clearCurrentHid()
{
    currentHidItem = nullptr;
    setCurrentHid(nullptr);
}

bool DDevicePage::hasCurrentHid() const
{
    return currentHidItem && currentLink;
}

void DDevicePage::markCurrentHidItem(DDeviceListItem *entry)
{
    for (DDeviceListItem *item : qAsConst(hidItemMap)) {
        if (item)
            item->setSelected(item == entry);
    }
    if (entry)
        entry->setSelected(true);
    currentHidItem = entry;
}

void DDevicePage::showNoCurrentHid()
{
    // No keyboard is current; if one of ours is there, its node refuses this user.
    m_pUdevHint->setVisible(!HidrawAccess::unopenableNodes().isEmpty());
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

void DDevicePage::leaveCurrentHidView()
{
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->setSelectionMode(false);
    stopPcLightingIfRunning();
}

// ---------------------------------------------------------------- links

template <typename... Args>
void DDevicePage::connectFromCurrentLink(DDeviceKeyboardLink *link, void (DDeviceKeyboardLink::*signal)(Args...),
                                         void (DDevicePage::*slot)(Args...))
{
    // Acknowledgements and keyboard-side changes act on the current keyboard only.
    connect(link, signal, this, [this, link, slot](Args... args) {
        if (link == currentLink.data())
            (this->*slot)(args...);
    });
}

void DDevicePage::createHidLinks(hidStructInfoAll record)
{
    const QString key = recordKey(record);
    if (DDeviceKeyboardLink *old = hidLinkMap.value(key))
        tearDownLink(old);

    auto *link = new DDeviceKeyboardLink();
    m_pHallRouter->addLink(link);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, &DDevicePage::onCustomEventChangProfile);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &DDevicePage::onRuningOnboard0x19Cmd);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, &DDevicePage::onRuningOnboard0x18Cmd);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, &DDevicePage::onQN9080Recv0x0bCmd);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus,
                           &DDevicePage::onRuningOnboardDownloadStatus);
    // The battery display also filters by serial number; receivers report their keyboard's
    // presence whether current or not.
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity,
                           &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, &DDevicePage::onSleepTimeSetSuccessful);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend,
                           &DDevicePage::onLightConfigHaveChanged_HidSend);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09,
                           &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, &DDevicePage::onTheKeyboardModeChanged);

    hidLinkMap.insert(key, link);
    ++hidLinkCount;
    link->openHid(hidLinkCount, record);
    // A refused handle means the device went away, whether or not it is back by the time
    // the change is handled: look again, and renew the link if it is present.
    if (MainHidInterFace *io = link->getHidInterface())
        connect(io, &MainHidInterFace::sigDeviceLost, this,
                [this] { hidDeviceConnectChanging(HidChangeRescan, QString()); }, Qt::QueuedConnection);

    QPointer<DDeviceKeyboardLink> guard(link);
    if (!link->isReady())
        BoundedWait::until(LinkReadyWaitMs, [&guard] { return !guard || guard->isReady(); });
    if (guard)
        guard->setDongleTracking(true);
}

void DDevicePage::tearDownLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    if (link == currentLink.data())
        setCurrentHid(nullptr);
    disconnect(link, nullptr, this, nullptr);
    if (MainHidInterFace *io = link->getHidInterface())
        io->closeDevice();
    link->deleteLater();
}

void DDevicePage::releaseHidLinks()
{
    setCurrentHid(nullptr);
    const QMap<QString, DDeviceKeyboardLink *> links = hidLinkMap;
    hidLinkMap.clear();
    for (DDeviceKeyboardLink *link : links) {
        disconnect(link, nullptr, this, nullptr);
        delete link; // closes its I/O object first
    }
}

// ---------------------------------------------------------------- first enumeration

void DDevicePage::onLoadDeviceList()
{
    hidListChanging = true;
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    const DeviceScan scan = scanDevices();
    onlineHidMap.clear();
    QList<hidStructInfoAll> usbRecords;
    QList<hidStructInfoAll> receiverRecords;
    QList<hidStructInfoAll> offlineRecords;
    std::map<std::string, SupportedModelInfo> unseenModels = scan.models;
    for (hidStructInfoAll record : scan.present) {
        const QString key = recordKey(record);
        if (record.is24G == 1) {
            record.isConnected = 0;
            receiverRecords.append(record);
            // Every receiver counts as without keyboard until its status says otherwise.
            dongleStatusMap.insert(key, 1);
        } else {
            usbRecords.append(record);
        }
        unseenModels.erase(std::string(record.modelName, qstrnlen(record.modelName, sizeof record.modelName)));
        onlineHidMap.insert(key, record);
    }
    for (const auto &model : unseenModels)
        offlineRecords.append(hidRecordOffline(model.second));

    const QList<hidStructInfoAll> listOrder = usbRecords + receiverRecords + offlineRecords;
    fillHidList(listOrder);

    if (!scan.present.isEmpty()) {
        for (const QString &key : onlineHidMap.keys()) {
            if (onlineHidMap.contains(key) && !hidLinkMap.contains(key))
                createHidLinks(onlineHidMap.value(key));
        }
        const hidStructInfoAll first = onlineHidMap.value(recordKey(listOrder.first()), listOrder.first());
        if (!first.is24G && !hasCurrentHid()) {
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            selectHidDevice(first);
        } else if (!hasCurrentHid()) {
            showNoCurrentHid();
        }
    } else {
        showNoCurrentHid();
    }
    emit sigHaveCheckUpgradeFirmwareNUC();
    hidListChanging = false;
    runPendingRescan();
}

// ---------------------------------------------------------------- hot-plug

void DDevicePage::hidDeviceConnectChanging(int changeCode, QString path)
{
    Q_UNUSED(path)
    if (hidListChanging || hidSelecting) {
        // Handled once the running change, enumeration or selection is over.
        hidRescanPending = true;
        return;
    }
    hidListChanging = true;
    hidRescanPending = false;

    const DeviceScan scan = scanDevices();
    QMap<QString, hidStructInfoAll> fresh;
    for (const hidStructInfoAll &record : scan.present)
        fresh.insert(recordKey(record), record);

    bool handled = true;
    bool removed = false;
    // Links whose handle was refused are stale even when their path is present again (a
    // quick unplug and replug): they go as removed, and the rescan below makes them anew.
    QMap<QString, hidStructInfoAll> withoutStale = fresh;
    for (auto it = hidLinkMap.cbegin(); it != hidLinkMap.cend(); ++it) {
        if (it.value() && it.value()->getHidInterface() && it.value()->getHidInterface()->isDeviceLost())
            withoutStale.remove(it.key());
    }
    bool renewed = false;
    if (withoutStale.size() != fresh.size()) {
        writeBanner("Renew hid");
        while (handleHidRemoval(withoutStale))
            renewed = removed = true;
        changeCode = HidChangeRescan;
    }
    if (changeCode == HidChangeArrival) {
        writeBanner("Insert hid");
        handled = handleHidArrival(fresh);
    } else if (changeCode == HidChangeRemoval) {
        writeBanner("Remove hid");
        handled = removed = handleHidRemoval(fresh);
    } else if (changeCode == HidChangeRescan) {
        // A change that came during another: look both ways, for every device.
        handled = renewed;
        while (handleHidRemoval(fresh))
            handled = removed = true;
        while (handleHidArrival(fresh))
            handled = true;
    }
    if (handled) {
        reorderHidList();
        qCDebug(zeblinLog).noquote() << "-------------------- *** [Update hid list] End *** -------------------";
        if (removed)
            emit sigIntoOrRemoveHidOver();
    }
    hidListChanging = false;
    runPendingRescan();
}

void DDevicePage::runPendingRescan()
{
    if (!hidRescanPending || hidListChanging || hidSelecting)
        return;
    hidRescanPending = false;
    QTimer::singleShot(0, this, [this] { hidDeviceConnectChanging(HidChangeRescan, QString()); });
}

bool DDevicePage::handleHidArrival(const QMap<QString, hidStructInfoAll> &fresh)
{
    const QString key = firstKeyMissingFrom(fresh, onlineHidMap);
    if (key.isEmpty())
        return false;

    hidStructInfoAll record = fresh.value(key);
    if (record.is24G == 1) {
        record.isConnected = 0;
        dongleStatusMap.insert(key, 1);
    }
    onlineHidMap.insert(key, record);
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);

    const QString model = hidRecordText(record.modelName);
    DDeviceListItem *entry = hidItemMap.take(model);
    if (!entry)
        entry = createHidListEntry();
    hidItemMap.insert(key, entry);
    entry->setHidInfo(record);
    createHidLinks(record);

    if (onlineHidMap.contains(key) && record.is24G != 1 && (fresh.size() == 1 || !hasCurrentHid()))
        onHidItemMouseClicked(record);
    if (!hasCurrentHid())
        showNoCurrentHid();
    qCDebug(zeblinLog).noquote() << "-------------------- *** [Insert end] *** --------------------";
    return true;
}

bool DDevicePage::handleHidRemoval(const QMap<QString, hidStructInfoAll> &fresh)
{
    const QString key = firstKeyMissingFrom(onlineHidMap, fresh);
    if (key.isEmpty())
        return false;

    hidStructInfoAll record = onlineHidMap.value(key);
    hidRecordSetText(record.hidPath, record.modelName);
    record.isConnected = 0;
    record.is24G = 0;
    DDeviceListItem *entry = hidItemMap.take(key);
    const bool wasCurrent = (entry && entry == currentHidItem.data())
        || (hidLinkMap.value(key) && hidLinkMap.value(key) == currentLink.data());
    if (entry) {
        entry->setHidInfo(record);
        hidItemMap.insert(hidRecordText(record.modelName), entry);
    }
    onlineHidMap.remove(key);
    DDeviceKeyboardLink *link = hidLinkMap.take(key);

    if (wasCurrent) {
        leaveCurrentHidView();
        if (m_pCustomKeysPage)
            m_pCustomKeysPage->setInteractLightsHook(false);
        clearCurrentHid();
        tearDownLink(link);
        if (onlineHidMap.isEmpty() || !selectFallbackHid() || !hasCurrentHid())
            showNoCurrentHid();
    } else {
        tearDownLink(link);
    }
    qCDebug(zeblinLog).noquote() << "-------------------- *** [OutPut end] *** --------------------";
    return true;
}

// ---------------------------------------------------------------- selection

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    if (hidStuInfo.isConnected != 1) {
        showPageNotice(QObject::tr("The device is offline"));
        return;
    }
    // A running selection or on-board download keeps the current keyboard.
    if (hidSelecting || isDownloadRunning())
        return;
    hidSelecting = true;

    DDeviceListItem *entry = qobject_cast<DDeviceListItem *>(sender());
    if (!entry)
        entry = hidItemMap.value(recordKey(hidStuInfo));
    if (entry && entry == currentHidItem.data()) {
        showPageNotice(QObject::tr("The device has been turned on"));
        hidSelecting = false;
        return;
    }
    leaveCurrentHidView();
    clearCurrentHid();
    emit sigReturnHidLikeName(hidRecordLocalText(hidStuInfo.productName), hidRecordLocalText(hidStuInfo.likeName));
    markCurrentHidItem(entry);
    selectHidDevice(hidStuInfo);
}

void DDevicePage::selectHidDevice(hidStructInfoAll record)
{
    hidSelecting = true;
    const QString key = recordKey(record);
    if (firstHidSelect) {
        firstHidSelect = false;
        emit sigReturnHidLikeName(hidRecordLocalText(record.productName), hidRecordLocalText(record.likeName));
        markCurrentHidItem(hidItemMap.value(key));
    }
    setCurrentHid(hidLinkMap.value(key));

    buildKeyboardView(record);
    arrangeForDeviceType(DDataManager::getInstance()->getHidDeviceType());
    DDataManager *data = DDataManager::getInstance();
    data->setSideLightPresent(currentLink && !currentLink->getSideLightTypeSupport().lightTypeList.isEmpty());
    data->setCurrentHidName(hidRecordText(record.modelName));

    loadDeviceProfiles(record);
    startPcLighting();
    hidSelecting = false;
    runPendingRescan();
}

void DDevicePage::arrangeForDeviceType(int deviceType)
{
    const bool hallEffect = deviceType == 4;
    ui->frame_7->setMinimumWidth(hallEffect ? 295 : 200);
    ui->toolButton_TriggerSetting->setVisible(hallEffect);
    ui->toolButton_SeniorKey->setVisible(hallEffect);
    const bool battery = deviceType != 4 && deviceType != 5;
    ui->frame_6->setVisible(battery);
    ui->frame_8->setVisible(battery);
    ui->frame_Battery->setVisible(battery);
    DDataManager *data = DDataManager::getInstance();
    data->setHeavyPressSupported(hallEffect);
    data->setHeavyPressEnabled(true);
    if (m_pCustomKeysPage) {
        m_pCustomKeysPage->updatePressLevelSelector(hallEffect ? 0 : 999);
        m_pCustomKeysPage->showDefaultPage();
    }
    ui->frame_FillSpace->setMinimumWidth(hallEffect ? 60 : 20);
}

bool DDevicePage::selectFallbackHid()
{
    for (auto it = onlineHidMap.cbegin(); it != onlineHidMap.cend(); ++it) {
        if (it->is24G != 1 || dongleStatusMap.value(it.key(), 0) == 0) {
            onHidItemMouseClicked(*it);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- the device list

QVBoxLayout *DDevicePage::hidListLayout() const
{
    return ui->verticalLayout_17;
}

DDeviceListItem *DDevicePage::createHidListEntry()
{
    auto *entry = new DDeviceListItem(ui->scrollAreaWidgetContents_2);
    connect(entry, &DDeviceListItem::sigHidItemMouseClicked, this, &DDevicePage::onHidItemMouseClicked);
    insertHidListEntry(entry);
    return entry;
}

void DDevicePage::insertHidListEntry(DDeviceListItem *entry)
{
    QVBoxLayout *layout = hidListLayout();
    int index = layout->count();
    if (index > 0 && layout->itemAt(index - 1)->spacerItem())
        --index;
    layout->insertWidget(index, entry);
    entry->setVisible(entry->getOnlineState() != 0 || !DDataManager::getInstance()->getHidListAutoShow());
}

QList<DDeviceListItem *> DDevicePage::clearHidList()
{
    QVBoxLayout *layout = hidListLayout();
    QList<DDeviceListItem *> detached;
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        item = layout->takeAt(i);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            if (auto *entry = qobject_cast<DDeviceListItem *>(widget))
                detached.prepend(entry);
            else
                widget->deleteLater();
        }
        delete item;
    }
    return detached;
}

void DDevicePage::setHidListSpacing()
{
    hidListLayout()->setContentsMargins(12, 0, 0, 0);
    hidListLayout()->setSpacing(10);
}

void DDevicePage::fillHidList(const QList<hidStructInfoAll> &records)
{
    const QList<DDeviceListItem *> old = clearHidList();
    for (DDeviceListItem *entry : old)
        entry->deleteLater();
    setHidListSpacing();
    hidItemMap.clear();
    for (const hidStructInfoAll &record : records) {
        DDeviceListItem *entry = createHidListEntry();
        entry->setHidInfo(record);
        const QString key = record.hidPath[0] ? recordKey(record) : hidRecordText(record.modelName);
        hidItemMap.insert(key, entry);
    }
}

// Current entry first, then the other connected keyboards, then receivers (only with
// withReceiversOffline: also receivers whose keyboard is absent), then the rest.
QList<DDeviceListItem *> DDevicePage::hidListOrder(bool offlineReceiversWithReceivers) const
{
    QList<DDeviceListItem *> groupA;
    QList<DDeviceListItem *> groupB;
    QList<DDeviceListItem *> groupC;
    DDeviceListItem *current = currentHidItem.data();
    const QString currentPath = current ? hidRecordText(current->getHidInfo().hidPath) : QString();
    if (current)
        groupA.append(current);
    for (DDeviceListItem *entry : hidItemMap) {
        if (!entry)
            continue;
        const hidStructInfoAll info = entry->getHidInfo();
        const bool receiver = info.is24G == 1;
        if (entry->getOnlineState() == 1) {
            if (current && hidRecordText(info.hidPath).compare(currentPath, Qt::CaseInsensitive) == 0)
                continue;
            (receiver ? groupB : groupA).append(entry);
        } else {
            ((receiver && offlineReceiversWithReceivers) ? groupB : groupC).append(entry);
        }
    }
    return groupA + groupB + groupC;
}

void DDevicePage::reorderHidList()
{
    const QList<DDeviceListItem *> order = hidListOrder(false);
    const QList<DDeviceListItem *> wasListed = clearHidList();
    setHidListSpacing();
    for (DDeviceListItem *entry : order) {
        entry->setParent(ui->scrollAreaWidgetContents_2);
        insertHidListEntry(entry);
    }
    for (DDeviceListItem *entry : wasListed) {
        if (!order.contains(entry))
            entry->deleteLater();
    }
}

void DDevicePage::onUpdateDeviceListShow()
{
    const QList<DDeviceListItem *> order = hidListOrder(true);
    const QString currentPath = currentHidItem ? hidRecordText(currentHidItem->getHidInfo().hidPath) : QString();
    const bool hadCurrent = !currentHidItem.isNull();
    QList<hidStructInfoAll> records;
    for (DDeviceListItem *entry : order)
        records.append(entry->getHidInfo());
    const QList<DDeviceListItem *> old = clearHidList();
    setHidListSpacing();

    hidItemMap.clear();
    onlineHidMap.clear();
    for (const hidStructInfoAll &record : records) {
        DDeviceListItem *entry = createHidListEntry();
        entry->setHidInfo(record);
        if (record.isConnected == 1 || record.is24G == 1) {
            hidItemMap.insert(recordKey(record), entry);
            onlineHidMap.insert(recordKey(record), record);
        } else {
            hidItemMap.insert(hidRecordText(record.modelName), entry);
        }
    }
    for (DDeviceListItem *entry : old)
        entry->deleteLater();

    markCurrentHidItem(hadCurrent ? hidItemMap.value(currentPath) : nullptr);
    qCDebug(zeblinLog).noquote() << "-------------------- *** [ 2.4G loading hid list over ] *** -------------------";
}

// ---------------------------------------------------------------- status slots

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    dongleStatusMap.insert(strCurrentHidPath, is24GValid);
    DDeviceListItem *entry = hidItemMap.value(strCurrentHidPath);
    if (entry) {
        hidStructInfoAll record = onlineHidMap.value(strCurrentHidPath, entry->getHidInfo());
        if (is24GValid != 1) {
            record.isConnected = 1;
            entry->setHidInfo(record);
            if (!hasCurrentHid() && dongleStatusMap.value(strCurrentHidPath) == 0) {
                onHidItemMouseClicked(record);
                if (currentLink)
                    currentLink->inquireLightInfo();
                ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            }
        } else {
            record.isConnected = 0;
            entry->setHidInfo(record);
            if (entry == currentHidItem.data()) {
                leaveCurrentHidView();
                // The receiver stays attached and its link open, but nobody writes to it
                // as the current keyboard any more.
                clearCurrentHid();
                if (onlineHidMap.isEmpty() || !selectFallbackHid() || !hasCurrentHid())
                    showNoCurrentHid();
            }
        }
    }
    onUpdateDeviceListShow();
}

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    if (KeyboardMode == 1 && is24GValid == 1)
        return;
    if (strCurrentSN != currentSN)
        return;
    BatteryItem *battery = ui->label_ElectricityNum;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        battery->setShowPercent(false);
        if (ChargingStatus == 1) {
            if (m_pBatteryTimer && !m_pBatteryTimer->isActive()) {
                batteryAnimationStep = 0;
                m_pBatteryTimer->start();
            }
        } else {
            if (m_pBatteryTimer && m_pBatteryTimer->isActive())
                m_pBatteryTimer->stop();
            battery->setShowPercent(true);
            battery->setLevel(100);
        }
    } else {
        ui->label_Charging->hide();
        battery->setShowPercent(true);
        if (m_pBatteryTimer && m_pBatteryTimer->isActive())
            m_pBatteryTimer->stop();
        battery->setLevel(Electricity);
    }
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setLevel(batteryAnimationStep);
    ++batteryAnimationStep;
    if (batteryAnimationStep >= 100)
        batteryAnimationStep = 0;
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    sleepAcknowledged = true;
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath) Q_UNUSED(strHidName)
}
