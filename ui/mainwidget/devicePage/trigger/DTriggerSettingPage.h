#pragma once
// The Hall-effect trigger settings tab of the device page: actuation and reset travel on
// the travel bar, quick trigger with its sensitivity, the report rate, calibration of one
// key or of all keys, and help pop-ups on the question-mark buttons.
//
// The page sends nothing itself: its signals reach its HallEffectController, which builds
// the reports. It reads the keyboard's travel range, debounce and report rate from the
// current keyboard and takes its other answers from the data manager.
// The numbers behind it are in TriggerSettingsLogic.

#include "TriggerSettingsLogic.h"

#include <QPointer>
#include "ui/mainwidget/devicePage/DeviceTab.h"

namespace Ui {
class DTriggerSettingPage;
}
class ArrowWidget;
class DSensitivityShowWidget;
class sliderCustomWidget;

class DTriggerSettingPage : public DeviceTab
{
    Q_OBJECT
public:
    explicit DTriggerSettingPage(QWidget *parent = nullptr);
    ~DTriggerSettingPage() override;

    // Resets the tab to the current keyboard's values: markers in the middle,
    // quick trigger and separate press/release off.
    void loadInitData();
    // The anti-shake and report-rate sliders and their values as the current keyboard
    // holds them (after a setting it did not take); the rest of the tab stays.
    void showKeyboardSettings();
    void retranslatePage();
    void applyTheme();
    // Clears the data manager's calibration flag and the calibration-mode box.
    void clearCalibrationMode();
    // Clears the all-keys toggle: the next press of its button starts again.
    void clearAllKeysCalibrationFlag();
    // Clears the live travel of the bar.
    void clearDynamicDisplay();

    // What the page holds and would apply, for the device page's tests and the benchmark.
    DSensitivityShowWidget *sensitivityShowWidget() const { return m_pSensitivityShowWidget; }
    sliderCustomWidget *rateSlider() const { return m_pRateSlider; }
    TriggerSettingsLogic::TravelValues travelValues() const;
    TriggerSettingsLogic::ApplyConfig applyConfig() const;
    ArrowWidget *explainPopup() const;
    int loadCount() const { return m_nLoadCount; }
    int clearCalibrationCount() const { return m_nClearCalibrationCount; }
    int clearDynamicDisplayCount() const { return m_nClearDynamicDisplayCount; }
    bool isCalibrationModeChecked() const;
    bool isAllKeysCalibrationOn() const { return m_bAllKeysCalibrationOn; }
    // The calibration controls as the user clicks them.
    void clickCalibrationMode(bool checked);
    void clickAllKeysCalibration();

signals:
    void sigMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                   int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R);
    void sigMagnetsKeyboardDefaultSensitivity();
    void sigKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void sigKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void sigCalibrationMode(int selMode);
    void sigKeyCalibrationStartRuning();
    void sigAllKeysCalibrationMode(int selMode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onScrollSheetSet();
    void onCurrentStrengthNumBack(int whereData, int StrengthNum);
    void onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                      int QuickTriggerPressNum, int QuickTriggerReleaseNum);
    void onBackCurrentPositionNum_Speed(int KeyAntiShakeNum);
    void onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum);
    void onExplainShow();
    void theExplainQuickTriggerShow();
    void theExplainMagneticKeyShow();
    void onExplainShow_2();

    void on_checkBox_IntensityTracking_clicked();
    void on_checkBox_SecondarySensitivity_clicked();
    void on_pushButton_TriggerApply_clicked();
    void on_pushButton_ResetSensitivity_clicked();
    void on_checkBox_CalibrationMode_clicked();
    void on_pushButton_KeyCalibration_clicked();
    void on_pushButton_KeyCalibration_AllKeys_clicked();
    void on_checkBox_QuickTrigger_clicked();

    void onSliderPressReleaseJourneyValue(int Value);
    void onSliderPressReleaseJourneyReleased();
    void onSliderPressJourneyValue(int Value);
    void onSliderPressJourneyReleased();
    void onSliderReleaseJourneyValue(int Value);
    void onSliderReleaseJourneyReleased();

private:
    // The current keyboard's travel range, debounce and report rate (zeros without one).
    HallEffectValues hallEffectValues() const;
    void setTranslatedTexts();
    // The accessible names of the bar and the sliders, after their labels' texts.
    void nameControls();
    void applyBarColours();
    // Markers and members to (common, press, release), each held to the bar's levels.
    void placeMarkers(int common, int press, int release);
    // The three quick-trigger sliders at 1, their labels "0.1mm", their members 1.
    void resetQuickTrigger();
    void showQuickTriggerControls(bool on);
    void showExplain(QWidget *button, QWidget *content, int width, int height, int gap);
    // The pop-up of one of the help buttons, shown as on hover; null for another widget.
    ArrowWidget *showExplainOf(QObject *button);
    void showPressReleaseTip(int which);

    Ui::DTriggerSettingPage *ui;
    DSensitivityShowWidget *m_pSensitivityShowWidget = nullptr;
    sliderCustomWidget *m_pAntiShakeSlider = nullptr;
    sliderCustomWidget *m_pRateSlider = nullptr;
    int m_nLevelCount = 0;
    int m_StrengthNum_C = 0;
    int m_StrengthNum_L = 0;
    int m_StrengthNum_R = 0;
    int m_QuickTrigger_StrengthNum_C = 0;
    int m_QuickTrigger_StrengthNum_L = 0;
    int m_QuickTrigger_StrengthNum_R = 0;
    bool m_bAllKeysCalibrationOn = false;
    QString m_strScrollSheet;
    QPointer<ArrowWidget> m_pExplainPopup;
    int m_nLoadCount = 0;
    int m_nClearCalibrationCount = 0;
    int m_nClearDynamicDisplayCount = 0;
};
