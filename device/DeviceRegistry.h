#pragma once
// The keyboards that are there: enumeration at start and on hot-plug, one link per present
// device keyed by its path, the receivers' keyboard status (as their links follow it), and
// the rescan of a change that came while another one ran. Widget-free; the device page
// shows what it tells.
//
// Everything runs on the GUI thread. Link creation waits with the event loop running, so
// device changes, list clicks and the links' reports are handled inside it; a device change
// that arrives while another change, the first enumeration or a selection runs is kept as a
// pending rescan that runs as soon as the running one has finished.
//
// What it tells, in this order:
//   first enumeration: listed (what the list shows), then for each present device its link
//     (linkAdded), then enumerated;
//   an arrival: deviceArriving, its link (linkAdded), then deviceArrived;
//   a removal: its link told first (DDeviceKeyboardLink::tellDeviceLeft), then deviceLeft,
//     with the link taken out of the map (the receiver tears it down with tearDownLink
//     when it suits it);
//   after a change that did something: changeHandled.
// Every link that goes is announced by linkRemoving before it is closed.

#include "hidStructInfoAll.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DDeviceKeyboardLink;

class DeviceRegistry : public QObject
{
    Q_OBJECT
public:
    // Change codes of deviceChanged: a change that looks for arrivals and removals alike (a
    // change that came while another one ran), an arrival, a removal.
    enum Change { Rescan = 0, Arrival = 11, Removal = 12 };
    // How long a new link may take to become ready before enumeration goes on.
    static constexpr int LinkReadyWaitMs = 1300;
    // A present device whose handle did not open (it went and came back between the scan
    // and the open) is renewed like a lost one, at most this often in a row, the first
    // time OpenRetryMs after the failed open.
    static constexpr int OpenRetries = 4;
    static constexpr int OpenRetryMs = 300;

    explicit DeviceRegistry(QObject *parent = nullptr);
    ~DeviceRegistry() override;

    // Runs the first enumeration as soon as the event loop runs (the window is shown by then).
    void startFirstEnumeration();
    // A supported device arrived or left (Change); the registry enumerates afresh.
    void deviceChanged(int change);

    // A selection runs (it waits with the event loop running): device changes wait for it.
    void setSelecting(bool selecting) { m_selecting = selecting; }
    bool isSelecting() const { return m_selecting; }
    // Runs a rescan kept for later, once no change and no selection runs.
    void runPendingRescan();

    // Devices by path key (hidRecordText of hidPath). The device list may rebuild it.
    const QMap<QString, hidStructInfoAll> &onlineDevices() const { return m_online; }
    bool isOnline(const QString &key) const { return m_online.contains(key); }
    void setOnlineDevices(const QMap<QString, hidStructInfoAll> &devices) { m_online = devices; }
    const QMap<QString, DDeviceKeyboardLink *> &links() const { return m_links; }
    DDeviceKeyboardLink *link(const QString &key) const { return m_links.value(key); }
    // Every present receiver's keyboard status by path key: 0 its keyboard is there, 1 it is
    // not (or no whole status answer said yet). The receiver's link keeps it; no copy is kept
    // here, so it is always what the link last read whole.
    QMap<QString, int> dongleStatus() const;
    // A device is there that has not answered yet: its link is still opening, or its
    // receiver has not told whether its keyboard is there.
    bool isKeyboardStillAnswering() const;
    int linkCount() const { return m_linkCount; }
    bool isRescanPending() const { return m_rescanPending; }

    // Closes a link (announced by linkRemoving) and deletes it later.
    void tearDownLink(DDeviceKeyboardLink *link);
    // Closes and deletes every link now (announced one by one by linkRemoving).
    void releaseLinks();

    static QString keyOf(const hidStructInfoAll &record) { return hidRecordText(record.hidPath); }

signals:
    // The first enumeration found these records, in list order: connected keyboards, then
    // receivers, then one offline record per supported model that is not there.
    void listed(QList<hidStructInfoAll> listOrder);
    // The first enumeration made its links; anyPresent: some device is there.
    void enumerated(QList<hidStructInfoAll> listOrder, bool anyPresent);
    // A new link, not opened yet: connect to it now to hear it from the start.
    void linkAdded(DDeviceKeyboardLink *link);
    // A link is about to be closed: stop listening to it.
    void linkRemoving(DDeviceKeyboardLink *link);
    // A device arrived and is online; its link follows.
    void deviceArriving(QString key, hidStructInfoAll record);
    // Its link is made; onlyDevice: it is the only device there.
    void deviceArrived(QString key, hidStructInfoAll record, bool onlyDevice);
    // A device left: record is its offline form, link its link, out of the map and still
    // open (nullptr when it had none).
    void deviceLeft(QString key, hidStructInfoAll record, DDeviceKeyboardLink *link);
    // A change found something to do; removed: a device left.
    void changeHandled(bool removed);

private:
    void enumerate();
    void createLink(const hidStructInfoAll &record);
    bool handleArrival(const QMap<QString, hidStructInfoAll> &fresh);
    bool handleRemoval(const QMap<QString, hidStructInfoAll> &fresh);
    // The link's handle was refused, or did not open and may be tried again.
    bool isStale(const QString &key, const DDeviceKeyboardLink *link) const;

    QMap<QString, hidStructInfoAll> m_online;
    QMap<QString, DDeviceKeyboardLink *> m_links;
    // Failed opens in a row, by path key.
    QMap<QString, int> m_failedOpens;
    int m_linkCount = 0;
    bool m_changing = false;
    bool m_rescanPending = false;
    bool m_selecting = false;
};
