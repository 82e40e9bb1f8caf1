// The page's side of the device registry: what the registry finds is shown here (the device
// list, the current keyboard and its views); selection and the status display.
//
// Everything runs on the GUI thread. Selection waits with the event loop running, so device
// changes, list clicks and the links' reports are handled inside it; the registry keeps a
// device change that arrives meanwhile as a pending rescan.

#include "DDevicePage.h"
#include "device/CurrentKeyboard.h"
#include "ui_DDevicePage.h"

#include "BatteryItem.h"
#include "DDataManager.h"
#include "app/hooks/GlobalHooks.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "deviceList/DDeviceListItem.h"
#include "device/DeviceRegistry.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keySelectFrame.h"
#include "lightDeal/DLightsConfigPage.h"
#include "lightDeal/LightingController.h"
#include "trigger/HallEffectController.h"
#include "platform/HidrawAccess.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QLayoutItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString recordKey(const hidStructInfoAll &record)
{
    return DeviceRegistry::keyOf(record);
}

} // namespace

// ---------------------------------------------------------------- read access

void DDevicePage::hidDeviceConnectChanging(int changeCode, QString path)
{
    Q_UNUSED(path)
    m_pRegistry->deviceChanged(changeCode);
}

QMap<QString, DDeviceKeyboardLink *> DDevicePage::getHidLinkMap() const
{
    return m_pRegistry->links();
}

QMap<QString, hidStructInfoAll> DDevicePage::getOnlineHidMap() const
{
    return m_pRegistry->onlineDevices();
}

QMap<QString, int> DDevicePage::getDongleStatusMap() const
{
    return m_pRegistry->dongleStatus();
}

int DDevicePage::getHidLinkCount() const
{
    return m_pRegistry->linkCount();
}

bool DDevicePage::isHidRescanPending() const
{
    return m_pRegistry->isRescanPending();
}

DDeviceListItem *DDevicePage::getCurrentHidItem() const
{
    return currentHidItem.data();
}

DDeviceKeyboardLink *DDevicePage::getCurrentHidLink() const
{
    return currentLink();
}

MainHidInterFace *DDevicePage::getCurrentHidInterface() const
{
    return currentHidInterface();
}

DDeviceKeyboardLink *DDevicePage::currentLink() const
{
    return m_pKeyboard->link();
}

MainHidInterFace *DDevicePage::currentHidInterface() const
{
    return m_pKeyboard->hidInterface();
}

// ---------------------------------------------------------------- the current keyboard

void DDevicePage::setCurrentHid(DDeviceKeyboardLink *link)
{
    if (link != currentLink())
        forgetConnectionState();
    m_pHallEffect->setCurrentLink(link);
    m_pKeyboard->select(link);
}

void DDevicePage::clearCurrentHid()
{
    currentHidItem = nullptr;
    setCurrentHid(nullptr);
}

bool DDevicePage::hasCurrentHid() const
{
    return currentHidItem && currentLink();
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
    m_pLighting->stopPcLightingIfRunning();
}

// ---------------------------------------------------------------- what the registry tells

void DDevicePage::followDeviceRegistry()
{
    m_pRegistry = new DeviceRegistry(this);
    connect(m_pRegistry, &DeviceRegistry::listed, this, &DDevicePage::onDevicesListed);
    connect(m_pRegistry, &DeviceRegistry::enumerated, this, &DDevicePage::onDevicesEnumerated);
    connect(m_pRegistry, &DeviceRegistry::linkAdded, this, &DDevicePage::onLinkAdded);
    connect(m_pRegistry, &DeviceRegistry::linkRemoving, this, &DDevicePage::onLinkRemoving);
    connect(m_pRegistry, &DeviceRegistry::deviceArriving, this, &DDevicePage::onDeviceArriving);
    connect(m_pRegistry, &DeviceRegistry::deviceArrived, this, &DDevicePage::onDeviceArrived);
    connect(m_pRegistry, &DeviceRegistry::deviceLeft, this, &DDevicePage::onDeviceLeft);
    connect(m_pRegistry, &DeviceRegistry::changeHandled, this, &DDevicePage::onDeviceChangeHandled);
    m_pRegistry->startFirstEnumeration();
}

template <typename... Args>
void DDevicePage::connectFromCurrentLink(DDeviceKeyboardLink *link, void (DDeviceKeyboardLink::*signal)(Args...),
                                         void (DDevicePage::*slot)(Args...))
{
    // Acknowledgements and keyboard-side changes act on the current keyboard only.
    connect(link, signal, this, [this, link, slot](Args... args) {
        if (link == currentLink())
            (this->*slot)(args...);
    });
}

void DDevicePage::onLinkAdded(DDeviceKeyboardLink *link)
{
    m_pHallEffect->addLink(link);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, &DDevicePage::onCustomEventChangProfile);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, &DDevicePage::onQN9080Recv0x0bCmd);
    // The battery display also filters by serial number; receivers report their keyboard's
    // presence whether current or not.
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity,
                           &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    m_pLighting->addLink(link);
    connectFromCurrentLink(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, &DDevicePage::onTheKeyboardModeChanged);
}

void DDevicePage::onLinkRemoving(DDeviceKeyboardLink *link)
{
    if (link == currentLink())
        setCurrentHid(nullptr);
    disconnect(link, nullptr, this, nullptr);
}

void DDevicePage::releaseHidLinks()
{
    setCurrentHid(nullptr);
    m_pRegistry->releaseLinks();
}

void DDevicePage::onDevicesListed(QList<hidStructInfoAll> listOrder)
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    fillHidList(listOrder);
}

void DDevicePage::onDevicesEnumerated(QList<hidStructInfoAll> listOrder, bool anyPresent)
{
    if (anyPresent) {
        const hidStructInfoAll first = m_pRegistry->onlineDevices().value(recordKey(listOrder.first()), listOrder.first());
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
}

void DDevicePage::onDeviceArriving(QString key, hidStructInfoAll record)
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
    const QString model = hidRecordText(record.modelName);
    DDeviceListItem *entry = hidItemMap.take(model);
    if (!entry)
        entry = createHidListEntry();
    hidItemMap.insert(key, entry);
    entry->setHidInfo(record);
}

void DDevicePage::onDeviceArrived(QString key, hidStructInfoAll record, bool onlyDevice)
{
    if (m_pRegistry->isOnline(key) && record.is24G != 1 && (onlyDevice || !hasCurrentHid()))
        onHidItemMouseClicked(record);
    if (!hasCurrentHid())
        showNoCurrentHid();
}

void DDevicePage::onDeviceLeft(QString key, hidStructInfoAll record, DDeviceKeyboardLink *link)
{
    DDeviceListItem *entry = hidItemMap.take(key);
    const bool wasCurrent = (entry && entry == currentHidItem.data()) || (link && link == currentLink());
    if (entry) {
        entry->setHidInfo(record);
        hidItemMap.insert(hidRecordText(record.modelName), entry);
    }

    if (wasCurrent) {
        leaveCurrentHidView();
        GlobalHooks::instance()->setInteractLights(false);
        clearCurrentHid();
        m_pRegistry->tearDownLink(link);
        if (m_pRegistry->onlineDevices().isEmpty() || !selectFallbackHid() || !hasCurrentHid())
            showNoCurrentHid();
    } else {
        m_pRegistry->tearDownLink(link);
    }
}

void DDevicePage::onDeviceChangeHandled(bool removed)
{
    reorderHidList();
    if (removed)
        emit sigIntoOrRemoveHidOver();
}

// ---------------------------------------------------------------- selection

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    if (hidStuInfo.isConnected != 1) {
        showPageNotice(QObject::tr("The device is offline"));
        return;
    }
    // A running selection or on-board download keeps the current keyboard.
    if (m_pRegistry->isSelecting() || isDownloadRunning())
        return;
    m_pRegistry->setSelecting(true);

    DDeviceListItem *entry = qobject_cast<DDeviceListItem *>(sender());
    if (!entry)
        entry = hidItemMap.value(recordKey(hidStuInfo));
    if (entry && entry == currentHidItem.data()) {
        showPageNotice(QObject::tr("The device has been turned on"));
        m_pRegistry->setSelecting(false);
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
    m_pRegistry->setSelecting(true);
    const QString key = recordKey(record);
    if (firstHidSelect) {
        firstHidSelect = false;
        emit sigReturnHidLikeName(hidRecordLocalText(record.productName), hidRecordLocalText(record.likeName));
        markCurrentHidItem(hidItemMap.value(key));
    }
    setCurrentHid(m_pRegistry->link(key));

    buildKeyboardView(record);
    // The keyboard's layout tells its device type and the shape of its Enter key.
    const keySelectFrame *layout = m_pHidDeviceJoinFrame ? m_pHidDeviceJoinFrame->getKeySelectFrame() : nullptr;
    m_pKeyboard->setSpecialEnterKey(layout && layout->getLayoutInfo().specialEnterKey);
    arrangeForDeviceType(layout ? layout->getLayoutInfo().hidDeviceType : 1);

    loadDeviceProfiles(record);
    m_pLighting->startPcLighting(currentDevice.layoutNumber);
    m_pRegistry->setSelecting(false);
    m_pRegistry->runPendingRescan();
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
    m_pKeyboard->setDeviceType(deviceType);
    m_pKeyboard->setHeavyPressEnabled(true);
    if (m_pCustomKeysPage) {
        m_pCustomKeysPage->updatePressLevelSelector(hallEffect ? 0 : 999);
        m_pCustomKeysPage->showDefaultPage();
    }
    givePageButtonsTabStop();
    ui->frame_FillSpace->setMinimumWidth(hallEffect ? 60 : 20);
}

bool DDevicePage::selectFallbackHid()
{
    const QMap<QString, hidStructInfoAll> online = m_pRegistry->onlineDevices();
    const QMap<QString, int> dongleStatus = m_pRegistry->dongleStatus();
    for (auto it = online.cbegin(); it != online.cend(); ++it) {
        if (it->is24G != 1 || dongleStatus.value(it.key(), 0) == 0) {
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
    QMap<QString, hidStructInfoAll> online;
    for (const hidStructInfoAll &record : records) {
        DDeviceListItem *entry = createHidListEntry();
        entry->setHidInfo(record);
        if (record.isConnected == 1 || record.is24G == 1) {
            hidItemMap.insert(recordKey(record), entry);
            online.insert(recordKey(record), record);
        } else {
            hidItemMap.insert(hidRecordText(record.modelName), entry);
        }
    }
    m_pRegistry->setOnlineDevices(online);
    for (DDeviceListItem *entry : old)
        entry->deleteLater();

    markCurrentHidItem(hadCurrent ? hidItemMap.value(currentPath) : nullptr);
    qCDebug(zeblinLog).noquote() << "-------------------- *** [ 2.4G loading hid list over ] *** -------------------";
}

// ---------------------------------------------------------------- status slots

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName)
    // The receiver's link has taken the value already: the registry reads it from there.
    DDeviceListItem *entry = hidItemMap.value(strCurrentHidPath);
    if (entry) {
        hidStructInfoAll record = m_pRegistry->onlineDevices().value(strCurrentHidPath, entry->getHidInfo());
        if (is24GValid != 1) {
            record.isConnected = 1;
            entry->setHidInfo(record);
            if (!hasCurrentHid() && m_pRegistry->dongleStatus().value(strCurrentHidPath) == 0) {
                onHidItemMouseClicked(record);
                m_pKeyboard->queryLightSettings();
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
                if (m_pRegistry->onlineDevices().isEmpty() || !selectFallbackHid() || !hasCurrentHid())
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
    battery->show();
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setLevel(batteryAnimationStep);
    ++batteryAnimationStep;
    if (batteryAnimationStep >= 100)
        batteryAnimationStep = 0;
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath) Q_UNUSED(strHidName)
}
