// The device page's Hall-effect slots. The trigger settings fill in the 0x29 reports;
// until then the page keeps only the key chosen for calibration.
#include "DDevicePage.h"

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(operateType) Q_UNUSED(selectedStatus) Q_UNUSED(indexX) Q_UNUSED(indexY)
}

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    Q_UNUSED(selMode) Q_UNUSED(strengthNum_L) Q_UNUSED(strengthNum_R)
    Q_UNUSED(strengthNum_QuickTrigger_L) Q_UNUSED(strengthNum_QuickTrigger_R)
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity() {}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    Q_UNUSED(indexX) Q_UNUSED(indexY)
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    Q_UNUSED(KeyAntiShakeNum)
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    Q_UNUSED(rateOfReturnNumDel)
}

void DDevicePage::onCalibrationMode(int selMode)
{
    Q_UNUSED(selMode)
}

void DDevicePage::onKeyCalibrationStartRuning() {}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    calibrationPointX = keyPointX;
    calibrationPointY = keyPointY;
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    Q_UNUSED(keyCalibrationStatus)
}

void DDevicePage::onAllKeysCalibrationMode(int selMode)
{
    Q_UNUSED(selMode)
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    Q_UNUSED(keyCalibrationStatus)
}
