#pragma once
// The Hall-effect trigger settings tab of the device page.
//
// This first version carries the tab's interface towards the device page: the signals
// the page connects and the operations the page calls. Travel, rapid trigger, report
// rate, debounce and calibration come with the trigger settings themselves.

#include <QWidget>

class DTriggerSettingPage : public QWidget
{
    Q_OBJECT
public:
    explicit DTriggerSettingPage(QWidget *parent = nullptr);

    // Resets the tab from the data manager.
    void loadInitData();
    // Clears the data manager's calibration flag and the tab's calibration box.
    void clearCalibrationMode();
    // Clears the all-keys toggle: the next press of its button starts again.
    void clearAllKeysCalibrationFlag();
    // Clears the live travel display.
    void clearDynamicDisplay();
    void retranslatePage();
    void applyTheme();

    int loadCount() const { return m_nLoadCount; }
    int clearCalibrationCount() const { return m_nClearCalibrationCount; }
    int clearDynamicDisplayCount() const { return m_nClearDynamicDisplayCount; }
    // The calibration box and the all-keys toggle (until the form exists, set by whoever
    // stands in for the user).
    bool isCalibrationModeChecked() const { return m_bCalibrationModeChecked; }
    bool isAllKeysCalibrationOn() const { return m_bAllKeysCalibrationOn; }
    // What the calibration controls do when clicked.
    void clickCalibrationMode(bool checked);
    void clickAllKeysCalibration();

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int keyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNum);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
    void sigAllKeysCalibrationMode(int selMode);

public slots:
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                      int QuickTriggerPressNum, int QuickTriggerReleaseNum);

private:
    int m_nLoadCount = 0;
    int m_nClearCalibrationCount = 0;
    int m_nClearDynamicDisplayCount = 0;
    bool m_bCalibrationModeChecked = false;
    bool m_bAllKeysCalibrationOn = false;
};
