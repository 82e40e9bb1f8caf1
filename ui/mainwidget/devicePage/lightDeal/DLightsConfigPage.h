#pragma once
// The lighting tab of the device page. It shows the key-matrix view or the side-strip
// view; in each the user picks a mode and, as far as the mode allows, brightness, speed,
// direction, full colour and the top and bottom colours (picker, palette and R, G, B
// fields kept in step). Every change is stored in the current profile, announced to
// the device page and sent to the keyboard at once (0x06 for the keys, 0x07 for the side
// strip, eight 0x08 and a closing 0x06 for a custom light); the page also follows the
// light changes the keyboard reports. The modes it offers are those the current keyboard
// reported. In the Custom mode it lists the profile's five custom-light presets; two of
// them are in the keyboard's use slots 0 and 1.
//
// Nothing is stored or sent before the device page has applied a profile.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "DeviceLinkTypes.h"
#include "ui/mainwidget/devicePage/DeviceTab.h"
#include "sdk/ZeblinSdkXml.h"
#include "ui/mainwidget/devicePage/lightDeal/LightSettings.h"

class ArrowWidget;
class DCustomLightListItem;
class DToolTipExplain;
class QAbstractButton;
class QButtonGroup;
class QKeyEvent;
class QLabel;
class QLineEdit;
class SVColorArea;
class sliderCustomWidget;

namespace Ui {
class DLightsConfigPage;
}

class DLightsConfigPage : public DeviceTab
{
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget *parent = nullptr);
    ~DLightsConfigPage() override;

    void retranslatePage();
    void applyTheme();

    // Shows the profile's key light mode in the key view (and applies it to the keyboard).
    // The tab does so when it is shown after a profile change, and when the profile changes
    // while it is shown.
    void loadLightConfig();
    // Sends the profile's key and side light modes as the tab does when it shows them, and
    // changes nothing on the tab or in the profile.
    void putProfileOnKeyboard() override;
    // The keyboard reported a light change made with its own keys (target 0 or 1); the
    // device link has written it into the profile already. Shows that target's view and
    // says nothing (the user's click on the view switch is the one that tells of a
    // keyboard without side lights).
    void switchLightTypeFromDevice(int hidType, int ledType);
    void selectCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex);
    void resendCustomLight();
    // The selected preset's number; -1 while no preset is selected.
    int currentCustomLightIndex() const;
    // Rebuilds the preset rows from the profile and selects the preset of the use slot.
    void reloadCustomLightList();

    // Reports built from a record (or, for a custom light, from the colours the keys show
    // on the keyboard picture) and queued on the device link.
    void sendKeyboardLightReport(colorInfoData record);
    void sendSideLightReport(colorInfoData record);
    void sendCustomLight(int slot);

    // The clock of the reports' time stamps (milliseconds since 1970); the wall clock
    // unless a test sets another.
    void setReportClock(std::function<qint64()> clock);

    colorInfoData currentRecord() const { return m_currentRecord; }
    bool isKeyView() const { return m_bKeyView; }
    int keyMode() const { return m_nKeyMode; }
    int sideMode() const { return m_nSideMode; }
    int usingCustomSlot() const { return m_nUsingCustomSlot; }
    QList<DCustomLightListItem *> customLightRows() const { return m_customLightRows; }
    DCustomLightListItem *selectedCustomLightRow() const { return m_pSelectedCustomLightRow; }
    SVColorArea *colorPicker() const { return m_pColorArea; }
    // The hover tip over the mode buttons; null until the first hover.
    ArrowWidget *tipPopup() const { return m_pTipPopup; }
    QString tipText() const;
    QStringList palette() const { return m_palette; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyboardProfileChanged() override { loadLightConfig(); }
    // The modes offered and the sliders' steps follow what the current keyboard reported,
    // also when it tells it after its profile was loaded.
    void keyboardChanged() override;
    // Shown again with the same profile: the key view as it was left; left in the side view,
    // the key view of the profile again, as after a change.
    void tabEntered() override;

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData data);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData data);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData data);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void sigLightConfigHaveChanged_Custom(int from, colorInfoData data);

private slots:
    void onBackCurrentPositionNum_Brightness(int currPositionIndex);
    void onBackCurrentPositionNum_Speed(int currPositionIndex);
    void onScrollSheetSet();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor colour);
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LightTopOrBottomColor(int selIndex);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onCustomLightUsingStatus(bool isUsing);
    // Typed colour values, acted on only while the field has the focus.
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);
    void on_toolButton_LightSelectTypeChanged_clicked();
    void on_checkBox_FullColorMode_clicked();

private:
    // The picture's keys show their light colours (the other tabs hide them).
    static void showKeyLightColours();
    // Tells the device page and the lighting which key mode (and custom light) is shown.
    void announceKeyMode();
    void applyTexts();
    // The page hears the mode buttons' hover (their tips) and the swatches' clicks and keys.
    void watchButtonsAndSwatches();
    void fitRowLabels();
    // The view of a target with the mode the profile holds for it; the side view only for
    // a keyboard with side modes (false otherwise, and the view stays).
    bool showView(int target);
    // Reads (or makes) the record of the target's current mode and shows it; the profile
    // takes it at once, or with writeModeChoice when writeNow is false.
    void loadModeRecord(int target, bool writeNow = true);
    void writeModeChoice();
    void showUseFromProfile();
    void restoreModeButtons(int target);
    // The mode's name on the mode label; a mode without a button here leaves it empty.
    void showModeName(int target, int mode);
    // While the keyboard's profiles are not open no light is chosen, changed or sent: the
    // group's buttons (when given) are left unchecked as the tab shows them without a
    // profile, and the tab says that the keyboard is not ready. False otherwise.
    bool refusedWhileProfileAwaited(QButtonGroup *group = nullptr);
    void commitLightChange(int lightConfigChangedFrom);
    void updateKeyboardModeControls(int mode);
    void updateSideModeControls(int mode);
    void showControls(bool brightness, bool speed, bool fullAndBottom, int directions);
    void setSliderSteps(const LightTypeSupport &support);
    // What the current keyboard offers for its keys and its side lights (empty without one).
    LightTypeSupport keySupport() const;
    LightTypeSupport sideSupport() const;
    // The profile's record of a target's mode; the default record when it holds none.
    colorInfoData profileRecord(int target, int mode, bool *stored) const;
    void checkDirection(int direction);
    void setColourButton(QAbstractButton *button, int r, int g, int b);

    void initColorPalette();
    void pickPaletteColor(int swatch);
    bool swatchKey(int swatch, QKeyEvent *event);
    void showModeTip(int id);
    // Shows a colour in the fields, label_ColorShow and the checked colour button, and makes
    // it the pending top or bottom colour.
    void showColour(const QColor &colour);
    void showInFields(int r, int g, int b);
    void showInColourLabel(int r, int g, int b);
    void editField(QLineEdit *field, int component, const QString &text);
    void setColorFromEditR(int value);
    void setColorFromEditG(int value);
    void setColorFromEditB(int value);
    void clearCustomLightList();
    void showOnlySelected(DCustomLightListItem *row);

    Ui::DLightsConfigPage *ui;
    QString m_strBorderColor = QStringLiteral("52, 52, 86");
    QString m_strAccentColor = QStringLiteral("255, 143, 31");
    QString m_strModeName;
    ArrowWidget *m_pTipPopup = nullptr; // no parent: deleted with the page
    DToolTipExplain *m_pTipText = nullptr;
    SVColorArea *m_pColorArea = nullptr;
    int m_pickedColour[3] = {0, 0, 0};
    bool m_bPickerPressed = false;
    int m_nLastAcceptedValue = 0;
    QStringList m_palette;
    QList<QLabel *> m_swatches;
    bool m_bKeyView = true;
    sliderCustomWidget *m_pBrightnessSlider = nullptr;
    sliderCustomWidget *m_pSpeedSlider = nullptr;
    colorInfoData m_currentRecord = {};
    int m_pendingColours[6] = {0, 0, 0, 0, 0, 0}; // top R, G, B, bottom R, G, B
    int m_nKeyMode = -1;
    int m_nSideMode = -1;
    int m_nUsingCustomSlot = -1;
    bool m_bResetUsingSlot = true;
    struct ModeWrite
    {
        bool pending = false;
        bool addRecord = false;
        int target = 0;
        int mode = 0;
    };
    ModeWrite m_modeWrite;
    QList<DCustomLightListItem *> m_customLightRows;
    DCustomLightListItem *m_pSelectedCustomLightRow = nullptr;
    QString m_strScrollSheet;
    QButtonGroup *m_pKeyModeGroup = nullptr;
    QButtonGroup *m_pSideModeGroup = nullptr;
    QButtonGroup *m_pColourGroup = nullptr;
    QButtonGroup *m_pDirectionGroup = nullptr;
    std::function<qint64()> m_clock;
};
