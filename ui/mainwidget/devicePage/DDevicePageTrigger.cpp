// The device page's Hall-effect slots: they turn the trigger page's requests and the key
// picture's selection into 0x29 reports for the current keyboard, keep the calibration
// state and show the keyboard's calibration answers as toasts and key marks. None of them
// waits for an answer.
#include "DDevicePage.h"
#include "device/CurrentKeyboard.h"
#include "ui_DDevicePage.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "device/reports/HallEffectReports.h"
#include "HallEffectRouter.h"
#include "MainHidInterFace.h"
#include "TextMoveWidget.h"
#include "keyboardView/dragShowArea.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keySelectFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "trigger/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/trigger/TriggerSettingsLogic.h"

#include "platform/ZeblinLog.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QDebug>

namespace H = HallEffectReports;

namespace {

const char kWriteFailed[] = "USB serial port [Write Sensitivity-data] Failed ...";

bool onGrid(int row, int column)
{
    return row >= 0 && row < H::kRows && column >= 0 && column < H::kColumns;
}

H::KeyMask maskOf(const QList<keyboardButCustom *> &keys)
{
    QList<QPair<int, int>> positions;
    for (const keyboardButCustom *key : keys) {
        if (key)
            positions.append(qMakePair(key->getIndexX(), key->getIndexY()));
    }
    return H::keyMask(positions);
}

void writeAllKeysOver(const char *outcome)
{
    qCDebug(zeblinLog).noquote() << QStringLiteral("------------------------------- Calibration all keys over [%1] "
                                         "------------------------------------")
                              .arg(QLatin1String(outcome));
}

} // namespace

int DDevicePage::queueHallReport(const HallEffectReports::Report &report)
{
    return m_pKeyboard->send(report, kWriteFailed);
}

keySelectFrame *DDevicePage::currentKeySelectFrame() const
{
    if (m_pHidDeviceJoinFrame)
        return m_pHidDeviceJoinFrame->getKeySelectFrame();
    return KeyboardViewKeys::instance()->getKeySelectFrame();
}

void DDevicePage::restoreSelectionPicture()
{
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->lower();
    if (m_pDragShowArea) {
        m_pDragShowArea->raise();
        m_pDragShowArea->show();
    }
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->setSelectionMode(true);
    keySelectFrame *keys = currentKeySelectFrame();
    if (keys)
        keys->setSideLightsVisible(false);
    if (m_pDragShowArea)
        m_pDragShowArea->setDragEnabled(true);
    if (keys)
        keys->setKeysHighlightEnabled(true);
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList()) {
        key->setLightColorVisible(false);
        key->setShowLightColor(QColor(0, 0, 0, 0));
    }
}

void DDevicePage::showCalibrationPicture(bool keysSelectable)
{
    raisePictureFrame();
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->setSelectionMode(keysSelectable);
    if (keySelectFrame *keys = currentKeySelectFrame()) {
        keys->setSideLightsVisible(false);
        keys->setKeysHighlightEnabled(keysSelectable);
    }
}

void DDevicePage::setCalibrationState(bool on, bool keysSelectable)
{
    DDataManager::getInstance()->setKeyCalibrationRunning(on);
    if (keySelectFrame *keys = currentKeySelectFrame())
        keys->setCalibrationView(on);
    calibrationPointX = -1;
    calibrationPointY = -1;
    if (on)
        showCalibrationPicture(keysSelectable);
    else
        restoreSelectionPicture();
}

void DDevicePage::markCalibratedKeys(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_calibratedKeys))
        key->setCurrentKey(on, true);
}

void DDevicePage::endCalibrationForDeviceChange()
{
    DDataManager *data = DDataManager::getInstance();
    if (!data->isKeyCalibrationRunning())
        return;
    qCDebug(zeblinLog).noquote() << "------------------------------- Calibration ended: the keyboard changed "
                          "------------------------------------";
    ui->widget_MoveTip->hide();
    markCalibratedKeys(false);
    m_calibratedKeys.clear();
    setCalibrationState(false, false);
    m_pTriggerSettingPage->clearCalibrationMode();
    m_pTriggerSettingPage->clearAllKeysCalibrationFlag();
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus) // a key taken out of the selection is queried too
    if (currentPage != PageTrigger)
        return;
    const QList<keyboardButCustom *> keys =
        m_pHidDeviceJoinFrame ? m_pHidDeviceJoinFrame->getSelectedKeys() : QList<keyboardButCustom *>();
    queueHallReport(H::selection(maskOf(keys)));
    m_pTriggerSettingPage->clearDynamicDisplay();
    if (operateType == 1)
        DDataManager::getInstance()->querySensitivityNum(1, indexX, indexY);
}

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    if (!currentHidInterface())
        return;
    const QList<keyboardButCustom *> keys =
        m_pHidDeviceJoinFrame ? m_pHidDeviceJoinFrame->getSelectedKeys() : QList<keyboardButCustom *>();
    if (keys.isEmpty()) {
        showPageNotice(QObject::tr("Please select one Key first"));
        return;
    }
    const TriggerSettingsLogic::ApplyConfig config {selMode, strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                                                    strengthNum_QuickTrigger_R};
    const auto report = TriggerSettingsLogic::applyReport(config, maskOf(keys),
                                                          DDataManager::getInstance()->getTriggerLevelCount());
    if (report && queueHallReport(*report) >= 0)
        showPageNotice(QObject::tr("Operate successful"));
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!currentHidInterface())
        return;
    queueHallReport(H::restoreDefaults());
    m_pTriggerSettingPage->loadInitData();
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    if (onGrid(indexX, indexY))
        queueHallReport(H::queryKey(indexX, indexY));
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    if (!currentHidInterface())
        return;
    const int value = qBound(0, KeyAntiShakeNum, H::kAntiShakeMax);
    if (queueHallReport(H::setAntiShake(value)) < 0)
        return;
    DDataManager::getInstance()->setKeyAntiShakeNum(value);
    if (currentLink())
        currentLink()->setKeyAntiShakeNum(value);
    showPageNotice(QObject::tr("Operate successful"));
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    if (!currentHidInterface() || !H::isReportRateCode(rateOfReturnNumDel))
        return;
    if (queueHallReport(H::setReportRate(rateOfReturnNumDel)) < 0)
        return;
    DDataManager::getInstance()->setKeyRateOfReturnNum(rateOfReturnNumDel);
    if (currentLink())
        currentLink()->setKeyRateOfReturnNum(rateOfReturnNumDel);
    showPageNotice(QObject::tr("Operate successful"));
}

void DDevicePage::onCalibrationMode(int selMode)
{
    setCalibrationState(selMode != 0, true);
    queueHallReport(H::selection(H::KeyMask {}));
    m_pTriggerSettingPage->clearDynamicDisplay();
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    if (!DDataManager::getInstance()->isKeyCalibrationRunning()) {
        showPageNotice(QObject::tr("Please switch to key calibration mode first"));
        return;
    }
    if (calibrationPointX == -1 || calibrationPointY == -1) {
        showPageNotice(QObject::tr("Please select one Key first"));
        return;
    }
    if (!currentHidInterface())
        return;
    if (queueHallReport(H::calibrateKey(calibrationPointX, calibrationPointY)) >= 0)
        showPageNotice(QObject::tr("Operate successful"));
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    // The mask has no place for a key outside the grid: such a point is not taken.
    if (!onGrid(keyPointX, keyPointY))
        return;
    calibrationPointX = keyPointX;
    calibrationPointY = keyPointY;
    queueHallReport(H::selection(H::keyMask({qMakePair(keyPointX, keyPointY)})));
    m_pTriggerSettingPage->clearDynamicDisplay();
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    switch (keyCalibrationStatus) {
    case H::CalibrationDone:
        showPageNotice(QObject::tr("The key calibration successful"));
        break;
    case H::CalibrationRunning:
        showPageNotice(QObject::tr("The key calibration runing"));
        break;
    case H::CalibrationFailed:
        showPageNotice(QObject::tr("The key calibration failed"));
        break;
    default:
        showPageNotice(QObject::tr("Unknow"));
        break;
    }
    if (keyCalibrationStatus != H::CalibrationRunning)
        DDataManager::getInstance()->setKeyCalibrationRunning(false);
}

void DDevicePage::onAllKeysCalibrationMode(int selMode)
{
    const bool start = selMode != 0;
    if (start) {
        ui->widget_MoveTip->show();
        showPageNotice(QObject::tr("The key calibration runing"));
    } else {
        ui->widget_MoveTip->hide();
    }
    setCalibrationState(start, false);
    queueHallReport(H::calibrateAllKeys(start));
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    DDataManager *data = DDataManager::getInstance();
    if (keyCalibrationStatus == H::CalibrationDone || keyCalibrationStatus == H::CalibrationRunning) {
        // Marks follow the latest answer: a key it no longer names is unmarked.
        markCalibratedKeys(false);
        m_calibratedKeys.clear();
        const QMap<int, int> columns = currentLink() ? currentLink()->getAllKeysCalibrationMap() : QMap<int, int>();
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            for (int row = 0; row < H::kRows; ++row) {
                if (!(it.value() & (1 << row)))
                    continue;
                if (keyboardButCustom *key = keyAt(row, it.key()))
                    m_calibratedKeys.append(key);
            }
        }
        markCalibratedKeys(true);
    }

    if (keyCalibrationStatus == H::CalibrationRunning)
        return;

    ui->widget_MoveTip->hide();
    m_pTriggerSettingPage->clearAllKeysCalibrationFlag();
    if (keyCalibrationStatus == H::CalibrationDone) {
        data->setKeyCalibrationRunning(false);
        writeAllKeysOver("Successful");
    } else {
        writeAllKeysOver(keyCalibrationStatus == H::CalibrationFailed ? "Failed" : "Error");
    }
    markCalibratedKeys(false);
    showPageNotice(keyCalibrationStatus == H::CalibrationDone ? QObject::tr("The key calibration successful")
                                                              : QObject::tr("The key calibration failed"));

    m_calibratedKeys.clear();
    setCalibrationState(false, false);
}

void DDevicePage::askTravelRangeIfUnknown()
{
    if (DDataManager::getInstance()->getTriggerLevelCount() != 0)
        return;
    if (DDeviceKeyboardLink *link = getCurrentHidLink()) {
        link->queryTravelRange();
        travelRangeAsked = true;
    }
}

void DDevicePage::onHallEffectValuesChanged()
{
    if (!travelRangeAsked || DDataManager::getInstance()->getTriggerLevelCount() == 0)
        return;
    travelRangeAsked = false;
    if (currentPage == PageTrigger && !DDataManager::getInstance()->isKeyCalibrationRunning())
        m_pTriggerSettingPage->loadInitData();
}
