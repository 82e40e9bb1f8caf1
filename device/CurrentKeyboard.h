#pragma once
// The keyboard the device page shows, in one place: its link and I/O interface, its
// record and catalogue entry, the profile file its pages read and write, what it reported
// about its lights and Hall-effect keys, and the one way a page writes to it.
//
// Widget-free, on the GUI thread. The device page selects the keyboard and hands over the
// profile; every tab is given this object, reads the keyboard's state from it alone and
// follows its signals. It enters itself as the program's CurrentProfile when it is built,
// so the core (app/) reads the profile from it too.

#include "DeviceLinkTypes.h"
#include "KeyboardAwayWatch.h"
#include "WriteTicket.h"
#include "hidStructInfoAll.h"
#include "app/CurrentProfile.h"
#include "app/keys/KeyTables.h"
#include "device/reports/Report.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

class DDeviceKeyboardLink;
class MainHidInterFace;
struct ModelEntry;

class CurrentKeyboard : public QObject, public CurrentProfile
{
    Q_OBJECT
public:
    // send() without a keyboard: nothing was queued, nothing written to the debug output.
    enum { NoKeyboard = -2 };

    explicit CurrentKeyboard(QObject *parent = nullptr);
    ~CurrentKeyboard() override;

    // The keyboard of this link becomes current (null: none). The profile stays until
    // setProfile hands over the next one.
    void select(DDeviceKeyboardLink *link);
    // A keyboard reached through its I/O interface alone, without a link.
    void select(MainHidInterFace *io, const hidStructInfoAll &record);
    void clear() { select(nullptr); }

    bool isPresent() const;
    DDeviceKeyboardLink *link() const;
    MainHidInterFace *hidInterface() const;
    hidStructInfoAll record() const;
    QString modelName() const;
    // The keyboard is reached through its 2.4 GHz receiver (false: over USB, or none).
    bool isThroughReceiver() const { return isPresent() && record().is24G == 1; }
    // The model's catalogue entry; null without a keyboard or for a model the catalogue
    // does not know.
    const ModelEntry *model() const;
    bool isHallEffect() const;
    bool offersProhibitSleep() const;
    bool reportsKeyboardMode() const;

    // The device type its layout gives (1 until the device page hands it over after the
    // keyboard picture is built; 4 a Hall-effect board, 5 one without sleep settings).
    static constexpr int HallEffectDeviceType = 4;
    int deviceType() const { return m_deviceType; }
    // changed() when the type differs.
    void setDeviceType(int type);
    // Its layout draws the Enter key with a notch (false until the device page hands it
    // over with the device type).
    bool hasSpecialEnterKey() const { return m_specialEnterKey; }
    void setSpecialEnterKey(bool special) { m_specialEnterKey = special; }
    // A Hall-effect board has a heavy press level besides the light one.
    bool isHeavyPressSupported() const { return m_deviceType == HallEffectDeviceType; }
    // The heavy-press functions count on the layer the keyboard settings show (on after
    // every selection).
    bool isHeavyPressEnabled() const { return m_heavyPressEnabled; }
    void setHeavyPressEnabled(bool on) { m_heavyPressEnabled = on; }
    // The keyboard's prohibit-sleep setting, as it reported it or was last set (0 without
    // a link).
    int prohibitSleepStatus() const;

    // The key tables of the keyboard's model (those of no model without a keyboard): read
    // when a keyboard becomes current, or on first need, and handed on as the program's
    // current tables (KeyTables::setCurrent) whenever they change with the model.
    KeyTables keyTables() const;

    // What the keyboard reported: its link's records, the one place they are kept. A
    // keyboard without a link (a test's, a benchmark's) offers what setLightSupport gave;
    // nothing before.
    LightTypeSupport keyLightSupport() const;
    LightTypeSupport sideLightSupport() const;
    // What a keyboard reached without a link offers; lightSupportChanged. A keyboard with a
    // link tells its own, and this changes nothing.
    void setLightSupport(const LightTypeSupport &keys, const LightTypeSupport &side);
    // The keyboard reported side-light modes (it has side lights).
    bool hasSideLights() const { return !sideLightSupport().lightTypeList.isEmpty(); }
    // Its travel range (trigger level count), debounce and report rate as it told them or
    // they were last set (zeros without a link or before it answered).
    HallEffectValues hallEffectValues() const;
    // Asks the keyboard for its travel range again through its link: false without one.
    bool queryTravelRange() const;
    // Asks it for the Hall-effect settings of one key (the link asks again for an answer
    // cut on the line). Nothing without a link.
    void queryKeyConfig(int row, int column) const;
    // The keys it last reported calibrated: by column, a bit per row (empty without a link).
    QMap<int, int> calibratedKeys() const;

    // Its sleep settings and light settings, through its link (where what it answers is kept).
    // Asks for its sleep times and prohibit-sleep setting; the times go into the settings
    // profile current now once they come. False without a link.
    bool querySleepTimes() const;
    // Asks for its key and side light settings and its FN-key map. False without a link.
    bool queryLightSettings() const;
    // Sends it the sleep times (SettingsReports::sleepTimes; the link sends them again when
    // the answer comes cut short); it tells that it took them by sleepTimesTaken. False
    // without a link.
    bool sendSleepTimes(int lightSeconds, int keyboardSeconds, int prohibit) const;
    // The prohibit-sleep setting it took (prohibitSleepStatus). Nothing without a link.
    void setProhibitSleepStatus(int status) const;

    // ---- what the keyboard told of itself, and one keyboard held past a selection ----
    // The serial number its link read (empty without a link or before it was read), and
    // whether it is one the link wrote into the keyboard because it had none.
    QString serialNumber() const;
    bool wroteNewSerial() const;
    // The keys it reported as switching to the FN layer (empty without a link).
    QList<FnKeyPosition> fnKeyPositions() const;
    // Writes the light settings it reported at its start into the settings profile, once
    // per keyboard (its link remembers). Nothing without a link.
    void saveReportedLightsOnce() const;
    // The keyboard current when hold() was called: it stays that keyboard when another one
    // becomes current, and is gone once its link is deleted. None, or a keyboard reached
    // without a link, is held as gone.
    class Held
    {
    public:
        bool isGone() const { return m_link.isNull(); }

    private:
        friend class CurrentKeyboard;
        QPointer<DDeviceKeyboardLink> m_link;
    };
    Held hold() const;
    // The held keyboard is the current one (a gone one is when no keyboard with a link is).
    bool isCurrent(const Held &keyboard) const;
    // This link's keyboard is the current one (null: when none with a link is).
    bool isCurrent(const DDeviceKeyboardLink *link) const;
    // It has answered its start-up exchange (false when gone).
    static bool isReady(const Held &keyboard);
    // A debounce or report rate the keyboard took, kept as its own: its hallEffectValues
    // tell it from now on, whichever keyboard is current. Nothing when it is gone.
    static void keepAntiShake(const Held &keyboard, int value);
    static void keepReportRate(const Held &keyboard, int value);

    // The profile file and the profile in it that the pages use. Handed on to the link; an
    // empty path means no profile. The keyboard's settings (below) are this profile's, or
    // those of settingsPath's profile settingsIndex when given.
    void setProfile(const QByteArray &path, int index);
    void setProfile(const QByteArray &path, int index, const QByteArray &settingsPath, int settingsIndex);
    bool hasProfile() const { return !m_profilePath.isEmpty(); }
    QByteArray profilePath() const override { return m_profilePath; }
    // The path as the store's calls take it (never null).
    const char *profilePathData() const { return m_profilePath.constData(); }
    int profileIndex() const override { return m_profileIndex; }
    QByteArray profileIndexText() const { return QByteArray::number(m_profileIndex); }
    // The profile of what the keyboard keeps for all its key layers and tells again at its
    // next start: its light modes and custom lights, its sleep times and Win lock. The device
    // page names the Default layer's current profile here whichever layer it shows: the
    // keyboard has one light setting, not one per layer, so the FN layer's profiles hold keys
    // only. Empty without a profile.
    bool hasSettingsProfile() const { return !m_settingsPath.isEmpty(); }
    QByteArray settingsPath() const { return m_settingsPath; }
    const char *settingsPathData() const { return m_settingsPath.constData(); }
    int settingsIndex() const { return m_settingsIndex; }
    QByteArray settingsIndexText() const { return QByteArray::number(m_settingsIndex); }
    // The keyboard's profiles are not open yet (the page waits for its first answers): the
    // profile handed over before, another keyboard's, is dropped (profileChanged), and until
    // setProfile hands over this keyboard's the pages refuse what they would write with the
    // not-ready notice.
    void awaitProfile();
    bool isProfileAwaited() const { return m_profileAwaited && isPresent(); }
    // The heavy-press layer file of the profile folder (empty: none).
    void setHeavyPressPath(const QByteArray &path) { m_heavyPressPath = path; }
    QByteArray heavyPressPath() const override { return m_heavyPressPath; }

    // Queues a report on one of the keyboard's queues (the command queue unless told):
    // its queue result; a refused report (negative result) writes failureLine to the debug
    // output. NoKeyboard without one.
    int send(const Report &report, const char *failureLine, ReportQueue queue = ReportQueue::Command) const;
    int send(const unsigned char *report, const char *failureLine, ReportQueue queue = ReportQueue::Command) const;
    // Queues a report on the command queue as send() does, and tells what became of it by
    // the ticket it gives: reportWritten(ticket, true) once the I/O thread wrote it;
    // reportWritten(ticket, false) when the write was refused, or when the keyboard went
    // away before it was written. A report told as not written is never written: when
    // another keyboard or none becomes current, or its receiver reports it out of reach,
    // what still waits in its queue is taken out of it and told at once. A report the I/O
    // thread is writing by then is told by its write when another keyboard (or none) was
    // made current, and as not written when the receiver lost the keyboard (the receiver
    // takes it, the keyboard never gets it). One whose I/O interface was deleted is told
    // by a write that was over by then, else as not written. Each ticket is told once,
    // never from within this call. 0 when nothing was queued (without a keyboard, or
    // refused: then failureLine is written); nothing is told then.
    using WriteTicket = WriteTicketOf<CurrentKeyboard>;
    WriteTicket sendReported(const Report &report, const char *failureLine);
    // Lets the keyboard's light queue take stream packets, or drops what waits there and
    // refuses new ones. Nothing without a keyboard.
    void setLightSendingEnabled(bool on) const;
    // The current keyboard is out of reach: wentAway told so, or its I/O was closed (true
    // without a keyboard). For a waiter that looks between the signals, as the on-board
    // download does before each packet.
    bool isAway() const;

signals:
    // Another keyboard (or none) became current.
    void changed();
    // setProfile handed over a profile.
    void profileChanged();
    // The current keyboard reported which light modes its keys or side lights offer
    // (also after it became current: a keyboard answers its start-up exchange late).
    void lightSupportChanged();
    // The current keyboard told its travel range, report rate or debounce (also after it
    // became current).
    void hallEffectValuesChanged();
    // The current keyboard took the sleep times it was sent (sendSleepTimes).
    void sleepTimesTaken();
    // What became of a report queued with sendReported.
    void reportWritten(CurrentKeyboard::WriteTicket ticket, bool written);
    // The current keyboard went out of reach (KeyboardAwayWatch): its device left, its
    // receiver reported it away, or its link was deleted. Told while it is still current,
    // before what it was sent and not told yet is told; whoever waits for the keyboard
    // listens here.
    void wentAway();
    // The current keyboard's answers to an on-board download, from its link: the
    // acknowledgement of a macro packet (the slot and packet number it names), its reply to a
    // macro packet, and the download status of its status report.
    void downloadMacroAcknowledged(int slot, int packet);
    void downloadReplied();
    void downloadStatusReported(int status);

private:
    // The I/O interface's tickets, which sendReported's stand for.
    using IoTicket = WriteTicketOf<MainHidInterFace>;
    void follow(DDeviceKeyboardLink *link);
    void onWentAway(DDeviceKeyboardLink::Away cause);
    void handOverProfile(const QByteArray &path, int index, const QByteArray &settingsPath, int settingsIndex,
                         bool awaited);
    // What the device page hands over for each keyboard, back to its start.
    void forgetKeyboardState();
    // Takes the tables of the current model and hands them on.
    void followModelKeyTables();
    // The reports sendReported queued on one I/O interface whose write is still to be told.
    struct PendingWrites
    {
        QPointer<MainHidInterFace> io;
        QMetaObject::Connection written;
        QMetaObject::Connection gone;
        QHash<IoTicket, WriteTicket> unwritten; // the interface's ticket to ours
    };
    // Follows the write results of the keyboard's I/O interface (null: none).
    void followWrites(MainHidInterFace *io);
    void onCommandWritten(quint64 source, IoTicket ioTicket, bool written);
    // The current interface stops being current: its reports still queued are taken out of
    // the queue, to be told as not written (returned); those being written are told by
    // their write.
    QList<WriteTicket> leaveWrites();
    // The current keyboard is out of reach: its reports still queued are taken out of the
    // queue, and every report not told yet is told as not written.
    void failUnwritten();
    // The interface of source was deleted: once the results it gave before are told, the
    // rest are told as not written.
    void interfaceGone(quint64 source);
    // Tells these as not written, in the order they were queued.
    void tellNotWritten(QList<WriteTicket> tickets);
    // Forgets a source that is not current and has nothing left to tell.
    void dropIfSettled(quint64 source);

    QPointer<DDeviceKeyboardLink> m_link;
    QPointer<MainHidInterFace> m_io;
    hidStructInfoAll m_record {};
    QByteArray m_profilePath;
    int m_profileIndex = 1;
    QByteArray m_settingsPath;
    int m_settingsIndex = 1;
    bool m_profileAwaited = false;
    QByteArray m_heavyPressPath;
    int m_deviceType = 1;
    bool m_heavyPressEnabled = true;
    bool m_specialEnterKey = false;
    LightTypeSupport m_unlinkedKeySupport;
    LightTypeSupport m_unlinkedSideSupport;
    // The current link's signals this one passes on (follow).
    QList<QMetaObject::Connection> m_linkRelays;
    KeyboardAwayWatch m_away;
    // sendReported's reports not told yet, by the interface they were queued on (its
    // source number: an interface followed again is a new source); the current
    // interface's is m_currentSource (0: none).
    std::map<quint64, PendingWrites> m_pending;
    quint64 m_currentSource = 0;
    quint64 m_lastSource = 0;
    WriteTicket m_lastTicket;
    mutable KeyTables m_keyTables;
};

Q_DECLARE_METATYPE(CurrentKeyboard::WriteTicket)
