#include "lightDealMain.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "MainHidInterFace.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/sideLightButtonCustom.h"

#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// The engine the frame callbacks reach: the effect engine's callback carries no user data.
lightDealMain *g_pLightEngine = nullptr;

void keyboardLightFrameCallback(LightFrameRecord *records)
{
    if (g_pLightEngine)
        g_pLightEngine->onKeyboardLightFrame(records);
}

void sideLightFrameCallback(LightFrameRecord *records)
{
    if (g_pLightEngine)
        g_pLightEngine->onSideLightFrame(records);
}

// Tick interval in ms by speed index (ledSpeed - 1).
constexpr int FiveStepTable[] = {28, 24, 16, 12, 8};
constexpr int TenStepTable[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

template <std::size_t N>
int intervalAt(const int (&table)[N], int speedIndex)
{
    return table[std::clamp(speedIndex, 0, int(N) - 1)];
}

// The keyboard takes the 5-step table for a speed count of 4 or less; the side strip only
// for exactly 4.
int keyboardInterval(int speedCount, int speedIndex)
{
    return speedCount <= 4 ? intervalAt(FiveStepTable, speedIndex) : intervalAt(TenStepTable, speedIndex);
}

int sideInterval(int speedCount, int speedIndex)
{
    return speedCount == 4 ? intervalAt(FiveStepTable, speedIndex) : intervalAt(TenStepTable, speedIndex);
}

lightDealMain::AppliedLight appliedFrom(const colorInfoData &d)
{
    lightDealMain::AppliedLight a;
    a.mode = d.ledType;
    a.brightness = d.ledBrightness;
    a.speedIndex = d.ledSpeed - 1;
    a.top = LightRgb{d.topColorR, d.topColorG, d.topColorB};
    a.bottom = LightRgb{d.bottomColorR, d.bottomColorG, d.bottomColorB};
    a.fullColour = d.fullColorMode == 1;
    return a;
}

// brightness value -> rank: 1 -> N + 1, ..., N + 1 -> 1; N = brightnessMax, 0 taken as 1.
void fillBrightness(const LightTypeSupport &support, QMap<int, int> &map, int &count, int &darkerStep)
{
    const int n = support.brightnessMax > 0 ? support.brightnessMax : 1;
    map.clear();
    for (int i = 1; i <= n + 1; ++i)
        map.insert(i, n + 2 - i);
    count = n;
    darkerStep = 160 / n;
}

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
    m_profileXmlPath = new char[256]();
    g_pLightEngine = this;

    m_pSyncKeepAliveTimer = new QTimer(this);
    m_pSyncKeepAliveTimer->setInterval(3000);
    connect(m_pSyncKeepAliveTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    m_pKeyTicker = new updateLightMainThread(this);
    m_pSideTicker = new updateLightMainThreadSide(this);
    m_pPreviewTicker = new updateLightMainThreadUI(nullptr);
    m_pSendTicker = new sendLightUpdataThread(this, nullptr);
    connect(m_pKeyTicker, &updateLightMainThread::sigDviceUpdateAllKeyColor, this,
            &lightDealMain::onDviceUpdateAllKeyColor);
    connect(m_pSideTicker, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
            &lightDealMain::onDviceUpdateAllSideLightColor);
    connect(m_pPreviewTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllKeyColorUI);
    connect(m_pPreviewTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllSideLightColorUI);
    connect(m_pSendTicker, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    m_pCapture = new DSoundCardAudioCapture(nullptr);
    connect(m_pCapture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &lightDealMain::onSendCaptureAudioData);
    m_pOutputDeviceWatcher = new QTimer(this);
    m_pOutputDeviceWatcher->setInterval(1000);
    connect(m_pOutputDeviceWatcher, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
}

lightDealMain::~lightDealMain()
{
    m_pKeyTicker->stopAndWait();
    m_pSideTicker->stopAndWait();
    m_pPreviewTicker->stopAndWait();
    m_pSendTicker->stopAndWait();
    m_pSyncKeepAliveTimer->stop();
    m_pOutputDeviceWatcher->stop();
    if (m_pCapture->isCaptureRunning())
        m_pCapture->stopCapture();
    if (g_pLightEngine == this)
        g_pLightEngine = nullptr;
    delete m_pPreviewTicker;
    delete m_pSendTicker;
    delete m_pCapture;
    delete[] m_profileXmlPath;
}

// ---------------------------------------------------------------- device

void lightDealMain::setHidStructInfo(hidStructInfoAll info)
{
    m_hidInfo = info;
    m_strModelName = hidRecordText(m_hidInfo.modelName);
}

void lightDealMain::setLightTypeSupport(LightTypeSupport keyboard, LightTypeSupport side)
{
    m_keyboardSupport = keyboard;
    m_sideSupport = side;
    m_bHasSide = !side.lightTypeList.isEmpty();
    fillBrightness(keyboard, m_keyboardBrightnessMap, m_nKeyboardBrightnessCount, m_nKeyboardDarkerStep);
    m_nKeyboardSpeedCount = keyboard.speedMax;
    fillBrightness(side, m_sideBrightnessMap, m_nSideBrightnessCount, m_nSideDarkerStep);
    m_nSideSpeedCount = side.speedMax;
}

int lightDealMain::darkerFactor(int target, int brightness) const
{
    const QMap<int, int> &map = target == 0 ? m_keyboardBrightnessMap : m_sideBrightnessMap;
    if (map.isEmpty())
        return 100;
    // A brightness outside 1..N+1 (a profile or a keyboard report) counts as the nearest.
    const int rank = map.value(std::clamp(brightness, map.firstKey(), map.lastKey()));
    return (rank - 1) * darkerStep(target) + 100;
}

int lightDealMain::keyTickerInterval() const { return m_pKeyTicker->interval(); }

int lightDealMain::sideTickerInterval() const { return m_pSideTicker->interval(); }

// ---------------------------------------------------------------- settings

void lightDealMain::applyLightConfig(int target)
{
    if (target == 0) {
        m_appliedKeyboard = appliedFrom(m_keyboardSettings);
        if (m_pKeyTicker)
            m_pKeyTicker->setInterval(keyboardInterval(m_nKeyboardSpeedCount, m_appliedKeyboard.speedIndex));
        if (m_appliedKeyboard.mode == MusicMode) {
            initMusicColours();
            setMusicCaptureRunning(true);
        } else {
            setMusicCaptureRunning(false);
        }
    } else if (target == 1 && m_bHasSide) {
        m_appliedSide = appliedFrom(m_sideSettings);
        if (m_pSideTicker)
            m_pSideTicker->setInterval(sideInterval(m_nSideSpeedCount, m_appliedSide.speedIndex));
    }
}

void lightDealMain::pushKeyboardColorConfig()
{
    const QByteArray model = m_strModelName.toLatin1();
    CZeblinHid_SetKeyboardColorInfoDataStu(m_keyboardSettings, m_hidInfo.layoutNumber, model.constData(),
                                           m_bHasSide ? 1 : 0);
}

void lightDealMain::pushSideColorConfig()
{
    const std::list<int> valid(m_sideValidList.cbegin(), m_sideValidList.cend());
    CZeblinHid_SetSideColorInfoDataStu(m_sideSettings, int(valid.size()), valid);
}

void lightDealMain::loadProfileLightConfig()
{
    resetKeyPreview(QColor(0, 0, 0, 255));
    resetSidePreview(QColor(0, 0, 0, 255));
    DDataManager *data = DDataManager::getInstance();
    m_nProfileIndex = data->getProfileIndex();
    data->getProfileXmlPath(m_profileXmlPath);
    const QByteArray index = QByteArray::number(m_nProfileIndex);

    colorInfoData record {};
    int mode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath, index.constData(), 0);
    if (CZeblinXML_SelectProfileColorDataInfo(m_profileXmlPath, index.constData(), 0, mode, &record) & 0xff) {
        m_keyboardSettings = record;
        applyLightConfig(0);
    }
    record = colorInfoData {};
    mode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(m_profileXmlPath, index.constData(), 1);
    if (CZeblinXML_SelectProfileColorDataInfo(m_profileXmlPath, index.constData(), 1, mode, &record) & 0xff) {
        m_sideSettings = record;
        applyLightConfig(1);
    }
    pushKeyboardColorConfig();
    if (m_bHasSide) {
        m_sideValidList.clear();
        // The side frame has 60 zones; a layout with more lights the first 60.
        for (sideLightButtonCustom *zone : qAsConst(sideLightButtons)) {
            if (m_sideValidList.size() >= SideZones)
                break;
            m_sideValidList.append(zone ? zone->getValidStatus() : 0);
        }
        pushSideColorConfig();
    }
}

void lightDealMain::selectKeyboardLightMode(colorInfoData data)
{
    m_keyboardSettings = data;
    applyLightConfig(0);
    pushKeyboardColorConfig();
}

void lightDealMain::selectSideLightMode(colorInfoData data)
{
    m_sideSettings = data;
    applyLightConfig(1);
    pushSideColorConfig();
}

void lightDealMain::changeKeyboardLightConfig(colorInfoData data)
{
    m_keyboardSettings = data;
    resetKeyPreview(QColor(0, 0, 0, 255));
    applyLightConfig(0);
    CZeblinHid_SetKeyboardColorInfoDataStuHaveChanged(m_keyboardSettings);
}

void lightDealMain::changeSideLightConfig(colorInfoData data)
{
    m_sideSettings = data;
    resetSidePreview(QColor(0, 0, 0, 255));
    applyLightConfig(1);
    CZeblinHid_SetSideColorInfoDataStuHaveChanged(m_sideSettings);
}

void lightDealMain::resetKeyPreview(const QColor &colour)
{
    std::fill(std::begin(m_keyPreview), std::end(m_keyPreview), colour);
}

void lightDealMain::resetSidePreview(const QColor &colour)
{
    std::fill(std::begin(m_sidePreview), std::end(m_sidePreview), colour);
}

// ---------------------------------------------------------------- tickers

void lightDealMain::setFrameThreadsRunning(bool on)
{
    if (on) {
        if (!m_pKeyTicker->isRunning()) {
            m_bKeyTickerOn = true;
            m_pKeyTicker->setRunning(true);
            m_pKeyTicker->start(QThread::InheritPriority);
        }
        if (!m_pSideTicker->isRunning()) {
            m_bSideTickerOn = true;
            m_pSideTicker->setRunning(true);
            m_pSideTicker->start(QThread::InheritPriority);
        }
        if (!m_pPreviewTicker->isRunning()) {
            m_pPreviewTicker->setRunning(true);
            m_pPreviewTicker->start(QThread::InheritPriority);
        }
        return;
    }
    if (m_pPreviewTicker->isRunning())
        m_pPreviewTicker->stopAndWait();
    if (m_pKeyTicker->isRunning() || m_pSideTicker->isRunning()) {
        m_bKeyTickerOn = false;
        m_pKeyTicker->stopAndWait();
        m_bSideTickerOn = false;
        m_pSideTicker->stopAndWait();
    }
}

void lightDealMain::setLightSyncRunning(bool on)
{
    if (on) {
        if (m_pSendTicker->isRunning())
            return;
        if (m_pHidInterface)
            m_pHidInterface->setLightSendingEnabled(true);
        m_bLightSync = true;
        onSendLightSynchronize0x17Cmd();
        m_pSyncKeepAliveTimer->start();
        m_pSendTicker->setRunning(true);
        m_pSendTicker->start(QThread::InheritPriority);
        return;
    }
    if (!m_pSendTicker->isRunning())
        return;
    if (m_pHidInterface)
        m_pHidInterface->setLightSendingEnabled(false);
    m_pSendTicker->stopAndWait();
    if (m_pSyncKeepAliveTimer->isActive())
        m_pSyncKeepAliveTimer->stop();
    m_bLightSync = false;
    onSendLightSynchronize0x17Cmd();
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    if (m_keyboardSettings.ledType == MusicMode)
        musicStep();
    else
        CZeblinHid_keyboardLightColorRuning(keyboardLightFrameCallback);
}

void lightDealMain::onDviceUpdateAllSideLightColor() { CZeblinHid_sideLightColorRuning(sideLightFrameCallback); }

void lightDealMain::onKeyboardLightFrame(const LightFrameRecord *records)
{
    // Custom colours come from the key widgets, not from the effect engine.
    if (m_appliedKeyboard.mode == CustomMode)
        return;
    std::memcpy(m_keyFrame, records, sizeof(m_keyFrame));
}

void lightDealMain::onSideLightFrame(const LightFrameRecord *records)
{
    std::memcpy(m_sideFrame, records, sizeof(m_sideFrame));
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    if (!m_bKeyTickerOn || !m_bPreviewEnabled)
        return;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            // The grid is emptied when the keyboard picture goes; such cells are skipped.
            if (keyboardButCustom *key = keyButtons[row][column])
                key->setShowLightColor(m_keyPreview[row * GridColumns + column]);
        }
    }
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_bSideTickerOn || !m_bHasSide || !m_bPreviewEnabled)
        return;
    const int zones = std::min(int(sideLightButtons.size()), int(SideZones));
    for (int zone = 0; zone < zones; ++zone) {
        if (sideLightButtonCustom *button = sideLightButtons.at(zone))
            button->setLightColor(m_sidePreview[zone]);
    }
}

// The light synchronisation report, the light stream, the custom slot and the ripple
// origin of the 2.4 GHz stream come with the light streams.
void lightDealMain::onSendLightSynchronize0x17Cmd() {}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid() {}

void lightDealMain::setRippleOrigin(int indexX, int indexY)
{
    m_nRippleX = indexX;
    m_nRippleY = indexY;
}

void lightDealMain::writeCustomLed(int from, int flagIndex)
{
    m_nCustomLedSource = from;
    m_nCustomLedSlot = flagIndex;
}

// ---------------------------------------------------------------- music mode

void lightDealMain::initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz)
{
    Q_UNUSED(bandCount) Q_UNUSED(lowHz) Q_UNUSED(highHz)
    m_nMusicLayout = layoutNumber;
}

// The band colours and the music frames come with the spectrum analysis.
void lightDealMain::initMusicColours() {}

void lightDealMain::musicStep() {}

void lightDealMain::onSendCaptureAudioData(QByteArray data, int dataSize)
{
    Q_UNUSED(dataSize)
    m_audioBuffer.append(data);
}

void lightDealMain::onAudioOutputDevListChanging() {}

void lightDealMain::setMusicCaptureRunning(bool on)
{
    m_bMusicOn = on;
    if (on) {
        if (m_pCapture->isCaptureRunning())
            return;
        m_strOutputDevice.clear();
        m_pOutputDeviceWatcher->start();
        resetKeyPreview(QColor(0, 0, 0, 128));
        m_pCapture->startCapture();
        return;
    }
    m_pOutputDeviceWatcher->stop();
    if (m_pCapture->isCaptureRunning()) {
        m_pCapture->stopCapture();
        resetKeyPreview(QColor(0, 0, 0, 128));
    }
}

quint8 lightDealMain::stepFade(int &value, quint8 step, quint8 direction)
{
    if (direction == 1) {
        if (value + step > 255) {
            value = 255;
            return 1;
        }
        value += step;
        return 0;
    }
    if (direction == 2) {
        if (step > value) {
            value = 0;
            return 2;
        }
        value -= step;
        return 0;
    }
    return 0;
}
