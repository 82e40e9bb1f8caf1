#pragma once
// The PC-side lighting engine of the device page.
//
// It keeps the light settings of the key matrix and of the side strip, hands them to the
// SDK's effect engine and runs four ticker threads: on every key or side tick it asks the
// effect engine for the next frame, which arrives through a callback, is kept as the
// engine's key or side frame and becomes the preview colours of the keyboard picture.
// While light synchronisation is on, the send ticker streams the current frame to the
// keyboard: whole 0x0E frames over USB, one 0x28 through the 2.4 GHz receiver.
// Everything runs on the GUI thread except the ticker loops, which only emit queued ticks.

#include <QAudioFormat>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>

#include <list>

#include "DeviceLinkTypes.h"
#include "MusicalRhythmAbout/FrequencySpectrum.h"
#include "MusicalRhythmAbout/MusicLevels.h"
#include "MusicalRhythmAbout/SpectrumAnalyser.h"
#include "hidStructInfoAll.h"
#include "ui/mainwidget/devicePage/lightDeal/LightPreview.h"
#include "sdk/ZeblinSdkLight.h"
#include "sdk/ZeblinSdkXml.h"

class DSoundCardAudioCapture;
class MainHidInterFace;
class QTimer;
class keyboardButCustom;
class sendLightUpdataThread;
class sideLightButtonCustom;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;

class lightDealMain : public QObject
{
    Q_OBJECT
public:
    static constexpr int GridRows = ZeblinLightRows;
    static constexpr int GridColumns = ZeblinLightColumns;
    static constexpr int SideZones = ZeblinLightSideRecords;
    static constexpr int MusicMode = 100;
    static constexpr int CustomMode = 10;
    static constexpr int SpeedRespondMode = 12;
    static constexpr int MusicBands = 11;
    // The custom slot the light stream writes through the 2.4 GHz receiver.
    static constexpr int CustomLightStreamSlot = 2;
    // Music mode analyses one block of this many bytes (4096 stereo frames).
    static constexpr int AudioBlockBytes = 0x4000;
    // How long the output-device watcher may wait for the sound server.
    static constexpr int OutputDeviceQueryBoundMs = 250;

    using AppliedLight = ::AppliedLight;

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    void setHidStructInfo(hidStructInfoAll info);
    void setLightTypeSupport(LightTypeSupport keyboard, LightTypeSupport side);
    void setHidInterface(MainHidInterFace *hid) { m_pHidInterface = hid; }

    void loadProfileLightConfig();
    void selectKeyboardLightMode(colorInfoData data);
    void selectSideLightMode(colorInfoData data);
    void changeKeyboardLightConfig(colorInfoData data);
    void changeSideLightConfig(colorInfoData data);

    void setPreviewEnabled(bool on) { m_bPreviewEnabled = on; }
    void setFrameThreadsRunning(bool on);
    void setLightSyncRunning(bool on);
    bool isKeyFrameThreadRunning() const { return m_bKeyTickerOn; }
    bool isSideFrameThreadRunning() const { return m_bSideTickerOn; }

    void setRippleOrigin(int indexX, int indexY);
    void writeCustomLed(int from, int flagIndex);
    void initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz);
    void setMusicCaptureRunning(bool on);
    // One music frame (the key tick in mode 100): the bars fall, the preview follows.
    void stepMusicFrame();
    // The fade of the music step: moves value by step in the direction (1 up, 2 down);
    // the result tells that the end was reached (1 at 255, 2 at 0), else 0.
    static quint8 stepFade(int &value, quint8 step, quint8 direction);

    // Written by the device page before the start: the key buttons by row and column
    // (null where there is none) and the side-light zones in the keyboard view's order.
    keyboardButCustom *keyButtons[GridRows][GridColumns] = {};
    QList<sideLightButtonCustom *> sideLightButtons;

    // Read by the preview, the light stream and tests.
    colorInfoData keyboardSettings() const { return m_keyboardSettings; }
    colorInfoData sideSettings() const { return m_sideSettings; }
    const AppliedLight &appliedKeyboard() const { return m_appliedKeyboard; }
    const AppliedLight &appliedSide() const { return m_appliedSide; }
    const LightFrameRecord &keyFrame(int row, int column) const { return m_keyFrame[row][column]; }
    const LightFrameRecord &sideFrame(int zone) const { return m_sideFrame[zone]; }
    QColor keyPreview(int cell) const { return m_keyPreview[cell]; }
    QColor sidePreview(int zone) const { return m_sidePreview[zone]; }
    const QList<int> &sideValidList() const { return m_sideValidList; }
    bool hasSide() const { return m_bHasSide; }
    bool isPreviewEnabled() const { return m_bPreviewEnabled; }
    bool isLightSyncRunning() const { return m_bLightSync; }
    bool isMusicOn() const { return m_bMusicOn; }
    int keyTickerInterval() const;
    int sideTickerInterval() const;
    // QColor::darker factor of a target (0 keys, 1 side) at a brightness (clamped to 1..N+1).
    int darkerFactor(int target, int brightness) const;
    int darkerStep(int target) const { return target == 0 ? m_nKeyboardDarkerStep : m_nSideDarkerStep; }
    DSoundCardAudioCapture *soundCapture() const { return m_pCapture; }
    updateLightMainThread *keyTicker() const { return m_pKeyTicker; }
    updateLightMainThreadSide *sideTicker() const { return m_pSideTicker; }
    updateLightMainThreadUI *previewTicker() const { return m_pPreviewTicker; }
    sendLightUpdataThread *sendTicker() const { return m_pSendTicker; }
    const MusicLevels &musicLevels() const { return m_music; }
    SpectrumAnalyser *spectrumAnalyser() { return &m_analyser; }
    const FrequencySpectrum &lastSpectrum() const { return m_spectrum; }
    int audioBufferSize() const { return m_audioBuffer.size(); }
    int audioBlockCounter() const { return m_nBlockCounter; }
    QString lastOutputDevice() const { return m_strOutputDevice; }
    bool isOutputDeviceWatcherRunning() const;
    // Speed Respond: effect value of a row's first key -> its level (rebuilt every key frame).
    const QMap<int, int> &speedRespondMap() const { return m_speedRespondMap; }
    // LEDs of the side part of a USB frame (the model's side lights, 33 without).
    int usbSideLedCount() const { return m_nUsbSideLeds; }
    bool hasRippleOrigin() const { return m_nRippleX != -1 && m_nRippleY != -1; }

    // The light streams (each a no-op without a link).
    void sendColorFrameUsb();
    void sendColorPacketUsb(int target, int packet, const QByteArray &colourBytes);
    void sendColorFrame24G();

    // Frame callbacks of the effect engine: inside its frame call, on the GUI thread.
    void onKeyboardLightFrame(const LightFrameRecord *records);
    void onSideLightFrame(const LightFrameRecord *records);

private slots:
    void onSendLightSynchronize0x17Cmd();
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendCaptureAudioData(QByteArray data, int dataSize);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onAudioOutputDevListChanging();

private:
    void applyLightConfig(int target);
    void pushKeyboardColorConfig();
    void pushSideColorConfig();
    void resetKeyPreview(const QColor &colour);
    void resetSidePreview(const QColor &colour);
    void initMusicColours();
    void startMusicCapture();
    bool isLink24G() const { return m_hidInfo.is24G == 1; }
    void fillKeyPayload24G(uint8_t *payload);
    void fillSidePayload24G(uint8_t *payload);

    // Device and profile
    MainHidInterFace *m_pHidInterface = nullptr;
    hidStructInfoAll m_hidInfo = {};
    QString m_strModelName;
    int m_nProfileIndex = 1;
    char *m_profileXmlPath = nullptr;
    LightTypeSupport m_keyboardSupport;
    LightTypeSupport m_sideSupport;
    bool m_bHasSide = false;
    int m_nKeyboardSpeedCount = 0;
    int m_nSideSpeedCount = 0;
    int m_nKeyboardBrightnessCount = 0;
    int m_nSideBrightnessCount = 0;
    QMap<int, int> m_keyboardBrightnessMap;
    QMap<int, int> m_sideBrightnessMap;
    int m_nKeyboardDarkerStep = 22;
    int m_nSideDarkerStep = 22;

    // Settings
    colorInfoData m_keyboardSettings = {};
    colorInfoData m_sideSettings = {};
    AppliedLight m_appliedKeyboard;
    AppliedLight m_appliedSide;

    // Frames and preview
    LightFrameRecord m_keyFrame[GridRows][GridColumns] = {};
    LightFrameRecord m_sideFrame[SideZones] = {};
    QColor m_keyPreview[GridRows * GridColumns];
    QColor m_sidePreview[SideZones];
    QList<int> m_sideValidList;
    QMap<int, int> m_speedRespondMap;
    int m_nUsbSideLeds = 33;
    int m_nRippleX = -1;
    int m_nRippleY = -1;
    LightRgb m_rippleColour{-1, -1, -1};

    // Flags, timers and threads
    bool m_bLightSync = false;
    bool m_bKeyTickerOn = false;
    bool m_bSideTickerOn = false;
    bool m_bPreviewEnabled = false;
    bool m_bUsbFrameBusy = false;
    bool m_bUsbPacketBusy = false;
    QTimer *m_pSyncKeepAliveTimer = nullptr;
    QTimer *m_pOutputDeviceWatcher = nullptr;
    updateLightMainThread *m_pKeyTicker = nullptr;
    updateLightMainThreadSide *m_pSideTicker = nullptr;
    updateLightMainThreadUI *m_pPreviewTicker = nullptr;
    sendLightUpdataThread *m_pSendTicker = nullptr;

    // Music mode
    bool m_bMusicOn = false;
    DSoundCardAudioCapture *m_pCapture = nullptr;
    SpectrumAnalyser m_analyser;
    QAudioFormat m_analysisFormat;
    QByteArray m_audioBuffer;
    int m_nBlockCounter = 0;
    MusicLevels m_music;
    FrequencySpectrum m_spectrum;
    QString m_strOutputDevice;
    bool m_bOutputDeviceChanged = false;
};
