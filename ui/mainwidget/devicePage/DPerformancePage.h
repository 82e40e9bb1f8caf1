#pragma once
// The keyboard settings tab of the device page: which key combinations the Win lock
// blocks, the light and keyboard sleep timers, and the desktop's keyboard settings.
// The tab sends the Win lock (DeviceTab::send), the reset (DeviceTab::sendReported) and the
// sleep times (its CurrentKeyboard, whose answer it waits for) itself. The keyboard keeps one
// of each for all its key layers: the tab reads and writes the settings profile
// (DeviceTab::settingsPath).

#include "ui/mainwidget/devicePage/DeviceTab.h"

#include <QSet>

class QAbstractButton;
class QIntValidator;

namespace Ui {
class DPerformancePage;
}

class DPerformancePage : public DeviceTab
{
    Q_OBJECT
public:
    // "Prohibit Sleep" is offered on the models whose catalogue entry has prohibitSleep.
    static constexpr int LightSleepMin = 0;
    static constexpr int LightSleepMax = 60000;
    static constexpr int KeyboardSleepMin = 5;
    static constexpr int KeyboardSleepMax = 1000;

    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    // Fills the tab from the profile and the data manager; sends and stores nothing.
    void loadPerformanceConfig();
    // Sends the profile's Win lock as its boxes do and, where the tab offers them, its
    // sleep times as Submit does (times Submit would refuse are not sent); changes nothing
    // on the tab or in the profile.
    void putProfileOnKeyboard() override;
    // Puts the keyboard back to its own defaults, once the device page has reset the profile.
    // The keyboard does not answer it: "Operate successful" is told once the report is
    // written, "Operate failed" when it is not (at once when it could not be queued). Without
    // a link to the keyboard nothing is sent, and "Operate successful" (the profile was reset)
    // is told at once.
    void resetKeyboard();
    void retranslatePage();
    void applyTheme();

signals:
    // The user asked to reset the current profile (the device page resets it and calls
    // resetKeyboard).
    void sigResetoreCurrentProfile();
    // The Win lock the tab sent, in the keyboard's order (Win, Shift+Tab, Alt+Tab, Alt+F4).
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    // The sleep times Submit took from its fields (seconds, seconds, 0 or 1), before
    // sendSleepTimes checks and sends them.
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    // A message for the device page's toast.
    void sigSomeMessageTip_PerformancePage(QString strTip);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_checkBox_ProhibitSleep_clicked();
    void on_pushButton_SubmitSleepTime_clicked();
    // Sends the sleep times (seconds, seconds, 0 or 1) when they are sound and waits, at most
    // SleepAckWaitMs, for the keyboard to take them; taken, they are stored in the settings
    // profile that was current when they were sent, and the keyboard's prohibit-sleep
    // setting is kept. Each outcome is told. Without a keyboard nothing is sent or told.
    void sendSleepTimes(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);

protected:
    void keyboardProfileChanged() override { loadPerformanceConfig(); }
    // The keyboard's own answers (sleep times, prohibit sleep) reach the profile and the
    // link without a profile change: the tab reads them on every entry.
    void tabEntered() override { loadPerformanceConfig(); }
    // A reset's write is told.
    void keyboardReportWritten(CurrentKeyboard::WriteTicket ticket, bool written) override;

private:
    // Sends the Win lock (each flag 1 or 0) and tells it (sigLockWinKeyAbout).
    void sendWinLock(int win, int shiftTab, int altTab, int altF4);
    // What the profile holds of the tab: the four Win-lock flags (all off when it holds
    // none) and the sleep times (600 s and 30 min when it holds none).
    struct ProfileSettings
    {
        bool altTab = false, altF4 = false, shiftTab = false, win = false;
        int lightSeconds = 600;
        int keyboardMinutes = 30;
    };
    ProfileSettings readProfileSettings() const;
    // The keyboard has sleep times the tab sets (not a Hall-effect board, not type 5).
    bool offersSleepTimes() const;
    void setTexts();
    // Stores the boxes' Win lock and sends it; while the keyboard's profiles are not open,
    // the box clicked goes back and the tab says that the keyboard is not ready.
    void saveWinLockFlags(QAbstractButton *clicked);

    static constexpr int SleepAckWaitMs = 1400;
    static constexpr int ShortestKeyboardSleepSeconds = 300;

    Ui::DPerformancePage *ui;
    QIntValidator *m_pLightValidator = nullptr;
    QIntValidator *m_pKeyboardValidator = nullptr;
    // The resets sent whose write is not told yet.
    QSet<CurrentKeyboard::WriteTicket> m_resetsAwaited;
};
