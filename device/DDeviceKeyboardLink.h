#pragma once
// The program's object for one connected keyboard: owns its I/O interface and report
// builder, runs the start-up exchange that ends in the ready mark, parses every input
// report, carries out the PC-side key functions and reports to the device page through
// its signals. Lives on the GUI thread.

#include "DReportParser.h"
#include "DeviceLinkTypes.h"
#include "hidStructInfoAll.h"
#include "ZeblinSdkXml.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

class MainHidInterFace;
class DDeviceHidCmdSend;
class QTimer;

class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceKeyboardLink(QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    // Creates and opens the device's I/O interface; on success starts its thread and
    // creates the report builder; opening queues the serial-number request.
    //
    // The serial number is asked until a well-formed reply comes, as long as the link
    // lives: a reply lost or a request refused is asked again after SerialRetryMs, a
    // malformed one at once; after SerialRequestTries requests the pause doubles with each
    // further request, up to SerialRetryMaxMs, and malformed replies wait for it too.
    // Replies are taken only while a request is outstanding. A short or empty serial is
    // asked again (at once while few were asked, then paced like the rest): a reply cut
    // on the line looks the same, and the keyboard keeps the serial it has. Only when the
    // keyboard gives the same short or empty serial SameShortSerialReplies times in a row
    // (malformed and lost replies in between neither count nor break the row) is a new
    // serial written into it; replies that differ never lead to a write.
    void openHid(int threadIndex, hidStructInfoAll info);

    // The profile of the key layer the pages show (file and index), and the settings
    // profile: where what the keyboard keeps for all its layers goes and is read from (the
    // light settings it reports, the custom light chosen on it, its sleep times, the Win-lock
    // flags its key filter follows; CurrentKeyboard::settingsPath). Both are set together;
    // without a settings profile of its own it is the profile itself.
    void setProfile(const QByteArray &path, int index, const QByteArray &settingsPath, int settingsIndex);
    void setProfile(const QByteArray &path, int index) { setProfile(path, index, path, index); }
    QByteArray profilePath() const { return m_profileXmlPath; }
    int profileIndex() const { return m_nProfileIndex; }
    QByteArray settingsPath() const { return m_settingsProfile.path; }
    int settingsIndex() const { return m_settingsProfile.index; }

    // Every answer is read only when it came whole, with all its 64 bytes: one cut on the
    // line (the read brought fewer) changes nothing and tells nothing. An answer the link
    // waits for (those of the start-up exchange and of the queries below, the sleep-time
    // acknowledgement) is asked for again at once when it comes cut, up to CutAnswerRetries
    // times for one asking; a cut answer too short to tell its command asks again for every
    // answer waited for. The status answers come every second and are not asked for again.
    static constexpr int CutAnswerRetries = 3;

    void resetKeyboard();
    // Asks the keyboard for its sleep times; its answer is stored in the settings profile
    // current now, even when another one has become current by the time it comes.
    void inquireSleepTime();
    // Asks the keyboard for its travel range again (a Hall-effect model that has not told it).
    void queryTravelRange();
    // Asks the keyboard for the Hall-effect settings of one key (answered by sigKeyConfigBack).
    void queryKeyConfig(int row, int column);
    // The keyboard acknowledges the times with sigSleepTimeSetSuccessful.
    void setLightAndKeyboardSleepTime(int lightSeconds, int keyboardSeconds, int prohibit);
    int setLockWinKeyAbout(int win, int shiftTab, int altTab, int altF4);
    // While tracking, the link follows the keyboard behind its receiver from the status
    // answers it reads whole (DReportParser::parseStatusReport): a cut or garbled answer
    // changes nothing it keeps, and the first whole answer that speaks of the 2.4 GHz
    // keyboard is always reported (sigDongleStatus), then every change.
    void setDongleTracking(int on) { m_bDongleTracking = on != 0; }
    static constexpr int ReceiverKeyboardThere = DReportParser::StatusReport::KeyboardThere;
    static constexpr int ReceiverKeyboardAway = DReportParser::StatusReport::KeyboardAway;
    // What the link last reported of the keyboard behind the receiver; away until it did.
    int receiverKeyboardStatus() const
    {
        return m_nLast24GValid == ReceiverKeyboardThere ? ReceiverKeyboardThere : ReceiverKeyboardAway;
    }
    // The receiver has told whether its keyboard is there (it says nothing before its
    // keyboard answered).
    bool hasReceiverKeyboardStatus() const { return m_nLast24GValid != -1; }
    bool isReceiver() const { return m_hidInfo.is24G == 1; }
    // Why the keyboard went out of reach (sigKeyboardAway; LinkDeleted: KeyboardAwayWatch
    // saw its link go).
    enum class Away { ReceiverLostKeyboard, DeviceLeft, LinkDeleted };
    // The device registry found the device of this link gone (sigKeyboardAway).
    void tellDeviceLeft() { emit sigKeyboardAway(Away::DeviceLeft); }
    void inquireLightInfo();
    void saveLightConfigToProfile(int target);
    // A light setting the keyboard reports is saved at once; the ones it reports within
    // LightSaveQuietMs of that save are saved once, LightSaveQuietMs after the last of
    // them (a keyboard that floods them costs two writes, not one per report).
    static constexpr int LightSaveQuietMs = 250;

    bool isReady() const { return m_bReady; }
    QString getSerialNumber() const { return m_strCurrentSN; }
    // True when the serial is one this link wrote into the keyboard (it had none).
    bool wroteNewSerial() const { return m_bWroteSerial; }
    MainHidInterFace *getHidInterface() const { return m_pHidInterFace; }
    LightTypeSupport getKeyboardLightTypeSupport() const { return m_keyLightTypeSupport; }
    LightTypeSupport getSideLightTypeSupport() const { return m_sideLightTypeSupport; }
    QList<FnKeyPosition> getFnKeyPositions() const { return m_listFnKeyPositions; }
    QMap<int, int> getAllKeysCalibrationMap() const { return m_mapCalibration; }
    // This keyboard's Hall-effect values, as it reported them (or as a setting sent to it
    // since changed them).
    HallEffectValues getHallEffectValues() const { return m_hallValues; }
    void setKeyAntiShakeNum(int value) { m_hallValues.keyAntiShakeNum = value; }
    void setKeyRateOfReturnNum(int value) { m_hallValues.keyRateOfReturnNum = value; }
    // Whether the keyboard has reported the light setting of its keys (0) or side strip (1).
    bool hasLightConfig(int target) const { return target == 0 ? m_bKeyLightConfigValid : m_bSideLightConfigValid; }
    // The light setting the keyboard reported last for its keys (0) or side strip (1).
    colorInfoData lightConfig(int target) const { return target == 0 ? m_keyLightConfig : m_sideLightConfig; }
    // The prohibit-sleep setting the keyboard reported last (or that was set since).
    int prohibitSleepStatus() const { return m_nProhibitSleepStatus; }
    void setProhibitSleepStatus(int status) { m_nProhibitSleepStatus = status; }
    // Set once the light settings reported at start-up were written into the profile; one
    // reported for the first time after that (asked for again) is written when it comes.
    bool isLightConfigSaved() const { return m_bLightConfigSaved; }
    void setLightConfigSaved(bool saved) { m_bLightConfigSaved = saved; }
    hidStructInfoAll hidInfo() const { return m_hidInfo; }

    // The name of the profile folder (inside the model's folder) for a serial number as the
    // keyboard reported it. A serial made only of [0-9A-Za-z] is the name as it stands; any
    // other character (and '_' itself) becomes "_" and two hex digits per UTF-8 byte, and an
    // empty serial gives "_". A name that would be longer than 64 characters is "sn-" and
    // 32 hex digits of the serial's SHA-256 instead, so every serial's folder fits the
    // store's path limit. The result is never empty, ".", ".." or a path with '/'.
    static QString profileFolderNameForSerial(const QString &serial);
    // Models with Hall-effect keys (queried for sensitivity, debounce and report rate).
    static bool isHallEffectModel(const QString &modelName);
    static constexpr int SerialRequestTries = 5;
    static constexpr int SerialRetryMs = 2000;
    static constexpr int SerialRetryMaxMs = 30000;
    static constexpr int SameShortSerialReplies = 3;
    // The pause after the given serial request (1 for the first).
    static int serialRetryPauseMs(int request);
    // The model whose status reports carry a keyboard mode (byte 14).
    static bool reportsKeyboardMode(const QString &modelName);

    // Per-key hook of the key report: enters every press and release into the answer.
    void onKeyChanged(int command, int code, int usage, int pressed);
    // Edits the answer key report (under its lock).
    void putKeyToReport(int usage, int pressed);
    static int modifierBitToUsage(int bits) { return DReportParser::modifierBitToUsage(bits); }
    DReportParser::KeyReport answerKeyReport() const;

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(QByteArray data, int length, int threadIndex);
    void onHidSNDataArrived(QByteArray data, QString strHidName);

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    // The keyboard this link reaches went out of reach: the receiver reported it away (told
    // before sigDongleStatus), or its device left (tellDeviceLeft). KeyboardAwayWatch hears it.
    void sigKeyboardAway(DDeviceKeyboardLink::Away cause);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigSleepTimeSetSuccessful();
    // A macro packet's acknowledgement: the slot (byte 2) and packet number (byte 4) it names.
    void sigRuningOnboard0x19Cmd(int slot, int packet);
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void sigTheKeyboardModeChanged(int mode);
    // The keyboard reported the light modes of its keys or of its side lights.
    void sigLightSupportChanged();
    // Hall-effect answers (0x21) of this keyboard. Travel range, anti-shake and report
    // rate only change the link's values and say so.
    void sigHallEffectValuesChanged();
    void sigKeyTravel(int indexX, int indexY, int sensitivityNum);
    void sigKeyConfigBack(int type, int pressNum, int releaseNum, int quickPressNum, int quickReleaseNum);
    void sigKeyCalibrationStatus(int keyCalibrationStatus);
    // After the all-keys calibration map was refilled.
    void sigAllKeysCalibrationStatus(int keyCalibrationStatus);

private:
    void handleReport(const unsigned char *report, int length);
    // An answer the link waits for: its command byte (byte 1) and, where the command
    // answers more than one thing, the byte that tells which and its value.
    struct AwaitedAnswer
    {
        int command = 0;
        int subByte = -1; // none
        int sub = 0;
        std::function<void()> ask;
        int retries = 0; // asked again for answers cut on the line
        bool answers(const unsigned char *report, int length) const;
    };
    // Asks (ask) and waits for the answer; one waited for already with the same command and
    // sub-command is replaced.
    void askAwaiting(int command, int subByte, int sub, std::function<void()> ask);
    void askAwaiting(int command, std::function<void()> ask) { askAwaiting(command, -1, 0, std::move(ask)); }
    void answerCameWhole(const unsigned char *report);
    void answerCameCut(const unsigned char *report, int length);
    // Asks again for the serial number; false when the tries are used up.
    bool askSerialAgain();
    void onSerialRetryTimeout();
    void onStatusReport(const unsigned char *report, int length);
    void onKeyReport(const unsigned char *report);
    void storeKeyLightTypeList(const LightTypeSupport &support);
    void storeSideLightTypeList(const LightTypeSupport &support);
    void onKeyLightConfigReport(const unsigned char *report);
    void onSideLightConfigReport(const unsigned char *report);
    void onCustomLightChosen(const unsigned char *report);
    void saveReportedLight(int target);
    void onLightSaveQuiet();
    void storeFnKeyMap(const unsigned char *report);
    void onSleepTimeReport(const unsigned char *report);
    void onTextReport(const unsigned char *report);
    void onHallEffectReply(const unsigned char *report);

    // PC-side key functions (command 0x20).
    void runPcKeyFunction(const unsigned char *report);
    void pasteKeyText(const KeyOperateInfo &info, bool pressed);
    void emitProfileSwitch(const KeyOperateInfo &info, bool pressed);
    void launchKeyApplication(const KeyOperateInfo &info, bool pressed);

    QByteArray settingsIndexText() const { return QByteArray::number(m_settingsProfile.index); }
    QString hidPath() const;

    hidStructInfoAll m_hidInfo {};
    QString m_strHidName;
    MainHidInterFace *m_pHidInterFace = nullptr;
    DDeviceHidCmdSend *m_pCmdSend = nullptr;
    QByteArray m_profileXmlPath; // the current profile XML file, never cut
    int m_nProfileIndex = 1;
    struct ProfileRef
    {
        QByteArray path;
        int index = 1;
    };
    ProfileRef m_settingsProfile;
    // The profile the sleep times last asked for go to (asked false: none outstanding).
    struct AskedProfile
    {
        bool asked = false;
        QByteArray path;
        int index = 1;
    };
    AskedProfile m_sleepTimesFor;
    bool m_bReady = false;
    QString m_strCurrentSN;
    bool m_bSerialAsked = false; // a serial-number request is outstanding
    int m_nSerialRequests = 0;
    int m_nSameShortSerialReplies = 0; // the same short serial, in a row
    QString m_strLastShortSerial;
    bool m_bWroteSerial = false;
    QTimer *m_pSerialRetryTimer = nullptr;
    bool m_bKeyFilterOn = false;
    QList<int> m_listModifierUsages { 224, 225, 226, 227, 228, 229, 230, 231 };
    DReportParser::KeyReport m_lastKeyReport {};
    DReportParser::AnswerKeyReport m_answerKeyReport;
    mutable QMutex m_mutexAnswerReport;
    LightTypeSupport m_keyLightTypeSupport;
    bool m_bKeyLightConfigValid = false;
    LightTypeSupport m_sideLightTypeSupport;
    bool m_bSideLightConfigValid = false;
    QMap<int, int> m_mapFnKeyColumns;
    QList<FnKeyPosition> m_listFnKeyPositions;
    colorInfoData m_keyLightConfig {};
    colorInfoData m_sideLightConfig {};
    bool m_bLightSyncArmed = false;
    QTimer *m_pLightSaveTimer = nullptr;
    bool m_bLightSavePending[2] = {false, false}; // key, side: saved when the timer ends
    int m_nLast24GValid = -1; // the keyboard status last reported (sigDongleStatus); -1 none yet
    bool m_bDongleTracking = false;
    int m_nLastKeyboardMode = -1;
    bool m_bLightConfigSaved = false;
    int m_nProhibitSleepStatus = 0;
    QMap<int, int> m_mapCalibration;
    HallEffectValues m_hallValues;
    QList<AwaitedAnswer> m_awaited;
};
