#pragma once
// Helpers of the registry tests: the main window with its device page, the registry's
// invariants, and the entries of the device list.

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DMainWidget.h"
#include "MainHidInterFace.h"
#include "ZeblinSdkHid.h"
#include "devicePage/BatteryItem.h"
#include "devicePage/DDevicePage.h"
#include "devicePage/deviceList/DDeviceListItem.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

namespace RegistryTest {

inline ZeblinEmu::EmulatorHub &hub()
{
    return ZeblinEmu::EmulatorHub::instance();
}

inline QString entryName(const DDeviceListItem *entry)
{
    const auto *label = entry->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    return label ? label->text() : QString();
}

// Deletes what was scheduled for deletion (entries, links), as the event loop would.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window, its device page and what the page told the window about the current
// keyboard.
struct Window
{
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;
    std::unique_ptr<QSignalSpy> titles;
    std::unique_ptr<QSignalSpy> enumerated;

    Window()
    {
        window = std::make_unique<DMainWidget>();
        page = window->devicePage();
        titles = std::make_unique<QSignalSpy>(page, &DDevicePage::sigReturnHidLikeName);
        enumerated = std::make_unique<QSignalSpy>(page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    }
    ~Window()
    {
        window.reset();
        flushDeletes();
    }

    bool waitEnumerated(int ms = 15000) { return !enumerated->isEmpty() || enumerated->wait(ms); }
    QString lastTitle() const
    {
        return titles->isEmpty() ? QString() : titles->last().at(1).toString();
    }
    QList<DDeviceListItem *> listedEntries() const
    {
        QList<DDeviceListItem *> out;
        QWidget *contents = page->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents_2"));
        QLayout *layout = contents->layout();
        for (int i = 0; i < layout->count(); ++i) {
            if (auto *entry = qobject_cast<DDeviceListItem *>(layout->itemAt(i)->widget()))
                out << entry;
        }
        return out;
    }
    QList<DDeviceListItem *> shownEntries() const
    {
        QList<DDeviceListItem *> out;
        for (DDeviceListItem *entry : listedEntries()) {
            if (!entry->isHidden())
                out << entry;
        }
        return out;
    }
    QString currentPath() const
    {
        DDeviceListItem *current = page->getCurrentHidItem();
        return current ? hidRecordText(current->getHidInfo().hidPath) : QString();
    }
    bool hasCurrent() const { return page->getCurrentHidLink() != nullptr; }
};

// Empty when the registry is consistent, else what is wrong.
inline QString invariantViolation(const Window &w)
{
    flushDeletes();
    const DDevicePage *page = w.page;
    const auto online = page->getOnlineHidMap();
    const auto items = page->getHidItemMap();
    const auto links = page->getHidLinkMap();
    if (page->isHidRescanPending())
        return QStringLiteral("a rescan is still pending");
    for (auto it = online.cbegin(); it != online.cend(); ++it) {
        if (!items.value(it.key()))
            return QStringLiteral("no entry for present %1").arg(it.key());
        if (!links.value(it.key()))
            return QStringLiteral("no link for present %1").arg(it.key());
        if (hidRecordText(items.value(it.key())->getHidInfo().hidPath) != it.key())
            return QStringLiteral("entry of %1 shows another path").arg(it.key());
    }
    for (const QString &key : links.keys()) {
        if (!online.contains(key))
            return QStringLiteral("link of absent %1").arg(key);
    }
    std::map<std::string, SupportedModelInfo> models;
    CZeblinHid_GetHidInfoStuMapList(&models);
    for (const auto &model : models) {
        const QString name = QString::fromStdString(model.first);
        bool present = false;
        for (const hidStructInfoAll &record : online)
            present = present || hidRecordText(record.modelName) == name;
        if (!present && !items.value(name))
            return QStringLiteral("no offline entry for %1").arg(name);
    }
    // Every filed entry is listed once; nothing else is listed.
    const QList<DDeviceListItem *> listed = w.listedEntries();
    if (listed.size() != items.size())
        return QStringLiteral("%1 entries listed, %2 filed").arg(listed.size()).arg(items.size());
    for (DDeviceListItem *entry : items) {
        if (!listed.contains(entry))
            return QStringLiteral("a filed entry is not listed");
        if (entry->isHidden() != (entry->getOnlineState() == 0))
            return QStringLiteral("entry %1 shown while offline or hidden while online").arg(entryName(entry));
        if (entry->isSelected() != (entry == page->getCurrentHidItem()))
            return QStringLiteral("entry %1 has the wrong selection mark").arg(entryName(entry));
    }
    // The current entry, link and I/O object belong to one present path, or all are none.
    DDeviceListItem *item = page->getCurrentHidItem();
    DDeviceKeyboardLink *link = page->getCurrentHidLink();
    MainHidInterFace *io = page->getCurrentHidInterface();
    if (!link) {
        if (item || io)
            return QStringLiteral("an entry or I/O object is current without a current link");
        if (w.lastTitle() != QLatin1String("RGB"))
            return QStringLiteral("no keyboard current but the title is %1").arg(w.lastTitle());
        return QString();
    }
    const QString key = links.key(link);
    if (key.isEmpty() || !online.contains(key))
        return QStringLiteral("the current link is not the link of a present path");
    if (items.value(key) != item)
        return QStringLiteral("the current entry is not the entry of the current link's path");
    if (io != link->getHidInterface())
        return QStringLiteral("the current I/O object is not the current link's");
    if (item->getOnlineState() != 1)
        return QStringLiteral("the current entry is offline");
    if (w.lastTitle() != hidRecordLocalText(online.value(key).likeName))
        return QStringLiteral("the title %1 does not name the current keyboard").arg(w.lastTitle());
    return QString();
}

} // namespace RegistryTest

#define REGISTRY_VERIFY_INVARIANTS(w)                                                      \
    do {                                                                                   \
        const QString why = RegistryTest::invariantViolation(w);                           \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                          \
    } while (false)
