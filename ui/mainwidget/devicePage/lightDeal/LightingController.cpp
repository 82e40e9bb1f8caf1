#include "LightingController.h"

#include "DLightsConfigPage.h"
#include "lightDealMain.h"
#include "app/LightModes.h"
#include "app/hooks/GlobalHooks.h"
#include "device/CurrentKeyboard.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/ZeblinSdkXml.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QColor>

#include <utility>
#include <vector>

namespace {

constexpr int CustomLightMode = 10;

void setKeyHighlighting(bool on)
{
    if (keySelectFrame *frame = KeyboardViewKeys::instance()->getKeySelectFrame())
        frame->setKeysHighlightEnabled(on);
}

} // namespace

LightingController::LightingController(CurrentKeyboard *keyboard, DLightsConfigPage *tab, Host host, QObject *parent)
    : QObject(parent)
    , m_keyboard(keyboard)
    , m_tab(tab)
    , m_host(std::move(host))
    , m_lighting(new lightDealMain())
{
    m_lighting->setCurrentKeyboard(m_keyboard);
    connect(m_tab, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            [this](const QString &tip) { m_host.notice(tip); });
    connect(m_tab, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &LightingController::onSelectCurrentLightTypeIndex_KB);
    // A mode that follows typed keys, chosen here or on the keyboard, where no key can be heard.
    connect(GlobalHooks::instance(), &GlobalHooks::interactLightsRefused, this, [this](const QString &reason) {
        m_host.notice(QObject::tr("The light effect cannot follow typed keys: %1.").arg(reason));
    });
    connect(m_tab, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &LightingController::onSelectCurrentLightTypeIndex_Side);
    connect(m_tab, &DLightsConfigPage::sigLightConfigHaveChanged, this, &LightingController::onLightConfigHaveChanged);
    connect(m_tab, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &LightingController::onCustomLightItemHaveChanged);
    connect(m_tab, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &LightingController::onLightConfigHaveChanged_Custom);
}

LightingController::~LightingController()
{
    delete m_lighting;
}

bool LightingController::customModeChosen() const
{
    return m_keyboardLightMode == CustomLightMode;
}

void LightingController::addLink(DDeviceKeyboardLink *link)
{
    // Keyboard-side changes act on the current keyboard only.
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this, [this, link](int hidType, int ledType) {
        if (link == m_keyboard->link())
            onLightConfigHaveChanged_HidSend(hidType, ledType);
    });
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            [this, link](int hidType, int ledType, int usingCustomIndex) {
                if (link == m_keyboard->link())
                    onCustomLight_ConfigHaveChanged_HidSend0x09(hidType, ledType, usingCustomIndex);
            });
}

void LightingController::switchingTab()
{
    m_keyboardLightMode = -1;
}

// ---------------------------------------------------------------------------------------
// the tab's choices
// ---------------------------------------------------------------------------------------

void LightingController::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu)
{
    if (m_keyboardLightMode == CustomLightMode && lightIndex != CustomLightMode)
        m_host.clearSelection();
    GlobalHooks::instance()->setInteractLights(isInteractiveLightMode(colorInfoDataStu.ledType));
    const bool custom = lightIndex == CustomLightMode;
    m_host.setDragEnabled(custom);
    if (keySelectFrame *keys = m_host.keyFrame())
        keys->setKeysHighlightEnabled(custom);
    m_keyboardLightMode = lightIndex;
    m_lighting->selectKeyboardLightMode(colorInfoDataStu);
}

void LightingController::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightIndex)
    m_lighting->selectSideLightMode(colorInfoDataStu);
}

void LightingController::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightConfigChangedFrom)
    if (colorInfoDataStu.hidType == 0)
        m_lighting->changeKeyboardLightConfig(colorInfoDataStu);
    else if (colorInfoDataStu.hidType == 1)
        m_lighting->changeSideLightConfig(colorInfoDataStu);
}

void LightingController::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightConfigChangedFrom)
    const QColor colour(colorInfoDataStu.topColorR, colorInfoDataStu.topColorG, colorInfoDataStu.topColorB, 255);
    for (keyboardButCustom *key : m_host.selectedKeys()) {
        key->setShowLightColor(colour);
        key->setKeyLightColor(colour);
    }
    m_lighting->writeCustomLed(1, m_customLightSlot);
    saveCustomLightFromKeys();
    m_tab->resendCustomLight();
}

// ---------------------------------------------------------------------------------------
// custom light presets
// ---------------------------------------------------------------------------------------

void LightingController::paintKeys(const QColor &colour)
{
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            keyboardButCustom *key = m_lighting->keyButton(row, column);
            if (!key)
                continue;
            key->setShowLightColor(colour);
            key->setKeyLightColor(colour);
        }
    }
}

void LightingController::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName)
    paintKeys(QColor(0, 0, 0, 255));

    std::vector<CustomLightItem> items;
    const QByteArray index = m_keyboard->settingsIndexText();
    const QByteArray node = strCustomLightIndex.toUtf8();
    CZeblinXML_ProFileCustomLightInfoSelectAll(m_keyboard->settingsPathData(), index.constData(), node.constData(), &items);
    for (const CustomLightItem &item : items) {
        // A preset made for another layout (or imported) may name a cell without a key,
        // or one off the grid.
        keyboardButCustom *key = m_lighting->keyButton(item.indexX, item.indexY);
        if (!key)
            continue;
        const QColor colour(item.colorR, item.colorG, item.colorB, 255);
        key->setShowLightColor(colour);
        key->setKeyLightColor(colour);
    }
    m_customLightSlot = flagIndex;
    m_lighting->writeCustomLed(0, flagIndex);
}

void LightingController::saveCustomLightFromKeys()
{
    // Nothing to rewrite while no preset is selected.
    if (!m_keyboard->hasSettingsProfile() || m_tab->currentCustomLightIndex() < 0)
        return;
    const QByteArray idx = m_keyboard->settingsIndexText();
    const QByteArray node = QByteArray::number(m_tab->currentCustomLightIndex());
    if (!CZeblinXML_ClearProFileCustomLightNode(m_keyboard->settingsPathData(), idx.constData(), node.constData()))
        return;
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            keyboardButCustom *key = m_host.keyAt(row, column);
            if (!key)
                continue;
            const QColor colour = key->getKeyLightColor();
            if (!colour.isValid() || (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0))
                continue;
            CustomLightItem item {};
            const QByteArray code = QByteArray::number(key->getKeyDec());
            qstrncpy(item.keyCode, code.constData(), sizeof item.keyCode);
            qstrncpy(item.codeName, key->getKeyCharacter().toLatin1().constData(), sizeof item.codeName);
            item.indexX = key->getIndexX();
            item.indexY = key->getIndexY();
            item.colorR = colour.red();
            item.colorG = colour.green();
            item.colorB = colour.blue();
            item.transparentNum = 128;
            CZeblinXML_AddProFileCustomLightDataInfo(m_keyboard->settingsPathData(), idx.constData(), node.constData(), item);
        }
    }
}

// ---------------------------------------------------------------------------------------
// light changes made on the keyboard
// ---------------------------------------------------------------------------------------

void LightingController::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    m_tab->switchLightTypeFromDevice(hidType, ledType);
    if (hidType == 0) {
        if (!m_host.triggerTabShown()) {
            m_host.clearSelection();
            m_host.setDragEnabled(false);
            setKeyHighlighting(false);
        }
        GlobalHooks::instance()->setInteractLights(isInteractiveLightMode(ledType));
    }
    if (m_host.keyTabShown())
        setKeyHighlighting(true);
}

void LightingController::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    if (!m_host.triggerTabShown()) {
        m_host.clearSelection();
        m_host.setDragEnabled(true);
        setKeyHighlighting(true);
    }
    m_tab->selectCustomLightFromDevice(hidType, ledType, usingCustomIndex);
}

// ---------------------------------------------------------------------------------------
// PC-side lighting
// ---------------------------------------------------------------------------------------

void LightingController::startPcLighting(int layoutNumber)
{
    for (int r = 0; r < ZeblinLightRows; ++r)
        for (int c = 0; c < ZeblinLightColumns; ++c)
            m_lighting->setKeyButton(r, c, m_host.keyAt(r, c));
    keySelectFrame *keys = m_host.keyFrame();
    m_lighting->setSideLightButtons(keys ? keys->getSideLightButtons() : QList<sideLightButtonCustom *>());
    m_lighting->setPreviewPicture(keys);
    m_lighting->initMusicalRhythm(layoutNumber, 11, 30.0, 930.0);
    m_lighting->loadProfileLightConfig();
    m_lighting->setPreviewEnabled(true);
    m_lighting->setFrameThreadsRunning(true);
    m_lighting->setLightSyncRunning(true);
}

void LightingController::stopPcLighting()
{
    m_lighting->setLightSyncRunning(false);
    m_lighting->setPreviewEnabled(false);
    m_lighting->setFrameThreadsRunning(false);
}

void LightingController::stopPcLightingIfRunning()
{
    if (m_lighting->isKeyFrameThreadRunning() || m_lighting->isSideFrameThreadRunning())
        stopPcLighting();
}

void LightingController::forgetPicture()
{
    m_lighting->clearButtons();
}

void LightingController::showProfileLights()
{
    m_lighting->loadProfileLightConfig();
}
