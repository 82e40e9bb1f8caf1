// Stand-ins of the profile, keyboard-settings and download members, so that the page
// builds and runs before they exist. DDevicePageProfiles.cpp and DDevicePageDownload.cpp
// replace this file as a whole.
#include "DDevicePage.h"

#include "keyFunction/DCustomKeysPage.h"

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    Q_UNUSED(pageIndex)
}

void DDevicePage::onResetoreCurrentProfile() {}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    Q_UNUSED(lightSleepTime) Q_UNUSED(keyboardSleepTime) Q_UNUSED(prohibitSleepStatus)
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    Q_UNUSED(feature1) Q_UNUSED(feature2) Q_UNUSED(feature3) Q_UNUSED(feature4)
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    Q_UNUSED(changeProfileIndex)
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    Q_UNUSED(hidType) Q_UNUSED(ledType)
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType) Q_UNUSED(ledType) Q_UNUSED(usingCustomIndex)
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroIndex) Q_UNUSED(strMacroName)
}

void DDevicePage::on_pushButton_Reset_clicked() {}

// The download of the key assignment's Download button: ends at once until the on-board
// download exists, so the button does not stay in its loading state.
void DDevicePage::onTheKeyboardIntoDownloading()
{
    m_pCustomKeysPage->setDownloadFinished();
}

void DDevicePage::onRuningOnboard0x19Cmd() {}
void DDevicePage::onRuningOnboard0x18Cmd() {}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    Q_UNUSED(statusNun)
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum)
}
