#pragma once
// The PC-side lighting of the keyboard shown (its owner is LightingController).
//
// It keeps the light settings of the key matrix and of the side strip and hands them to
// the SDK's effect engine. Four tickers pace it (LightTickers.h): on every key or side
// tick it asks the effect engine for the next frame, which arrives through a callback, is
// kept as the key or side frame and becomes the preview colours of the keyboard picture.
// While light synchronisation is on, the send ticker streams the current frame to the
// keyboard (the packets are laid out by LightStreamReports and sent through the current
// keyboard's send). The key and side tickers arm no timer of their own: the ticks due
// are given just before each preview or send tick, so the effects keep their speed while
// the thread wakes only for the 30 ms tickers; while the stream runs its tick paces the
// preview too (one wake-up per 30 ms). While the keyboard picture is not on screen (the
// window in the tray, minimised, or the picture on no page shown) nothing is set on it: the
// frames are made for the stream alone, and the picture is brought up to date at once when
// it shows again. Key colours are set only when the preview or what a key shows changed.
// The music mode (MusicLighting) writes its bars into the key frame in place of the effect
// engine. Everything runs on the GUI thread.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

#include "DeviceLinkTypes.h"
#include "device/LightModes.h"
#include "device/reports/LightStreamReports.h"
#include "hidStructInfoAll.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/MusicLighting.h"
#include "ui/mainwidget/devicePage/lightDeal/LightPreview.h"
#include "sdk/ZeblinSdkLight.h"
#include "sdk/ZeblinSdkXml.h"

class CurrentKeyboard;
class InteractiveLights;
class PreviewVisibility;
class QTimer;
class QWidget;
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
    static constexpr int SideZones = ZeblinLightSideRecords;
    // The custom slot the light stream writes through the 2.4 GHz receiver.
    static constexpr int CustomLightStreamSlot = 2;

    using AppliedLight = ::AppliedLight;

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // The keyboard the streams and the custom colours go to. Its model, its link (USB or
    // the receiver), what its lights offer and its profile are read from it when needed;
    // the tick intervals and the side strip follow when it tells what its lights offer.
    void setCurrentKeyboard(CurrentKeyboard *keyboard);

    void loadProfileLightConfig();
    void selectKeyboardLightMode(colorInfoData data);
    void selectSideLightMode(colorInfoData data);
    void changeKeyboardLightConfig(colorInfoData data);
    void changeSideLightConfig(colorInfoData data);

    void setPreviewEnabled(bool on);
    // The widget the key and side buttons lie in; the preview follows whether it is on
    // screen. Without one the preview counts as shown.
    void setPreviewPicture(QWidget *picture);
    bool isPreviewShown() const;
    void setFrameThreadsRunning(bool on);
    void setLightSyncRunning(bool on);
    bool isKeyFrameThreadRunning() const { return m_bKeyTickerOn; }
    bool isSideFrameThreadRunning() const { return m_bSideTickerOn; }

    void setRippleOrigin(int indexX, int indexY);
    // The interactive light modes' key presses (they start the ripple's origin).
    InteractiveLights *interactiveLights() const { return m_pInteractiveLights; }
    void writeCustomLed(int from, int flagIndex);
    void initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz);
    void setMusicCaptureRunning(bool on);
    // One music frame (the key tick in the music mode): the bars fall, the preview follows.
    void stepMusicFrame();

    // The picture's buttons the frames are shown on, set before the start: the key buttons
    // by row and column (null where there is none, and off the grid) and the side-light
    // zones in the keyboard view's order. clearButtons forgets them all.
    void setKeyButton(int row, int column, keyboardButCustom *key);
    keyboardButCustom *keyButton(int row, int column) const;
    void setSideLightButtons(const QList<sideLightButtonCustom *> &zones) { m_sideLightButtons = zones; }
    void clearButtons();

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
    // The keyboard reported side-light modes.
    bool hasSide() const;
    bool isPreviewEnabled() const { return m_bPreviewEnabled; }
    bool isLightSyncRunning() const { return m_bLightSync; }
    int keyTickerInterval() const;
    int sideTickerInterval() const;
    // QColor::darker factor of a target (0 keys, 1 side) at a brightness (clamped to 1..N+1).
    int darkerFactor(int target, int brightness) const;
    int darkerStep(int target) const;
    updateLightMainThread *keyTicker() const { return m_pKeyTicker; }
    updateLightMainThreadSide *sideTicker() const { return m_pSideTicker; }
    updateLightMainThreadUI *previewTicker() const { return m_pPreviewTicker; }
    sendLightUpdataThread *sendTicker() const { return m_pSendTicker; }
    MusicLighting &music() { return m_music; }
    const MusicLighting &music() const { return m_music; }
    // Speed Respond: effect value of a row's first key -> its level (rebuilt every key frame).
    const QMap<int, int> &speedRespondMap() const { return m_speedRespondMap; }
    // LEDs of the side part of a USB frame (the model's side lights, 33 without).
    int usbSideLedCount() const;
    bool hasRippleOrigin() const { return m_nRippleX != -1 && m_nRippleY != -1; }

    // The light streams (each a no-op without a keyboard).
    void sendColorFrameUsb();
    void sendColorPacketUsb(int target, int packet, const QByteArray &colourBytes);
    void sendColorFrame24G();

    // Frame callbacks of the effect engine: inside its frame call, on the GUI thread.
    void onKeyboardLightFrame(const LightFrameRecord *records);
    void onSideLightFrame(const LightFrameRecord *records);

private slots:
    void onSendLightSynchronize0x17Cmd();
    void catchUpFrames();
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onPreviewShownChanged(bool shown);

private:
    void updatePreviewPacing();
    // The key preview (and the Speed Respond map) from the key frame.
    void makeKeyPreview();
    void setKeyPreview(int cell, const QColor &colour);
    void setSidePreview(int zone, const QColor &colour);
    void applyLightConfig(int target);
    void pushKeyboardColorConfig();
    void pushSideColorConfig();
    void resetKeyPreview(const QColor &colour);
    void resetSidePreview(const QColor &colour);
    void initMusicColours();
    bool isLink24G() const;
    // What the current keyboard offers for a target (0 keys, 1 side; empty without one).
    LightTypeSupport support(int target) const;
    // The tick intervals and the side strip as the keyboard's offer now allows.
    void followLightSupport();
    // The side zones' valid marks as the effect engine takes them.
    void fillSideValidList();
    void queueUsbPacket(const Report &report);
    // The current keyboard's send and light queue switch; nothing without a keyboard.
    void send(const Report &report, const char *failureLine, ReportQueue queue = ReportQueue::Command) const;
    void setLightSendingEnabled(bool on) const;

    // Device and profile
    QPointer<CurrentKeyboard> m_keyboard;
    keyboardButCustom *m_keyButtons[ZeblinLightRows][ZeblinLightColumns] = {};
    QList<sideLightButtonCustom *> m_sideLightButtons;
    InteractiveLights *m_pInteractiveLights = nullptr;

    // Settings
    colorInfoData m_keyboardSettings = {};
    colorInfoData m_sideSettings = {};
    // A profile or a page has set them (before, they are the zero records).
    bool m_bKeySettingsSet = false;
    bool m_bSideSettingsSet = false;
    AppliedLight m_appliedKeyboard;
    AppliedLight m_appliedSide;

    // Frames and preview
    LightFrameRecord m_keyFrame[ZeblinLightRows][ZeblinLightColumns] = {};
    LightFrameRecord m_sideFrame[SideZones] = {};
    QColor m_keyPreview[ZeblinLightRows * ZeblinLightColumns];
    QColor m_sidePreview[SideZones];
    // The preview changed since it was last set on the picture; and the picture's count of
    // shown colours then (ShownLightRevision).
    bool m_bKeyPreviewDirty = true;
    bool m_bSidePreviewDirty = true;
    quint64 m_nKeysSetRevision = 0;
    quint64 m_nSideSetRevision = 0;
    PreviewVisibility *m_pPictureVisibility = nullptr;
    QList<int> m_sideValidList;
    QMap<int, int> m_speedRespondMap;
    int m_nRippleX = -1;
    int m_nRippleY = -1;
    LightRgb m_rippleColour{-1, -1, -1};

    // The USB frame as last built: its colours and its packets, rebuilt only when the
    // colours changed.
    std::vector<uint8_t> m_usbColours;
    std::vector<uint8_t> m_usbNextColours;
    std::vector<Report> m_usbPackets;

    // Flags and tickers
    bool m_bLightSync = false;
    bool m_bKeyTickerOn = false;
    bool m_bSideTickerOn = false;
    bool m_bPreviewEnabled = false;
    bool m_bUsbFrameBusy = false;
    // Key frames are being given together (catchUpFrames); a preview is owed for them.
    bool m_bKeyFramesBatched = false;
    bool m_bKeyPreviewOwed = false;
    bool m_bUsbPacketBusy = false;
    QTimer *m_pSyncKeepAliveTimer = nullptr;
    updateLightMainThread *m_pKeyTicker = nullptr;
    updateLightMainThreadSide *m_pSideTicker = nullptr;
    updateLightMainThreadUI *m_pPreviewTicker = nullptr;
    sendLightUpdataThread *m_pSendTicker = nullptr;

    MusicLighting m_music;
};
