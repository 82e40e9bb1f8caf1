#include "DTriggerSettingPage.h"

#include "DDataManager.h"

DTriggerSettingPage::DTriggerSettingPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DTriggerSettingPage"));
    connect(DDataManager::getInstance(), &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    connect(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo,
            this, &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

void DTriggerSettingPage::loadInitData()
{
    ++m_nLoadCount;
    m_bAllKeysCalibrationOn = false;
}

void DTriggerSettingPage::clearCalibrationMode()
{
    ++m_nClearCalibrationCount;
    DDataManager::getInstance()->setKeyCalibrationRunning(false);
    m_bCalibrationModeChecked = false;
}

void DTriggerSettingPage::clearAllKeysCalibrationFlag()
{
    m_bAllKeysCalibrationOn = false;
}

void DTriggerSettingPage::clearDynamicDisplay()
{
    ++m_nClearDynamicDisplayCount;
}

void DTriggerSettingPage::clickCalibrationMode(bool checked)
{
    m_bCalibrationModeChecked = checked;
    emit sigCalibrationMode(checked ? 1 : 0);
}

void DTriggerSettingPage::clickAllKeysCalibration()
{
    m_bAllKeysCalibrationOn = !m_bAllKeysCalibrationOn;
    emit sigAllKeysCalibrationMode(m_bAllKeysCalibrationOn ? 1 : 0);
}

void DTriggerSettingPage::retranslatePage() {}

void DTriggerSettingPage::applyTheme() {}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX) Q_UNUSED(indexY) Q_UNUSED(sensitivityNum)
}

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    Q_UNUSED(type) Q_UNUSED(pressNum) Q_UNUSED(releaseNum)
    Q_UNUSED(QuickTriggerPressNum) Q_UNUSED(QuickTriggerReleaseNum)
}
