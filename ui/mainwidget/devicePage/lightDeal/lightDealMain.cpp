#include "lightDealMain.h"

#include "DDataManager.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "MainHidInterFace.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/sideLightButtonCustom.h"
#include "device/reports/LightReports.h"
#include "device/reports/LightStreamReports.h"
#include "platform/ZeblinLog.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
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

    m_analysisFormat.setSampleRate(44100);
    m_analysisFormat.setChannelCount(2);
    m_analysisFormat.setSampleSize(16);
    m_analysisFormat.setCodec(QStringLiteral("audio/pcm"));
    m_analysisFormat.setByteOrder(QAudioFormat::LittleEndian);
    m_analysisFormat.setSampleType(QAudioFormat::SignedInt);
    m_audioBuffer.reserve(2 * AudioBlockBytes);
    connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &lightDealMain::onSpectrumChanged);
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
    const ModelEntry *model = ModelCatalog::instance().find(m_strModelName);
    m_nUsbSideLeds = model ? model->usbSideLedCount() : ModelEntry::DefaultUsbSideLeds;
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
        stepMusicFrame();
    else
        CZeblinHid_keyboardLightColorRuning(keyboardLightFrameCallback);
}

void lightDealMain::onDviceUpdateAllSideLightColor() { CZeblinHid_sideLightColorRuning(sideLightFrameCallback); }

void lightDealMain::onKeyboardLightFrame(const LightFrameRecord *records)
{
    const int factor = darkerFactor(0, m_appliedKeyboard.brightness);
    // Custom colours come from the key widgets (writeCustomLed), not from the effect
    // engine; each frame shows them and stores them back on the widgets.
    if (m_appliedKeyboard.mode == CustomMode) {
        for (int row = 0; row < GridRows; ++row) {
            for (int column = 0; column < GridColumns; ++column) {
                const LightFrameRecord &r = m_keyFrame[row][column];
                QColor colour(std::clamp(r.red, 0, 255), std::clamp(r.green, 0, 255), std::clamp(r.blue, 0, 255), 255);
                if (keyboardButCustom *key = keyButtons[row][column])
                    key->setKeyLightColor(colour);
                colour.setAlpha(r.red == 0 && r.green == 0 && r.blue == 0 ? 0 : LightPreview::KeyOpacity);
                m_keyPreview[row * GridColumns + column] = LightPreview::darkened(colour, factor);
            }
        }
        return;
    }
    std::memcpy(m_keyFrame, records, sizeof(m_keyFrame));
    const int mode = m_keyboardSettings.ledType;
    if (!LightPreview::hasKeyRule(mode))
        return;
    m_speedRespondMap.clear();
    const bool bottomSet = LightPreview::isSet(m_appliedKeyboard.bottom);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const LightFrameRecord &r = m_keyFrame[row][column];
            QColor colour;
            LightPreview::keyColour(mode, m_appliedKeyboard, r, row, column, colour);
            m_keyPreview[row * GridColumns + column] = LightPreview::darkened(colour, factor);
            if (mode == SpeedRespondMode && column == 0) {
                const int value = bottomSet ? r.level : std::min(r.level, LightPreview::LevelCap);
                if (value > 0)
                    m_speedRespondMap.insert(r.effectValue, value);
            }
        }
    }
}

void lightDealMain::onSideLightFrame(const LightFrameRecord *records)
{
    std::memcpy(m_sideFrame, records, sizeof(m_sideFrame));
    const int mode = m_sideSettings.ledType;
    if (!LightPreview::hasSideRule(mode))
        return;
    const int factor = darkerFactor(1, m_appliedSide.brightness);
    const int zones = std::min(int(m_sideValidList.size()), int(SideZones));
    for (int zone = 0; zone < zones; ++zone) {
        QColor colour;
        bool darken = true;
        LightPreview::sideColour(mode, m_appliedSide, m_sideFrame[zone], colour, darken);
        m_sidePreview[zone] = darken ? LightPreview::darkened(colour, factor) : colour;
    }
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

// ---------------------------------------------------------------- light streams

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_pHidInterface)
        return;
    const Report report = LightStreamReports::lightSyncReport(m_bLightSync);
    if (m_pHidInterface->queueCommand(report.data()) < 0)
        qCDebug(zeblinLog) << "USB serial port [ Into Light Synchronous ] Failed ...";
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    // A tick queued before synchronisation was switched off arrives after it: nothing
    // may follow the 0x16 that ended it.
    if (!m_bLightSync)
        return;
    if (m_hidInfo.is24G == 0)
        sendColorFrameUsb();
    else if (m_hidInfo.is24G == 1)
        sendColorFrame24G();
}

void lightDealMain::sendColorFrameUsb()
{
    if (m_bUsbFrameBusy)
        return;
    m_bUsbFrameBusy = true;
    using LightStreamReports::LedsPerPacket;
    QByteArray bytes;
    bytes.reserve(LedsPerPacket * 3);
    auto append = [&bytes](const QColor &c) {
        bytes.append(char(c.red()));
        bytes.append(char(c.green()));
        bytes.append(char(c.blue()));
    };
    int packet = 0;
    for (int k = 1; k <= GridRows * GridColumns; ++k) {
        append(m_keyPreview[k - 1]);
        if (k % LedsPerPacket == 0 || (k % LedsPerPacket == 6 && packet == 7)) {
            sendColorPacketUsb(0, packet, bytes);
            bytes.clear();
            ++packet;
        }
    }
    // The side part goes out for every model; zones beyond the preview are black.
    const int count = m_nUsbSideLeds;
    const int rest = count % LedsPerPacket;
    const int last = rest > 0 ? count / LedsPerPacket : count / LedsPerPacket - 1;
    packet = 0;
    for (int l = 1; l <= count; ++l) {
        append(l <= SideZones ? m_sidePreview[l - 1] : QColor(0, 0, 0));
        if (l % LedsPerPacket == 0) {
            sendColorPacketUsb(1, packet, bytes);
            bytes.clear();
            ++packet;
        } else if (l % LedsPerPacket == rest && packet == last) {
            sendColorPacketUsb(1, packet, bytes);
            bytes.clear();
        }
    }
    m_bUsbFrameBusy = false;
}

void lightDealMain::sendColorPacketUsb(int target, int packet, const QByteArray &colourBytes)
{
    if (m_bUsbPacketBusy || !m_bLightSync)
        return;
    m_bUsbPacketBusy = true;
    const Report report = LightStreamReports::lightPacket(
        target, packet, reinterpret_cast<const uint8_t *>(colourBytes.constData()), int(colourBytes.size()));
    if (m_pHidInterface && m_pHidInterface->queueLightPacket(report.data()) < 0)
        qCDebug(zeblinLog) << "USB serial port [Write keyboard Color] Failed ... USB";
    m_bUsbPacketBusy = false;
}

void lightDealMain::fillKeyPayload24G(uint8_t *payload)
{
    auto low = [](int value) { return uint8_t(value & 0xFF); };
    switch (m_keyboardSettings.ledType) {
    case 0: // Static
    case 1: // Breath
    case 3: // Neon
        payload[0] = low(m_keyPreview[0].red());
        payload[1] = low(m_keyPreview[0].green());
        payload[2] = low(m_keyPreview[0].blue());
        break;
    case 6:  // Reactive
    case 7:  // Aurora
    case 8:  // Ripple
    case 11: // Cross
    case 16: // Fireworks
        if (hasRippleOrigin()) {
            payload[0] = low(m_nRippleX);
            payload[1] = low(m_nRippleY);
            payload[2] = low(m_rippleColour.red);
            payload[3] = low(m_rippleColour.green);
            payload[4] = low(m_rippleColour.blue);
            // Sent once; the colour stays for the record.
            m_nRippleX = -1;
            m_nRippleY = -1;
        }
        break;
    case SpeedRespondMode:
        if (!m_speedRespondMap.isEmpty()) {
            payload[0] = low(m_speedRespondMap.lastKey());
            payload[1] = low(m_speedRespondMap.last());
        }
        break;
    case 14: // Auto Ripple
        if (m_keyFrame[0][0].autoRipple == 1) {
            const AutoRippleState s = CZeblinHid_GetCurrentAutoRippleLightConfig();
            const int values[] = {s.row, s.column, s.red, s.green, s.blue};
            for (int i = 0; i < 5; ++i)
                payload[i] = low(values[i]);
        }
        break;
    case MusicMode: {
        // Each band sends the level and intensity of its last column. Every band is
        // looked at: a band without columns (the narrow layouts have some at both ends)
        // sends 0 and 0 and the bands after it still send theirs.
        const QList<int> &perBand = m_music.columnsPerBand();
        const QList<int> &levels = m_music.columnLevels();
        const QList<int> &intensities = m_music.columnIntensities();
        int sum = 0;
        for (int band = 0; band < MusicBands && band < perBand.size(); ++band) {
            const int count = perBand.at(band);
            if (count <= 0)
                continue;
            sum += count;
            payload[band] = low(levels.value(sum - 1));
            payload[MusicBands + band] = low(intensities.value(sum - 1));
        }
        break;
    }
    default: // Custom, Wave, Radar, Snake, Twinkle, Striation and the rest: mode only
        break;
    }
}

void lightDealMain::fillSidePayload24G(uint8_t *payload)
{
    switch (m_sideSettings.ledType) {
    case 0: // Static
    case 1: // Breath
    case 4: // Neon
    case 5: // Close
        payload[0] = uint8_t(m_sidePreview[0].red());
        payload[1] = uint8_t(m_sidePreview[0].green());
        payload[2] = uint8_t(m_sidePreview[0].blue());
        break;
    case 3: { // Collision
        const SideCollisionState s = CZeblinHid_GetSideCollisionLightRuningConfig();
        const uint8_t values[] = {s.leftHead, s.rightHead, s.phase, s.stage, s.round};
        std::copy(std::begin(values), std::end(values), payload);
        break;
    }
    default:
        break;
    }
}

void lightDealMain::sendColorFrame24G()
{
    LightStreamReports::Frame24G frame;
    frame.keyboardMode = m_keyboardSettings.ledType;
    fillKeyPayload24G(frame.keyPayload);
    frame.hasSide = m_bHasSide;
    if (m_bHasSide) {
        frame.sideMode = m_sideSettings.ledType;
        fillSidePayload24G(frame.sidePayload);
    }
    const Report report = LightStreamReports::frame24G(frame, QDateTime::currentMSecsSinceEpoch());
    if (m_pHidInterface && m_pHidInterface->queueCommand(report.data()) < 0)
        qCDebug(zeblinLog) << "USB serial port [Write keyboard Color] Failed ... 2.4G";
}

void lightDealMain::setRippleOrigin(int indexX, int indexY)
{
    if (!isLink24G())
        return;
    m_nRippleX = indexX;
    m_nRippleY = indexY;
    m_rippleColour = CZeblinHid_GetCurrentRippleLightColor();
}

void lightDealMain::writeCustomLed(int from, int flagIndex)
{
    // The next key frame previews these records (custom mode) and stores them back.
    std::array<uint8_t, LightReports::CustomLightColourBytes> colours {};
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            // The grid is emptied when the keyboard picture goes: such cells are black.
            const keyboardButCustom *key = keyButtons[row][column];
            const QColor colour = key ? key->getKeyLightColor() : QColor(0, 0, 0);
            LightFrameRecord record {};
            record.red = colour.red();
            record.green = colour.green();
            record.blue = colour.blue();
            record.level = 255;
            m_keyFrame[row][column] = record;
            const int cell = row * GridColumns + column;
            colours[size_t(cell * 3)] = uint8_t(record.red);
            colours[size_t(cell * 3 + 1)] = uint8_t(record.green);
            colours[size_t(cell * 3 + 2)] = uint8_t(record.blue);
        }
    }
    // Through the receiver the keyboard cannot take a stream of every key: the colours go
    // into its custom slot 2, for a preset just chosen or for painted keys of a preset
    // that holds no use slot of the keyboard.
    if (!isLink24G() || !(from == 0 || (from == 1 && flagIndex == -1)) || !m_pHidInterface)
        return;
    for (const Report &packet : LightReports::customLightPackets(CustomLightStreamSlot, colours)) {
        if (m_pHidInterface->queueCommand(packet.data()) < 0)
            qCDebug(zeblinLog) << "USB serial port [Write custom-Led] Failed ...";
    }
}

// ---------------------------------------------------------------- music mode

void lightDealMain::initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz)
{
    m_music.initMusicalRhythm(layoutNumber, bandCount, lowHz, highHz, DDataManager::getInstance()->getCurrentHidName());
}

void lightDealMain::initMusicColours()
{
    m_music.initMusicColours(m_keyFrame, m_keyPreview, m_appliedKeyboard.fullColour, m_appliedKeyboard.top);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            if (keyboardButCustom *key = keyButtons[row][column]) {
                QColor shown = m_keyPreview[row * GridColumns + column];
                shown.setAlpha(180);
                key->setShowLightColor(shown);
            }
        }
    }
}

void lightDealMain::stepMusicFrame()
{
    m_music.stepMusicFrame(m_keyFrame, m_keyPreview, m_appliedKeyboard.bottom,
                           darkerFactor(0, m_appliedKeyboard.brightness));
}

void lightDealMain::onSendCaptureAudioData(QByteArray data, int dataSize)
{
    if (!m_bMusicOn)
        return;
    // The buffer counts bytes; a packet that ends inside a frame is simply continued by
    // the next one.
    m_audioBuffer.append(data.constData(), std::clamp(dataSize, 0, int(data.size())));
    if (m_audioBuffer.size() <= AudioBlockBytes)
        return;
    if (m_nBlockCounter == 0) {
        const QByteArray block = m_audioBuffer.left(AudioBlockBytes);
        m_audioBuffer.resize(0);
        m_analyser.calculate(block, m_analysisFormat);
        std::fputs("-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------\n",
                   stdout);
    }
    m_nBlockCounter = (m_nBlockCounter + 1) % 10;
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum)
{
    if (!m_bMusicOn)
        return;
    m_spectrum = spectrum;
    m_music.takeSpectrum(m_spectrum, m_keyFrame);
}

bool lightDealMain::isOutputDeviceWatcherRunning() const { return m_pOutputDeviceWatcher->isActive(); }

void lightDealMain::startMusicCapture()
{
    m_analyser.abortAnalysis();
    m_pCapture->startCapture();
}

void lightDealMain::onAudioOutputDevListChanging()
{
    QString name;
    bool restarted = false;
    if (DSoundCardAudioCapture::defaultOutputName(&name, OutputDeviceQueryBoundMs) && !name.isEmpty()
        && !name.startsWith(QChar(0xFFFD))) {
        m_bOutputDeviceChanged = !m_strOutputDevice.isEmpty() && m_strOutputDevice != name;
        if (m_bOutputDeviceChanged) {
            m_pCapture->stopCapture();
            startMusicCapture();
            restarted = true;
        }
        m_strOutputDevice = name;
    }
    // A capture that ended by itself (or never started) is tried again while music mode
    // is on.
    if (m_bMusicOn && !restarted && !m_pCapture->isCaptureRunning())
        startMusicCapture();
}

void lightDealMain::setMusicCaptureRunning(bool on)
{
    m_bMusicOn = on;
    if (on) {
        if (m_pCapture->isCaptureRunning())
            return;
        m_strOutputDevice.clear();
        m_pOutputDeviceWatcher->start();
        resetKeyPreview(QColor(0, 0, 0, 128));
        startMusicCapture();
        return;
    }
    m_pOutputDeviceWatcher->stop();
    if (m_pCapture->isCaptureRunning()) {
        m_pCapture->stopCapture();
        m_analyser.abortAnalysis();
        resetKeyPreview(QColor(0, 0, 0, 128));
    }
}

quint8 lightDealMain::stepFade(int &value, quint8 step, quint8 direction)
{
    return MusicLevels::stepFade(value, step, direction);
}
