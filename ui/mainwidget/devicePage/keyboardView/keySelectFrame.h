#pragma once
// The key layer of the keyboard picture: one key button per key of the model's layout and
// one hidden zone button per side-light zone. It turns a click into the program-wide key
// choice (or a calibration point while keys are calibrated), shows a tip with the key's
// stored function while the mouse is over a key, and switches all keys between the views
// of the device page's tabs.

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include "KeyboardLayout.h"
#include "sdk/ZeblinSdkHid.h"

class ArrowWidget;
class DCustomEventTipExplain;
class keyboardButCustom;
class sideLightButtonCustom;

namespace Ui {
class keySelectFrame;
}

class keySelectFrame : public QWidget
{
    Q_OBJECT

public:
    explicit keySelectFrame(QWidget *parent = nullptr);
    ~keySelectFrame() override;

    // Keeps the record's model text and reads that model's layout.
    void setKeyboardModel(ConnectedHidInfo info);
    // Reads the layout of a model of the model table; any other name builds nothing.
    void loadKeyboardInfo(const QString &modelName);
    // Builds the buttons from a layout text; false (nothing built, no signal) when the text
    // is refused.
    bool parseKeyboardInfo(const QByteArray &text);

    QString getModelName() const { return m_strModelName; }
    KeyboardLayoutInfo getLayoutInfo() const { return m_layoutInfo; }
    QList<KeyLayoutEntry> getKeyEntries() const { return m_keyEntries; }
    QList<KeyLayoutEntry> getSideLightEntries() const { return m_sideLightEntries; }
    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<keyboardButCustom *> getKeyButtonList() const { return m_keyButtonList; }
    QMap<int, sideLightButtonCustom *> getSideLightButtonMap() const { return m_sideLightButtonMap; }
    QList<sideLightButtonCustom *> getSideLightButtons() const { return m_sideLightButtons; }
    bool hasSideLights() const { return m_layoutInfo.sideLightHave; }
    // The button at a grid place, or null.
    keyboardButCustom *keyAt(int row, int column) const;
    keyboardButCustom *getCurrentKey() const { return m_pCurrentKey; }
    // What the key does on the current layer, as its tip shows it: the function's type and
    // value ("Shortcuts: Copy"), or why it cannot be remapped.
    static QString functionText(const keyboardButCustom *key);
    // The picked key tells a screen reader its function as its description (after a pick,
    // a new function or another profile).
    static void describeKey(keyboardButCustom *key);

    // View states of all key buttons.
    void setKeyViews(bool selectionView, bool highlightEnabled);
    void setKeysHighlightEnabled(bool on);
    void setSelectionView(bool on);
    void setCalibrationView(bool on);
    void setSideLightsVisible(bool on);
    void onDragHoverKey(int indexX, int indexY, int keyCode, keyboardButCustom *key);
    // Forgets the current key without repainting it and closes the tip.
    void dropCurrentKeyAndCloseTip();

    // The open tip (for tests), or null.
    ArrowWidget *getTipArrow() const { return m_pTipArrow; }
    DCustomEventTipExplain *getTipContent() const { return m_pTipContent; }

    // The text under which a key is reported: its caption without double quotes; the
    // apostrophe key shows both of its characters.
    static QString displayText(const keyboardButCustom *key);

signals:
    void sigKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum);
    void onArrowWidgetMouseEnter();
    void ontheArrowWillHide();

private:
    struct KeyFunctionReading
    {
        QString title;
        QString value;
        bool remappable = true;
    };
    static KeyFunctionReading readFunction(const keyboardButCustom *key);
    void clearLayout();
    void openTip(keyboardButCustom *key);
    void closeTip();

    Ui::keySelectFrame *ui;
    QString m_strModelName;
    KeyboardLayoutInfo m_layoutInfo;
    keyboardButCustom *m_keyGrid[ZeblinLightRows][ZeblinLightColumns] = {};
    QList<keyboardButCustom *> m_keyButtonList;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    QList<KeyLayoutEntry> m_keyEntries;
    // The accessible id held while the keys are this picture's (see holdRecycledAccessibleId).
    unsigned m_heldAccessibleId = 0;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    QMap<int, sideLightButtonCustom *> m_sideLightButtonMap;
    QList<KeyLayoutEntry> m_sideLightEntries;
    keyboardButCustom *m_pCurrentKey = nullptr;
    ArrowWidget *m_pTipArrow = nullptr;
    DCustomEventTipExplain *m_pTipContent = nullptr;
};
