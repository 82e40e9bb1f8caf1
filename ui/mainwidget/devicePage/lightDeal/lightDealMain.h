#pragma once
// The PC-side lighting engine of the device page.
//
// This first version carries the engine's interface towards the device page: the key
// grid and side-light zones the page hands over and the operations the page calls. The
// ticker threads, the effects and the light stream come with the lighting itself.

#include <QList>
#include <QObject>

#include "DeviceLinkTypes.h"
#include "hidStructInfoAll.h"
#include "sdk/ZeblinSdkXml.h"

class MainHidInterFace;
class keyboardButCustom;
class sideLightButtonCustom;

class lightDealMain : public QObject
{
    Q_OBJECT
public:
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 22;

    lightDealMain();

    void selectKeyboardLightMode(colorInfoData data);
    void selectSideLightMode(colorInfoData data);
    void changeKeyboardLightConfig(colorInfoData data);
    void changeSideLightConfig(colorInfoData data);
    void writeCustomLed(int source, int usingFlagIndex);
    void setRippleOrigin(int indexX, int indexY);
    void initMusicalRhythm(int layoutNumber, int bands, double lowHz, double highHz);
    void loadProfileLightConfig();
    void setEngineRunning(bool on) { m_bEngineRunning = on; }
    void setFrameThreadsRunning(bool on) { m_bFrameThreadsRunning = on; }
    void setLightSyncRunning(bool on) { m_bLightSyncRunning = on; }
    void setHidStructInfo(hidStructInfoAll info) { m_hidInfo = info; }
    void setLightTypeSupport(LightTypeSupport keyboard, LightTypeSupport side);
    void setMainHidInterface(MainHidInterFace *hid) { m_pHidInterface = hid; }
    void setHidInterface(MainHidInterFace *hid) { m_pHidInterface = hid; }
    void setPreviewEnabled(bool on) { m_bPreviewEnabled = on; }

    bool isKeyFrameThreadRunning() const { return m_bFrameThreadsRunning; }
    bool isSideFrameThreadRunning() const { return m_bFrameThreadsRunning; }
    bool isEngineRunning() const { return m_bEngineRunning; }
    bool isLightSyncRunning() const { return m_bLightSyncRunning; }

    // Written by the device page when a keyboard is selected: the key buttons by row and
    // column (row-major, null where the layout has no key) and the side-light zones.
    keyboardButCustom *keyButtons[GridRows][GridColumns] = {};
    QList<sideLightButtonCustom *> sideLightButtons;

    // What the page last handed over (read back by tests).
    colorInfoData lastKeyboardMode() const { return m_keyboardMode; }
    colorInfoData lastSideMode() const { return m_sideMode; }
    colorInfoData lastKeyboardConfig() const { return m_keyboardConfig; }
    colorInfoData lastSideConfig() const { return m_sideConfig; }
    int lastCustomLedSource() const { return m_nCustomLedSource; }
    int lastCustomLedSlot() const { return m_nCustomLedSlot; }

private:
    MainHidInterFace *m_pHidInterface = nullptr;
    hidStructInfoAll m_hidInfo = {};
    LightTypeSupport m_keyboardSupport;
    LightTypeSupport m_sideSupport;
    colorInfoData m_keyboardMode = {};
    colorInfoData m_sideMode = {};
    colorInfoData m_keyboardConfig = {};
    colorInfoData m_sideConfig = {};
    int m_nCustomLedSource = -1;
    int m_nCustomLedSlot = -2;
    int m_nRippleX = -1;
    int m_nRippleY = -1;
    bool m_bEngineRunning = false;
    bool m_bFrameThreadsRunning = false;
    bool m_bLightSyncRunning = false;
    bool m_bPreviewEnabled = false;
};
