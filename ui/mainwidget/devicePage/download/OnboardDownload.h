#pragma once
// The on-board download: writes the current profile of one keyboard (every key layer,
// the macros and advanced keys its keys are bound to) into the keyboard's memory.
//
// run() carries out the whole download on the GUI thread and returns when it is over;
// its waits process events, so the keyboard's acknowledgements (which the CurrentKeyboard
// passes on from its link) arrive while it runs. Per attempt: the key-layer
// packets (0x17) of the Default, FN and (on heavy-press boards) heavy-press layers, with
// a bound key's five macro packets (0x18, stop-and-wait, each acknowledged by a 0x19
// naming its slot and packet number) or its
// advanced-key packet (0x2A) sent just before the packet that carries the key; then the
// macro slots and advanced-key store indices no key used are cleared. An attempt succeeds
// only when the keyboard has everything: every macro packet acknowledged, the last one
// too, and every key-layer and advanced-key packet (which the keyboard does not answer)
// written, as reportWritten tells. A macro packet left unacknowledged, or a packet whose
// write the keyboard refused, is sent again up to three times, each after one wait for an
// acknowledgement; an attempt where that did not help is repeated once.
//
// Everything goes through the CurrentKeyboard run() was given, to the keyboard current
// when it starts, and only that keyboard's answers count. When that keyboard goes away
// (CurrentKeyboard::wentAway or isAway: its link closed or deleted, or its receiver reports
// it out of reach, even for a moment) or stops being the current one, the download ends at
// once as failed: what was written meanwhile never got to it.

#include "device/CurrentKeyboard.h"
#include "device/reports/KeyActionCode.h"
#include "device/reports/MacroPackets.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;

class OnboardDownload : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Succeeded,  // one of the two attempts had every packet acknowledged or written
        Failed,     // both attempts failed
        DeviceLost, // the keyboard went away or stopped being current; nothing more was sent
    };

    // Everything the download reads, fixed when it starts.
    struct Target
    {
        CurrentKeyboard *keyboard = nullptr; // its current keyboard is downloaded (null: none)
        QString profileFolder;               // holds appProfile_Default/FN/Magnetic.xml
        QList<int> keyUsages;                // the keyboard view's keys in layout order
        bool heavyPress = false;             // three layers and advanced keys
        QByteArray seniorKeyXmlPath;         // the advanced-key file (heavy press only)
    };

    static constexpr int AckWaitMs = 100;
    static constexpr int MacroResends = 3;
    // At the end of an attempt, how long the I/O thread may tell no write result while
    // packets still wait for theirs before the attempt is given up.
    static constexpr int WriteResultWaitMs = 1000;
    static constexpr int PauseMs = 400;
    static constexpr int Attempts = 2;

    explicit OnboardDownload(QObject *parent = nullptr);

    // Runs the whole download. A second call while one runs gives Failed at once.
    Result run(const Target &target);
    bool isRunning() const { return m_bRunning; }

    // Observations of the last run (tests, diagnostics).
    int attemptsMade() const { return m_nAttempts; }
    int downloadStatus() const { return m_nDownloadStatus; }
    bool reply0x18Seen() const { return m_bReply0x18; }

    // Layer byte of a key layer in the 0x17 packets: 0 Default, 2 FN, 1 heavy press.
    static uint8_t layerByteOf(int keyLayer);
    // The pause of the download (blocks the GUI thread); replaceable for tools.
    void setPauseFunction(std::function<void(int ms)> pause) { m_pause = std::move(pause); }
    // The wait for each macro acknowledgement (AckWaitMs); tests on a busy machine lengthen it
    // so that a late answer causes no resend they would count.
    void setAckWaitMs(int ms) { m_nAckWaitMs = ms; }

private:
    // The keyboard's answers, as the CurrentKeyboard passes them on; they count only while
    // the keyboard being downloaded is current. An acknowledgement counts only for the
    // macro packet it names (slot and packet number): a late one of a packet sent before is
    // not taken for the packet that waits now.
    void onMacroAck(int slot, int packet);
    void onReply0x18();
    void onDownloadStatus(int status);
    bool runAttempt();
    bool runLayerPass(int keyLayer);
    KeyActionCode encodeKeyAction(const KeyOperateInfo &record, int usage, int keyLayer);
    int sendMacroForKey(const KeyOperateInfo &record, int keyLayer);
    void sendMacroPackets(const KeyOperateInfo &record, int slot, int keyLayer);
    int sendSeniorKeyPacket(const KeyOperateInfo &record);
    void sendKeyLayerPacket(const OnboardReport &packet);
    void sendOnboardPacketAcked(const OnboardReport &packet);
    // Waits for the acknowledgement of the last macro packet sent, resending it; false (and
    // the attempt failed) when it did not come.
    bool awaitMacroAck();
    // Queues a packet the keyboard does not acknowledge; it counts once its write is told.
    // refusals: how often the keyboard refused it before. False when it was not queued.
    bool sendUnacknowledged(const OnboardReport &packet, const char *failureLine, int refusals = 0);
    // What became of one write (CurrentKeyboard::reportWritten).
    void onReportWritten(CurrentKeyboard::WriteTicket ticket, bool written);
    // Waits until every packet without acknowledgement is written (refused ones resent).
    void awaitWrites();
    void clearUnusedSlots();
    void loadSeniorKeys();
    // Queues on the keyboard being downloaded (a refusal writes failureLine); -1 when it
    // is not there any more.
    int queue(const OnboardReport &packet, const char *failureLine);
    // True while the keyboard being downloaded is still there and current; marks the loss
    // otherwise.
    bool deviceAvailable();
    bool fromTarget() const;
    void pause(int ms);

    Target m_target;
    QPointer<CurrentKeyboard> m_keyboard;
    QPointer<DDeviceKeyboardLink> m_link; // the link of the keyboard being downloaded
    bool m_bWentAway = false;             // CurrentKeyboard::wentAway told it
    QList<QMetaObject::Connection> m_keyboardConnections;
    bool m_bRunning = false;
    bool m_bDeviceLost = false;
    int m_nAttempts = 0;

    // Download state, reset at every attempt (except the advanced keys, read once).
    bool m_bDownloadOk = true;
    bool m_bMacroAck = true;
    OnboardReport m_lastMacroPacket{};
    int m_nMacroSlot = -1;
    int m_nSeniorKeySlot = -1;
    int m_nDownloadStatus = -1;
    bool m_bReply0x18 = false;
    // Packets without acknowledgement whose write result is still to come, by write ticket.
    struct UnconfirmedPacket
    {
        OnboardReport packet;
        const char *failureLine;
        int refusals;
    };
    QHash<CurrentKeyboard::WriteTicket, UnconfirmedPacket> m_unconfirmed;
    int m_nResendsDue = 0;    // refused packets waiting to be sent again
    int m_nWriteProgress = 0; // write results told and resends made in this attempt
    int m_nAttemptSerial = 0; // a resend due from an earlier attempt or run is dropped
    int m_nLayerProfileIndex = 1;
    QByteArray m_szLayerXmlPath;
    QMap<int, SeniorKeyInfo> m_mapSeniorKeys;
    QElapsedTimer m_waitTimer;
    std::function<void(int ms)> m_pause;
    int m_nAckWaitMs = AckWaitMs;
};
