#include "lightDealMain.h"

#include "DDataManager.h"
#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/lightDeal/InteractiveLights.h"
#include "ui/mainwidget/devicePage/lightDeal/LightTickers.h"
#include "ui/mainwidget/devicePage/lightDeal/PreviewVisibility.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "keyboardView/ShownLightRevision.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/sideLightButtonCustom.h"
#include "device/reports/LightReports.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <list>

namespace {

const char SyncFailed[] = "USB serial port [ Into Light Synchronous ] Failed ...";
const char UsbColourFailed[] = "USB serial port [Write keyboard Color] Failed ... USB";
const char ColourFailed24G[] = "USB serial port [Write keyboard Color] Failed ... 2.4G";
const char CustomLedFailed[] = "USB serial port [Write custom-Led] Failed ...";

// The effect engine hands each frame back with the lighting it was asked for.
void keyboardLightFrameReceiver(void *lighting, LightFrameRecord *records)
{
    static_cast<lightDealMain *>(lighting)->onKeyboardLightFrame(records);
}

void sideLightFrameReceiver(void *lighting, LightFrameRecord *records)
{
    static_cast<lightDealMain *>(lighting)->onSideLightFrame(records);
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

// The brightness steps of a target: its brightnessMax N, 0 taken as 1.
int brightnessSteps(const LightTypeSupport &support)
{
    return support.brightnessMax > 0 ? support.brightnessMax : 1;
}

void appendRgb(std::vector<uint8_t> &out, const QColor &c)
{
    out.push_back(uint8_t(c.red()));
    out.push_back(uint8_t(c.green()));
    out.push_back(uint8_t(c.blue()));
}

void copyRgb(const QColor &c, uint8_t *out)
{
    out[0] = uint8_t(c.red() & 0xFF);
    out[1] = uint8_t(c.green() & 0xFF);
    out[2] = uint8_t(c.blue() & 0xFF);
}

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent), m_music(m_keyFrame, this)
{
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
    // The key and side tickers wake no one: the frames due are made when the preview or
    // the stream needs them, so the four tickers share the wake-ups of the 30 ms two.
    m_pKeyTicker->setCallerPaced(true);
    m_pSideTicker->setCallerPaced(true);
    connect(m_pPreviewTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::catchUpFrames);
    connect(m_pPreviewTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllKeyColorUI);
    connect(m_pPreviewTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllSideLightColorUI);
    connect(m_pSendTicker, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);
    m_pPictureVisibility = new PreviewVisibility(this);
    connect(m_pPictureVisibility, &PreviewVisibility::shownChanged, this, &lightDealMain::onPreviewShownChanged);
    m_pInteractiveLights = new InteractiveLights(this);
    connect(m_pInteractiveLights, &InteractiveLights::keyPressedAt, this, &lightDealMain::setRippleOrigin);
}

lightDealMain::~lightDealMain()
{
    m_pKeyTicker->stopAndWait();
    m_pSideTicker->stopAndWait();
    m_pPreviewTicker->stopAndWait();
    m_pSendTicker->stopAndWait();
    m_pSyncKeepAliveTimer->stop();
    delete m_pPreviewTicker;
    delete m_pSendTicker;
}

// ---------------------------------------------------------------- device

LightTypeSupport lightDealMain::support(int target) const
{
    if (!m_keyboard)
        return LightTypeSupport();
    return target == 0 ? m_keyboard->keyLightSupport() : m_keyboard->sideLightSupport();
}

bool lightDealMain::hasSide() const
{
    return m_keyboard && m_keyboard->hasSideLights();
}

bool lightDealMain::isLink24G() const
{
    return m_keyboard && m_keyboard->isThroughReceiver();
}

int lightDealMain::usbSideLedCount() const
{
    const ModelEntry *model = m_keyboard ? m_keyboard->model() : nullptr;
    return model ? model->usbSideLedCount() : ModelEntry::DefaultUsbSideLeds;
}

int lightDealMain::darkerStep(int target) const
{
    return 160 / brightnessSteps(support(target));
}

int lightDealMain::darkerFactor(int target, int brightness) const
{
    // Brightness 1 is the darkest of N + 1 levels, N + 1 the full one; a brightness outside
    // 1..N+1 (a profile or a keyboard report) counts as the nearest.
    const int n = brightnessSteps(support(target));
    const int rank = n + 2 - std::clamp(brightness, 1, n + 1);
    return (rank - 1) * (160 / n) + 100;
}

int lightDealMain::keyTickerInterval() const { return m_pKeyTicker->interval(); }

int lightDealMain::sideTickerInterval() const { return m_pSideTicker->interval(); }

// ---------------------------------------------------------------- settings

void lightDealMain::applyLightConfig(int target)
{
    if (target == 0) {
        m_appliedKeyboard = appliedFrom(m_keyboardSettings);
        if (m_pKeyTicker)
            m_pKeyTicker->setInterval(keyboardInterval(support(0).speedMax, m_appliedKeyboard.speedIndex));
        if (m_appliedKeyboard.mode == LightMusicalRhythm) {
            initMusicColours();
            setMusicCaptureRunning(true);
        } else {
            setMusicCaptureRunning(false);
        }
    } else if (target == 1 && hasSide()) {
        m_appliedSide = appliedFrom(m_sideSettings);
        if (m_pSideTicker)
            m_pSideTicker->setInterval(sideInterval(support(1).speedMax, m_appliedSide.speedIndex));
    }
}

void lightDealMain::pushKeyboardColorConfig()
{
    const QByteArray model = m_keyboard ? m_keyboard->modelName().toLatin1() : QByteArray();
    const int layout = m_keyboard ? m_keyboard->record().layoutNumber : 0;
    CZeblinHid_SetKeyboardColorInfoDataStu(m_keyboardSettings, layout, model.constData(), hasSide() ? 1 : 0);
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
    const QByteArray path = m_keyboard ? m_keyboard->settingsPath() : QByteArray();
    const QByteArray index = QByteArray::number(m_keyboard ? m_keyboard->settingsIndex() : 1);

    colorInfoData record {};
    int mode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), index.constData(), 0);
    if (CZeblinXML_SelectProfileColorDataInfo(path.constData(), index.constData(), 0, mode, &record) & 0xff) {
        m_keyboardSettings = record;
        m_bKeySettingsSet = true;
        applyLightConfig(0);
    }
    record = colorInfoData {};
    mode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), index.constData(), 1);
    if (CZeblinXML_SelectProfileColorDataInfo(path.constData(), index.constData(), 1, mode, &record) & 0xff) {
        m_sideSettings = record;
        m_bSideSettingsSet = true;
        applyLightConfig(1);
    }
    pushKeyboardColorConfig();
    if (hasSide()) {
        fillSideValidList();
        pushSideColorConfig();
    }
}

namespace {

bool onKeyGrid(int row, int column)
{
    return row >= 0 && row < ZeblinLightRows && column >= 0 && column < ZeblinLightColumns;
}

} // namespace

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom *key)
{
    if (onKeyGrid(row, column))
        m_keyButtons[row][column] = key;
}

keyboardButCustom *lightDealMain::keyButton(int row, int column) const
{
    return onKeyGrid(row, column) ? m_keyButtons[row][column] : nullptr;
}

void lightDealMain::clearButtons()
{
    std::memset(m_keyButtons, 0, sizeof(m_keyButtons));
    m_sideLightButtons.clear();
}

void lightDealMain::fillSideValidList()
{
    m_sideValidList.clear();
    // The side frame has 60 zones; a layout with more lights the first 60.
    for (sideLightButtonCustom *zone : qAsConst(m_sideLightButtons)) {
        if (m_sideValidList.size() >= SideZones)
            break;
        m_sideValidList.append(zone ? zone->getValidStatus() : 0);
    }
}

void lightDealMain::followLightSupport()
{
    // What was set before goes on with what the keyboard now offers: the key ticker's
    // interval from its speed count, and the side settings, which count only with side
    // lights, applied and handed on as at a profile load.
    if (m_bKeySettingsSet) {
        m_pKeyTicker->setInterval(keyboardInterval(support(0).speedMax, m_appliedKeyboard.speedIndex));
        pushKeyboardColorConfig();
    }
    if (m_bSideSettingsSet && hasSide()) {
        applyLightConfig(1);
        fillSideValidList();
        pushSideColorConfig();
    }
}

void lightDealMain::selectKeyboardLightMode(colorInfoData data)
{
    m_keyboardSettings = data;
    m_bKeySettingsSet = true;
    applyLightConfig(0);
    pushKeyboardColorConfig();
}

void lightDealMain::selectSideLightMode(colorInfoData data)
{
    m_sideSettings = data;
    m_bSideSettingsSet = true;
    applyLightConfig(1);
    pushSideColorConfig();
}

void lightDealMain::changeKeyboardLightConfig(colorInfoData data)
{
    m_keyboardSettings = data;
    m_bKeySettingsSet = true;
    resetKeyPreview(QColor(0, 0, 0, 255));
    applyLightConfig(0);
    CZeblinHid_SetKeyboardColorInfoDataStuHaveChanged(m_keyboardSettings);
}

void lightDealMain::changeSideLightConfig(colorInfoData data)
{
    m_sideSettings = data;
    m_bSideSettingsSet = true;
    resetSidePreview(QColor(0, 0, 0, 255));
    applyLightConfig(1);
    CZeblinHid_SetSideColorInfoDataStuHaveChanged(m_sideSettings);
}

void lightDealMain::resetKeyPreview(const QColor &colour)
{
    std::fill(std::begin(m_keyPreview), std::end(m_keyPreview), colour);
    m_bKeyPreviewDirty = true;
}

void lightDealMain::resetSidePreview(const QColor &colour)
{
    std::fill(std::begin(m_sidePreview), std::end(m_sidePreview), colour);
    m_bSidePreviewDirty = true;
}

void lightDealMain::setKeyPreview(int cell, const QColor &colour)
{
    QColor &slot = m_keyPreview[cell];
    if (slot != colour) {
        slot = colour;
        m_bKeyPreviewDirty = true;
    }
}

void lightDealMain::setSidePreview(int zone, const QColor &colour)
{
    QColor &slot = m_sidePreview[zone];
    if (slot != colour) {
        slot = colour;
        m_bSidePreviewDirty = true;
    }
}

// ---------------------------------------------------------------- picture

void lightDealMain::setPreviewEnabled(bool on)
{
    m_bPreviewEnabled = on;
    m_bKeyPreviewDirty = m_bSidePreviewDirty = true;
}

void lightDealMain::setPreviewPicture(QWidget *picture)
{
    m_pPictureVisibility->setWidget(picture);
    m_bKeyPreviewDirty = m_bSidePreviewDirty = true;
    updatePreviewPacing();
}

bool lightDealMain::isPreviewShown() const { return m_pPictureVisibility->isShown(); }

// The preview ticker wakes on its own only while the picture shows and no stream runs;
// with the stream its ticks come with the stream's, while hidden there are none.
void lightDealMain::updatePreviewPacing()
{
    m_pPreviewTicker->setCallerPaced(m_pSendTicker->isRunning() || !isPreviewShown());
}

void lightDealMain::onPreviewShownChanged(bool shown)
{
    updatePreviewPacing();
    if (!shown)
        return;
    // What the picture missed while it was away is set at once.
    m_bKeyPreviewDirty = m_bSidePreviewDirty = true;
    m_pPreviewTicker->catchUp();
}

// ---------------------------------------------------------------- tickers

void lightDealMain::setFrameThreadsRunning(bool on)
{
    if (on) {
        if (!m_pKeyTicker->isRunning()) {
            m_bKeyTickerOn = true;
            m_pKeyTicker->setRunning(true);
            m_pKeyTicker->start();
        }
        if (!m_pSideTicker->isRunning()) {
            m_bSideTickerOn = true;
            m_pSideTicker->setRunning(true);
            m_pSideTicker->start();
        }
        if (!m_pPreviewTicker->isRunning()) {
            m_bKeyPreviewDirty = m_bSidePreviewDirty = true;
            updatePreviewPacing();
            m_pPreviewTicker->setRunning(true);
            m_pPreviewTicker->start();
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
        setLightSendingEnabled(true);
        m_bLightSync = true;
        onSendLightSynchronize0x17Cmd();
        m_pSyncKeepAliveTimer->start();
        m_pSendTicker->setRunning(true);
        m_pSendTicker->start();
        updatePreviewPacing();
        return;
    }
    if (!m_pSendTicker->isRunning())
        return;
    setLightSendingEnabled(false);
    m_pSendTicker->stopAndWait();
    updatePreviewPacing();
    if (m_pSyncKeepAliveTimer->isActive())
        m_pSyncKeepAliveTimer->stop();
    m_bLightSync = false;
    onSendLightSynchronize0x17Cmd();
}

void lightDealMain::catchUpFrames()
{
    // Of the key frames due together only the last one's preview is kept: it is made once,
    // right after them, while the effect engine is as the last frame left it.
    m_bKeyFramesBatched = true;
    m_pKeyTicker->catchUp();
    m_bKeyFramesBatched = false;
    if (m_bKeyPreviewOwed) {
        m_bKeyPreviewOwed = false;
        makeKeyPreview();
    }
    m_pSideTicker->catchUp();
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    if (m_keyboardSettings.ledType == LightMusicalRhythm)
        stepMusicFrame();
    else
        CZeblinHid_keyboardLightColorRuningWith(keyboardLightFrameReceiver, this);
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    CZeblinHid_sideLightColorRuningWith(sideLightFrameReceiver, this);
}

void lightDealMain::onKeyboardLightFrame(const LightFrameRecord *records)
{
    // Custom colours come from the key widgets (writeCustomLed), not from the effect
    // engine; each frame shows them and stores them back on the widgets.
    if (m_appliedKeyboard.mode != LightCustom)
        std::memcpy(m_keyFrame, records, sizeof(m_keyFrame));
    if (m_bKeyFramesBatched) {
        m_bKeyPreviewOwed = true;
        return;
    }
    makeKeyPreview();
}

void lightDealMain::makeKeyPreview()
{
    const int factor = darkerFactor(0, m_appliedKeyboard.brightness);
    if (m_appliedKeyboard.mode == LightCustom) {
        for (int row = 0; row < ZeblinLightRows; ++row) {
            for (int column = 0; column < ZeblinLightColumns; ++column) {
                const LightFrameRecord &r = m_keyFrame[row][column];
                QColor colour(std::clamp(r.red, 0, 255), std::clamp(r.green, 0, 255), std::clamp(r.blue, 0, 255), 255);
                if (keyboardButCustom *key = m_keyButtons[row][column])
                    key->setKeyLightColor(colour);
                colour.setAlpha(r.red == 0 && r.green == 0 && r.blue == 0 ? 0 : LightPreview::KeyOpacity);
                setKeyPreview(row * ZeblinLightColumns + column, LightPreview::darkened(colour, factor));
            }
        }
        return;
    }
    const int mode = m_keyboardSettings.ledType;
    if (!LightPreview::hasKeyRule(mode))
        return;
    m_speedRespondMap.clear();
    const bool bottomSet = LightPreview::isSet(m_appliedKeyboard.bottom);
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            const LightFrameRecord &r = m_keyFrame[row][column];
            QColor colour;
            LightPreview::keyColour(mode, m_appliedKeyboard, r, row, column, colour);
            setKeyPreview(row * ZeblinLightColumns + column, LightPreview::darkened(colour, factor));
            if (mode == LightSpeedRespond && column == 0) {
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
        setSidePreview(zone, darken ? LightPreview::darkened(colour, factor) : colour);
    }
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    if (!m_bKeyTickerOn || !m_bPreviewEnabled || !isPreviewShown())
        return;
    // What the keys show did not change since they were last set, and either the preview
    // did not change either or no key shows its light colour (each was set transparent):
    // setting them again changes nothing.
    if (m_nKeysSetRevision == ShownLightRevision::current()
        && (!m_bKeyPreviewDirty || ShownLightRevision::keysShowingLight() == 0))
        return;
    const quint64 before = ShownLightRevision::current();
    int keys = 0;
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            // The grid is emptied when the keyboard picture goes; such cells are skipped.
            if (keyboardButCustom *key = m_keyButtons[row][column]) {
                key->setShowLightColor(m_keyPreview[row * ZeblinLightColumns + column]);
                ++keys;
            }
        }
    }
    // Most keys changed (an effect that moves over the whole keyboard): the picture is
    // repainted as one area rather than key by key, which paints each layer beneath the
    // keys once instead of once per key.
    if (QWidget *picture = m_pPictureVisibility->widget()) {
        if (2 * (ShownLightRevision::current() - before) > quint64(keys))
            picture->update();
    }
    m_bKeyPreviewDirty = false;
    m_nKeysSetRevision = ShownLightRevision::current();
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_bSideTickerOn || !hasSide() || !m_bPreviewEnabled || !isPreviewShown())
        return;
    if (!m_bSidePreviewDirty && m_nSideSetRevision == ShownLightRevision::current())
        return;
    const int zones = std::min(int(m_sideLightButtons.size()), int(SideZones));
    for (int zone = 0; zone < zones; ++zone) {
        if (sideLightButtonCustom *button = m_sideLightButtons.at(zone))
            button->setLightColor(m_sidePreview[zone]);
    }
    m_bSidePreviewDirty = false;
    m_nSideSetRevision = ShownLightRevision::current();
}

// ---------------------------------------------------------------- light streams

void lightDealMain::setCurrentKeyboard(CurrentKeyboard *keyboard)
{
    if (m_keyboard)
        disconnect(m_keyboard, nullptr, this, nullptr);
    m_keyboard = keyboard;
    if (!keyboard)
        return;
    connect(keyboard, &CurrentKeyboard::lightSupportChanged, this, &lightDealMain::followLightSupport);
    connect(keyboard, &CurrentKeyboard::changed, this, &lightDealMain::followLightSupport);
}

void lightDealMain::send(const Report &report, const char *failureLine, ReportQueue queue) const
{
    if (m_keyboard)
        m_keyboard->send(report, failureLine, queue);
}

void lightDealMain::setLightSendingEnabled(bool on) const
{
    if (m_keyboard)
        m_keyboard->setLightSendingEnabled(on);
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    send(LightStreamReports::lightSyncReport(m_bLightSync), SyncFailed);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    // A tick queued before synchronisation was switched off arrives after it: nothing
    // may follow the 0x16 that ended it.
    if (!m_bLightSync)
        return;
    // The preview's tick rides on this wake-up (it arms no timer while the stream runs).
    if (m_pPreviewTicker->isCallerPaced() && isPreviewShown())
        m_pPreviewTicker->catchUp();
    catchUpFrames();
    if (isLink24G())
        sendColorFrame24G();
    else
        sendColorFrameUsb();
}

void lightDealMain::sendColorFrameUsb()
{
    if (m_bUsbFrameBusy)
        return;
    m_bUsbFrameBusy = true;
    // The colours of the frame: the key cells, then the side part, which goes out for
    // every model (zones beyond the preview are black).
    const int sideLeds = usbSideLedCount();
    m_usbNextColours.clear();
    for (const QColor &c : m_keyPreview)
        appendRgb(m_usbNextColours, c);
    for (int l = 0; l < sideLeds; ++l)
        appendRgb(m_usbNextColours, l < SideZones ? m_sidePreview[l] : QColor(0, 0, 0));
    // An unchanged frame goes out again as it was built.
    if (m_usbNextColours != m_usbColours || m_usbPackets.empty()) {
        m_usbColours.swap(m_usbNextColours);
        LightStreamReports::usbFrame(m_usbColours.data(), m_usbColours.data() + ZeblinLightKeyRecords * 3,
                                     sideLeds, m_usbPackets);
    }
    for (const Report &packet : m_usbPackets)
        queueUsbPacket(packet);
    m_bUsbFrameBusy = false;
}

void lightDealMain::sendColorPacketUsb(int target, int packet, const QByteArray &colourBytes)
{
    queueUsbPacket(LightStreamReports::lightPacket(
        target, packet, reinterpret_cast<const uint8_t *>(colourBytes.constData()), int(colourBytes.size())));
}

void lightDealMain::queueUsbPacket(const Report &report)
{
    if (m_bUsbPacketBusy || !m_bLightSync)
        return;
    m_bUsbPacketBusy = true;
    send(report, UsbColourFailed, ReportQueue::Light);
    m_bUsbPacketBusy = false;
}

void lightDealMain::sendColorFrame24G()
{
    auto low = [](int value) { return uint8_t(value & 0xFF); };
    LightStreamReports::KeyState24G keys;
    keys.mode = m_keyboardSettings.ledType;
    copyRgb(m_keyPreview[0], keys.firstKey);
    keys.rippleSet = hasRippleOrigin();
    if (keys.rippleSet) {
        const int values[] = {m_nRippleX, m_nRippleY, m_rippleColour.red, m_rippleColour.green, m_rippleColour.blue};
        std::transform(std::begin(values), std::end(values), keys.ripple, low);
    }
    keys.speedRespondSet = !m_speedRespondMap.isEmpty();
    if (keys.speedRespondSet) {
        keys.speedRespond[0] = low(m_speedRespondMap.lastKey());
        keys.speedRespond[1] = low(m_speedRespondMap.last());
    }
    keys.autoRippleRunning = m_keyFrame[0][0].autoRipple == 1;
    if (keys.autoRippleRunning && keys.mode == LightAutoRipple) {
        const AutoRippleState s = CZeblinHid_GetCurrentAutoRippleLightConfig();
        const int values[] = {s.row, s.column, s.red, s.green, s.blue};
        std::transform(std::begin(values), std::end(values), keys.autoRipple, low);
    }
    if (keys.mode == LightMusicalRhythm)
        m_music.fillBandValues(keys.bandLevels, keys.bandIntensities);

    LightStreamReports::Frame24G frame;
    frame.keyboardMode = keys.mode;
    // The press is sent once; its colour stays for the record.
    if (LightStreamReports::fillKeyPayload24G(keys, frame.keyPayload)) {
        m_nRippleX = -1;
        m_nRippleY = -1;
    }
    frame.hasSide = hasSide();
    if (frame.hasSide) {
        LightStreamReports::SideState24G side;
        side.mode = m_sideSettings.ledType;
        copyRgb(m_sidePreview[0], side.firstZone);
        if (side.mode == SideCollision) {
            const SideCollisionState s = CZeblinHid_GetSideCollisionLightRuningConfig();
            const uint8_t values[] = {s.leftHead, s.rightHead, s.phase, s.stage, s.round};
            std::copy(std::begin(values), std::end(values), side.collision);
        }
        frame.sideMode = side.mode;
        LightStreamReports::fillSidePayload24G(side, frame.sidePayload);
    }
    send(LightStreamReports::frame24G(frame, QDateTime::currentMSecsSinceEpoch()), ColourFailed24G);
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
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            // The grid is emptied when the keyboard picture goes: such cells are black.
            const keyboardButCustom *key = m_keyButtons[row][column];
            const QColor colour = key ? key->getKeyLightColor() : QColor(0, 0, 0);
            LightFrameRecord record {};
            record.red = colour.red();
            record.green = colour.green();
            record.blue = colour.blue();
            record.level = 255;
            m_keyFrame[row][column] = record;
            const int cell = row * ZeblinLightColumns + column;
            colours[size_t(cell * 3)] = uint8_t(record.red);
            colours[size_t(cell * 3 + 1)] = uint8_t(record.green);
            colours[size_t(cell * 3 + 2)] = uint8_t(record.blue);
        }
    }
    // Through the receiver the keyboard cannot take a stream of every key: the colours go
    // into its custom slot 2, for a preset just chosen or for painted keys of a preset
    // that holds no use slot of the keyboard.
    if (!isLink24G() || !(from == 0 || (from == 1 && flagIndex == -1)) || !m_keyboard || !m_keyboard->isPresent())
        return;
    for (const Report &packet : LightReports::customLightPackets(CustomLightStreamSlot, colours))
        send(packet, CustomLedFailed);
}

// ---------------------------------------------------------------- music mode

void lightDealMain::initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz)
{
    m_music.initMusicalRhythm(layoutNumber, bandCount, lowHz, highHz, m_keyboard ? m_keyboard->modelName() : QString());
}

void lightDealMain::initMusicColours()
{
    m_music.initMusicColours(m_keyPreview, m_appliedKeyboard.fullColour, m_appliedKeyboard.top);
    m_bKeyPreviewDirty = true;
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            if (keyboardButCustom *key = m_keyButtons[row][column]) {
                QColor shown = m_keyPreview[row * ZeblinLightColumns + column];
                shown.setAlpha(180);
                key->setShowLightColor(shown);
            }
        }
    }
}

void lightDealMain::stepMusicFrame()
{
    m_music.stepMusicFrame(m_keyPreview, m_appliedKeyboard.bottom, darkerFactor(0, m_appliedKeyboard.brightness));
    m_bKeyPreviewDirty = true;
}

void lightDealMain::setMusicCaptureRunning(bool on)
{
    if (m_music.setRunning(on))
        resetKeyPreview(QColor(0, 0, 0, 128));
}
