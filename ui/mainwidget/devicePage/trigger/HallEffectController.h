#pragma once
// What the Hall-effect tab does to the current keyboard and to the keyboard picture: it
// turns the tab's requests and the picture's key selection into 0x29 reports (built by
// TriggerSettingsLogic and device/reports/HallEffectReports, sent through the current
// keyboard), keeps the calibration state with its picture (the chosen key, the keys an
// all-keys calibration marked, the running-text tip) and shows the keyboard's calibration
// answers as toasts and key marks. None of it waits for an answer; what the user is told
// of a setting or a calibration start waits for the report's write.
//
// The device page makes one, hands it the keyboard picture whenever it builds one, the
// links as the registry finds them, and calls it from its tab switch. GUI thread.

#include "device/CurrentKeyboard.h"
#include "device/reports/HallEffectReports.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class DTriggerSettingPage;
class HallEffectRouter;
class TextMoveWidget;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keySelectFrame;

class HallEffectController : public QObject
{
    Q_OBJECT
public:
    // What the controller asks of the page that holds the picture.
    struct Host
    {
        // The key button at a place of the key grid (null where there is none).
        std::function<keyboardButCustom *(int row, int column)> keyAt;
        // Shows a toast.
        std::function<void(const QString &text)> notice;
        // Puts the key buttons on top of the rubber-band overlay.
        std::function<void()> raisePictureFrame;
        // Puts the rubber-band overlay on top of the key buttons.
        std::function<void()> raiseDragOverlay;
    };

    HallEffectController(CurrentKeyboard *keyboard, DTriggerSettingPage *tab, TextMoveWidget *moveTip, Host host,
                         QObject *parent = nullptr);

    // The keyboard picture now shown (null, null: none). The marks of an all-keys
    // calibration belong to the picture they were made on.
    void setKeyboardView(hidDeviceJoinFrame *frame, dragShowArea *overlay);

    // The registry made a link: its Hall-effect answers are followed.
    void addLink(DDeviceKeyboardLink *link);
    // The link about to become current (null: none): its answers are the ones that count.
    // A calibration belongs to the keyboard it was started on: another keyboard ends it, as
    // a failed answer would, without a toast.
    void setCurrentLink(DDeviceKeyboardLink *link);

    // ---- the device page's tab switch ----
    // Whether the tab may be left: not while a calibration runs (then a toast says so).
    bool mayLeaveTab();
    // Another tab (or the Hall-effect tab) is being shown: leaving the Hall-effect tab tells
    // the keyboard; every switch turns the calibration view off and forgets the chosen key.
    void switchingTab(bool toHallEffectTab);
    // The Hall-effect tab is shown: the selection picture, the keyboard's values, and its
    // travel range asked for when the keyboard has not told it yet.
    void enterTab();

    // The keyboard's travel settings back to its defaults, and the tab reloaded.
    void restoreDefaults();

    // Read access for tests: the key chosen for one-key calibration (-1, -1 when none),
    // the keys the last all-keys calibration answer named (marked on the picture).
    int calibrationKeyX() const { return m_calibrationX; }
    int calibrationKeyY() const { return m_calibrationY; }
    QList<keyboardButCustom *> calibratedKeys() const { return m_calibratedKeys; }

private:
    // from the picture
    void onSelectionChanged(int operateType, int selectedStatus, int indexX, int indexY);
    // from the tab
    void onApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                       int strengthNum_QuickTrigger_R);
    void onAntiShake(int KeyAntiShakeNum);
    void onReportRate(int rateOfReturnNumDel);
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStart();
    void onAllKeysCalibrationMode(int selMode);
    // from the data manager
    void onQueryKey(int indexX, int indexY);
    void onCalibrationPoint(int keyPointX, int keyPointY);
    void onCalibrationStatus(int keyCalibrationStatus);
    void onAllKeysCalibrationStatus(int keyCalibrationStatus);
    // from the current link: its travel range, anti-shake or report rate changed
    void onHallEffectValuesChanged();

    // Queues a report on the current keyboard with the Hall-effect failure line.
    int queueReport(const HallEffectReports::Report &report);
    // Sends the report of a user action that waits for its result, and tells the user
    // once the keyboard's I/O thread told what became of it: "Operate successful" when it
    // was written, "Operate failed" when it was refused, not written, or the keyboard went
    // away first (at once when it could not be queued). taken, when given, hears the same
    // right after the notice. Each action gets its own notice, whatever others wait.
    void sendAction(const HallEffectReports::Report &report, std::function<void(bool written)> taken = {});
    // A slider's setting, sent as an action: keep runs once the keyboard has it.
    void sendSetting(const HallEffectReports::Report &report, std::function<void()> keep);
    void onReportWritten(CurrentKeyboard::WriteTicket ticket, bool written);
    // The current keyboard went away (CurrentKeyboard::wentAway): a calibration sent to it
    // and not yet answered as over is told as failed.
    void currentKeyboardWentAway();
    bool hasKeyboard() const;
    QList<keyboardButCustom *> selectedKeys() const;
    keySelectFrame *currentKeySelectFrame() const;
    // The tab's ordinary picture: overlay on top with the rubber band, keys selectable,
    // side lights and key light colours hidden.
    void restoreSelectionPicture();
    // The picture during a calibration: key buttons on top.
    void showCalibrationPicture(bool keysSelectable);
    // A calibration begins or ends: the shared flag, the keys' calibration view, no chosen
    // key, and the calibration picture (keys selectable or not) or the ordinary one.
    void setCalibrationState(bool on, bool keysSelectable);
    void markCalibratedKeys(bool on);
    void endCalibrationForDeviceChange();

    CurrentKeyboard *m_keyboard;
    DTriggerSettingPage *m_tab;
    TextMoveWidget *m_moveTip;
    Host m_host;
    HallEffectRouter *m_router;
    QPointer<hidDeviceJoinFrame> m_frame;
    QPointer<dragShowArea> m_overlay;
    bool m_tabShown = false;
    bool m_bCalibrationSent = false; // a calibration the keyboard took and has not ended
    // The key chosen for one-key calibration; -1 when none.
    int m_calibrationX = -1;
    int m_calibrationY = -1;
    QList<keyboardButCustom *> m_calibratedKeys;
    // The tab was entered before the keyboard told its travel range: it was asked again,
    // and the tab loads once more when the answer comes.
    bool m_travelRangeAsked = false;
    // The actions whose report waits for its write result, by the keyboard's ticket.
    QHash<CurrentKeyboard::WriteTicket, std::function<void(bool written)>> m_actionsAwaited;
    // The slider settings among them.
    int m_settingsAwaited = 0;
};
