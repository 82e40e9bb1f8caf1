// Settings of the whole keyboard or profile, from the device page and its tabs (layer
// switch, the profile's side of a reset, macro refresh), and the changes the keyboard
// announces itself (profile switch by key).
#include "DDevicePage.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DPerformancePage.h"
#include "device/CurrentKeyboard.h"
#include "keyFunction/DCustomKeysPage.h"
#include "trigger/HallEffectController.h"
#include "keyboardView/keyboardButCustom.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <vector>

namespace {

constexpr int TravelDefaultsPauseMs = 250;

} // namespace

// ---------------------------------------------------------------- layer switch

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    if (pageIndex == currentLayer)
        return;
    if (profilesNotReady()) {
        m_pCustomKeysPage->showLayer(currentLayer);
        return;
    }
    currentLayer = pageIndex;
    applyProfileToPages(profilePathForLayer(pageIndex == 0 ? 0 : 1), m_pKeyboard->profileIndex());

    for (const FnKeyPosition &p : m_pKeyboard->fnKeyPositions()) {
        if (p.row < 0 || p.row >= ZeblinLightRows || p.column < 0 || p.column >= ZeblinLightColumns)
            continue;
        if (keyboardButCustom *button = keyGrid[p.row][p.column])
            button->setRemappable(pageIndex == 0);
    }
    if (m_pKeyboard->isHeavyPressSupported()) {
        m_pCustomKeysPage->updatePressLevelSelector(pageIndex);
        m_pKeyboard->setHeavyPressEnabled(pageIndex == 0);
    }
}

// ---------------------------------------------------------------- reset

std::unique_ptr<QMessageBox> DDevicePage::resetQuestionBox(QWidget *parent)
{
    return ThemedDialogs::question(parent, QObject::tr("Tip"), QObject::tr("Whether to reset the current profile?"),
                                   QObject::tr("Yes"), QObject::tr("No"));
}

bool DDevicePage::askResetQuestion()
{
    if (m_resetQuestion)
        return m_resetQuestion(this);
    const auto box = resetQuestionBox(this);
    box->exec();
    return box->clickedButton() == box->defaultButton();
}

bool DDevicePage::readCurrentProfileName(QByteArray *name) const
{
    ProfileNodeInfo info {};
    const QByteArray index = QByteArray::number(m_pKeyboard->profileIndex());
    if (!m_pKeyboard->hasProfile() || !(CZeblinXML_SelectProfileNodeInfo(m_pKeyboard->profilePathData(), index.constData(), &info) & 0xFF))
        return false;
    *name = QByteArray(info.name, int(qstrnlen(info.name, sizeof info.name)));
    return true;
}

void DDevicePage::on_pushButton_Reset_clicked()
{
    if (profilesNotReady() || !askResetQuestion())
        return;
    QByteArray name;
    if (!readCurrentProfileName(&name)) {
        // Nothing is reset: neither the travel settings nor the profile nor the keyboard.
        qCDebug(zeblinLog) << "---------- *** [Reset] the current profile cannot be read, nothing reset *** ----------";
        return;
    }
    if (m_pKeyboard->deviceType() == CurrentKeyboard::HallEffectDeviceType) {
        m_pHallEffect->restoreDefaults();
        QThread::msleep(TravelDefaultsPauseMs);
    }
    onResetoreCurrentProfile();
}

void DDevicePage::onResetoreCurrentProfile()
{
    // The profile is rebuilt with the name read here; a node that cannot be read is left
    // as it is (deleting it would lose the profile).
    if (profilesNotReady())
        return;
    QByteArray name;
    if (!readCurrentProfileName(&name)) {
        qCDebug(zeblinLog) << "---------- *** [Reset] the current profile cannot be read, nothing reset *** ----------";
        return;
    }
    const QByteArray index = QByteArray::number(m_pKeyboard->profileIndex());
    CZeblinXML_DeleteProFileSelectedNode(m_pKeyboard->profilePathData(), index.constData());
    CZeblinXML_CreateProFileXmlParentNode(m_pKeyboard->profilePathData(), index.constData(), name.constData(), 0);
    writeDefaultLights(m_pKeyboard->profileIndex());
    writeDefaultCustomLightNodes(m_pKeyboard->profileIndex());
    applyProfileToPages();
    // The keyboard settings tab sends the reset and tells what became of it.
    m_pPerformancePage->resetKeyboard();
    // The keyboard went back to its own defaults as a whole; with the FN layer shown its
    // lights and settings are another profile's, the Default layer's, which it gets back.
    if (m_pKeyboard->settingsPath() != m_pKeyboard->profilePath() || m_pKeyboard->settingsIndex() != m_pKeyboard->profileIndex())
        putProfileOnKeyboard();
    // What it holds now goes into the profile (asked after what it got back).
    m_pKeyboard->querySleepTimes();
}

// ---------------------------------------------------------------- keyboard announcements

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!currentLink() || profilesNotReady())
        return;
    if (isDownloadRunning()) {
        // The profile being downloaded stays current until the download is over.
        m_profileSwitchAfterDownload = changeProfileIndex;
        return;
    }
    // The keyboard's number is applied only when the profile file has that profile.
    const QByteArray index = QByteArray::number(changeProfileIndex);
    if (!m_pKeyboard->hasProfile() || !(CZeblinXML_IsExistenceSelectProfileNode(m_pKeyboard->profilePathData(), index.constData()) & 0xFF)) {
        qCDebug(zeblinLog) << "---------- *** [Switch profile] no profile" << changeProfileIndex << "in the profile file *** ----------";
        return;
    }
    CZeblinXML_ModifyXMLFileProfileIndex(m_pKeyboard->profilePathData(), changeProfileIndex);
    applyChosenProfile(m_pKeyboard->profilePath(), changeProfileIndex);
}

// ---------------------------------------------------------------- macro refresh

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    const QByteArray index = QByteArray::number(m_pKeyboard->profileIndex());
    const QByteArray macroIndex = strMacroIndex.toUtf8();
    if (!m_pKeyboard->hasProfile() || CZeblinXML_GetProFileValueNum(m_pKeyboard->profilePathData(), index.constData(), "1", macroIndex.constData()) <= 0)
        return;
    const QByteArray name = QStringLiteral("Macro%1").arg(strMacroIndex).toUtf8();
    CZeblinXML_DeleteProFileBindMacroNode(m_pKeyboard->profilePathData(), index.constData(), macroIndex.constData(), name.constData());
    char macroPath[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    std::vector<MacroEventItem> events;
    CZeblinXML_SelectAllKeyOrMouseEvent(macroPath, macroIndex.constData(), &events);
    CZeblinXML_AddProFileBindMacroItem(m_pKeyboard->profilePathData(), index.constData(), events, macroIndex.constData(), name.constData());
}
