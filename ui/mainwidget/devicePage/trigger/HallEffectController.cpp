#include "HallEffectController.h"

#include "DTriggerSettingPage.h"
#include "TriggerSettingsLogic.h"
#include "app/DDataManager.h"
#include "app/widgets/TextMoveWidget.h"
#include "device/CurrentKeyboard.h"
#include "device/HallEffectRouter.h"
#include "platform/ZeblinLog.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QDebug>

#include <utility>

namespace H = HallEffectReports;

namespace {

const char kWriteFailed[] = "USB serial port [Write Sensitivity-data] Failed ...";

bool onGrid(int row, int column)
{
    return row >= 0 && row < ZeblinLightRows && column >= 0 && column < ZeblinLightColumns;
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

HallEffectController::HallEffectController(CurrentKeyboard *keyboard, DTriggerSettingPage *tab, TextMoveWidget *moveTip,
                                           Host host, QObject *parent)
    : QObject(parent)
    , m_keyboard(keyboard)
    , m_tab(tab)
    , m_moveTip(moveTip)
    , m_host(std::move(host))
    , m_router(new HallEffectRouter(this))
{
    connect(m_tab, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this, &HallEffectController::onApplyConfig);
    connect(m_tab, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &HallEffectController::restoreDefaults);
    connect(m_tab, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this, &HallEffectController::onAntiShake);
    connect(m_tab, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this, &HallEffectController::onReportRate);
    connect(m_tab, &DTriggerSettingPage::sigCalibrationMode, this, &HallEffectController::onCalibrationMode);
    connect(m_tab, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &HallEffectController::onKeyCalibrationStart);
    connect(m_tab, &DTriggerSettingPage::sigAllKeysCalibrationMode, this,
            &HallEffectController::onAllKeysCalibrationMode);

    m_moveTip->hide();
    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum, this, &HallEffectController::onQueryKey);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &HallEffectController::onCalibrationPoint);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &HallEffectController::onCalibrationStatus);
    connect(data, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, this,
            &HallEffectController::onAllKeysCalibrationStatus);
    connect(m_keyboard, &CurrentKeyboard::hallEffectValuesChanged, this,
            &HallEffectController::onHallEffectValuesChanged);
    connect(m_keyboard, &CurrentKeyboard::reportWritten, this, &HallEffectController::onReportWritten);
    connect(m_keyboard, &CurrentKeyboard::wentAway, this, &HallEffectController::currentKeyboardWentAway);
}

void HallEffectController::setKeyboardView(hidDeviceJoinFrame *frame, dragShowArea *overlay)
{
    m_calibratedKeys.clear();
    m_frame = frame;
    m_overlay = overlay;
    if (frame)
        connect(frame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this,
                &HallEffectController::onSelectionChanged);
}

void HallEffectController::addLink(DDeviceKeyboardLink *link)
{
    m_router->addLink(link);
}

void HallEffectController::setCurrentLink(DDeviceKeyboardLink *link)
{
    if (!m_keyboard->isCurrent(link))
        endCalibrationForDeviceChange();
    m_router->setCurrentLink(link);
}

void HallEffectController::currentKeyboardWentAway()
{
    if (std::exchange(m_bCalibrationSent, false))
        m_host.notice(QObject::tr("The key calibration failed"));
}

// ---------------------------------------------------------------------------------------
// the tab switch
// ---------------------------------------------------------------------------------------

bool HallEffectController::mayLeaveTab()
{
    if (!DDataManager::getInstance()->isKeyCalibrationRunning())
        return true;
    m_host.notice(QObject::tr("Key calibration in progress, please wait a moment"));
    return false;
}

void HallEffectController::switchingTab(bool toHallEffectTab)
{
    if (m_tabShown && !toHallEffectTab)
        queueReport(H::leavePage());
    m_tabShown = toHallEffectTab;
    if (keySelectFrame *keys = currentKeySelectFrame())
        keys->setCalibrationView(false);
    m_calibrationX = -1;
    m_calibrationY = -1;
}

void HallEffectController::enterTab()
{
    restoreSelectionPicture();
    m_tab->loadInitData();
    if (m_keyboard->hallEffectValues().triggerLevelCount != 0)
        return;
    if (m_keyboard->queryTravelRange())
        m_travelRangeAsked = true;
}

void HallEffectController::onHallEffectValuesChanged()
{
    if (!m_travelRangeAsked || m_keyboard->hallEffectValues().triggerLevelCount == 0)
        return;
    m_travelRangeAsked = false;
    if (m_tabShown && !DDataManager::getInstance()->isKeyCalibrationRunning())
        m_tab->loadInitData();
}

// ---------------------------------------------------------------------------------------
// the picture
// ---------------------------------------------------------------------------------------

int HallEffectController::queueReport(const HallEffectReports::Report &report)
{
    return m_keyboard->send(report, kWriteFailed);
}

void HallEffectController::sendAction(const HallEffectReports::Report &report, std::function<void(bool written)> taken)
{
    // The keyboard sends no answer to these reports: their write is what tells.
    const CurrentKeyboard::WriteTicket ticket = m_keyboard->sendReported(report, kWriteFailed);
    if (ticket) {
        m_actionsAwaited.insert(ticket, std::move(taken));
        return;
    }
    // Refused: the keyboard is gone, though the page may not have heard of it yet.
    m_host.notice(QObject::tr("Operate failed"));
    if (taken)
        taken(false);
}

void HallEffectController::onReportWritten(CurrentKeyboard::WriteTicket ticket, bool written)
{
    const auto it = m_actionsAwaited.find(ticket);
    if (it == m_actionsAwaited.end())
        return; // another page's report
    const std::function<void(bool)> taken = it.value();
    m_actionsAwaited.erase(it);
    m_host.notice(written ? QObject::tr("Operate successful") : QObject::tr("Operate failed"));
    if (taken)
        taken(written);
}

bool HallEffectController::hasKeyboard() const
{
    return m_keyboard->hidInterface() != nullptr;
}

QList<keyboardButCustom *> HallEffectController::selectedKeys() const
{
    return m_frame ? m_frame->getSelectedKeys() : QList<keyboardButCustom *>();
}

keySelectFrame *HallEffectController::currentKeySelectFrame() const
{
    if (m_frame)
        return m_frame->getKeySelectFrame();
    return KeyboardViewKeys::instance()->getKeySelectFrame();
}

void HallEffectController::restoreSelectionPicture()
{
    m_host.raiseDragOverlay();
    if (m_frame)
        m_frame->setSelectionMode(true);
    keySelectFrame *keys = currentKeySelectFrame();
    if (keys)
        keys->setSideLightsVisible(false);
    if (m_overlay)
        m_overlay->setDragEnabled(true);
    if (keys)
        keys->setKeysHighlightEnabled(true);
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList()) {
        key->setLightColorVisible(false);
        key->setShowLightColor(QColor(0, 0, 0, 0));
    }
}

void HallEffectController::showCalibrationPicture(bool keysSelectable)
{
    m_host.raisePictureFrame();
    if (m_frame)
        m_frame->setSelectionMode(keysSelectable);
    if (keySelectFrame *keys = currentKeySelectFrame()) {
        keys->setSideLightsVisible(false);
        keys->setKeysHighlightEnabled(keysSelectable);
    }
}

void HallEffectController::setCalibrationState(bool on, bool keysSelectable)
{
    DDataManager::getInstance()->setKeyCalibrationRunning(on);
    if (keySelectFrame *keys = currentKeySelectFrame())
        keys->setCalibrationView(on);
    m_calibrationX = -1;
    m_calibrationY = -1;
    if (on)
        showCalibrationPicture(keysSelectable);
    else
        restoreSelectionPicture();
}

void HallEffectController::markCalibratedKeys(bool on)
{
    for (keyboardButCustom *key : qAsConst(m_calibratedKeys))
        key->setCurrentKey(on, true);
}

void HallEffectController::endCalibrationForDeviceChange()
{
    m_bCalibrationSent = false;
    DDataManager *data = DDataManager::getInstance();
    if (!data->isKeyCalibrationRunning())
        return;
    qCDebug(zeblinLog).noquote() << "------------------------------- Calibration ended: the keyboard changed "
                                    "------------------------------------";
    m_moveTip->hide();
    markCalibratedKeys(false);
    m_calibratedKeys.clear();
    setCalibrationState(false, false);
    m_tab->clearCalibrationMode();
    m_tab->clearAllKeysCalibrationFlag();
}

void HallEffectController::onSelectionChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus) // a key taken out of the selection is queried too
    if (!m_tabShown)
        return;
    queueReport(H::selection(maskOf(selectedKeys())));
    m_tab->clearDynamicDisplay();
    if (operateType == 1)
        DDataManager::getInstance()->querySensitivityNum(1, indexX, indexY);
}

// ---------------------------------------------------------------------------------------
// the tab's requests
// ---------------------------------------------------------------------------------------

void HallEffectController::onApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                         int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    if (!hasKeyboard()) {
        // Gone before the page heard of it: nothing is written.
        m_host.notice(QObject::tr("Operate failed"));
        return;
    }
    const QList<keyboardButCustom *> keys = selectedKeys();
    if (keys.isEmpty()) {
        m_host.notice(QObject::tr("Please select one Key first"));
        return;
    }
    const TriggerSettingsLogic::ApplyConfig config {selMode, strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                                                    strengthNum_QuickTrigger_R};
    const auto report = TriggerSettingsLogic::applyReport(config, maskOf(keys),
                                                          m_keyboard->hallEffectValues().triggerLevelCount);
    if (report)
        sendAction(*report);
}

void HallEffectController::restoreDefaults()
{
    if (!hasKeyboard())
        return;
    queueReport(H::restoreDefaults());
    m_tab->loadInitData();
}

void HallEffectController::onQueryKey(int indexX, int indexY)
{
    // The link asks again for an answer cut on the line.
    if (onGrid(indexX, indexY))
        m_keyboard->queryKeyConfig(indexX, indexY);
}

void HallEffectController::onAntiShake(int KeyAntiShakeNum)
{
    const int value = qBound(0, KeyAntiShakeNum, H::kAntiShakeMax);
    // Kept as the keyboard's once the keyboard has it, on the keyboard it was sent to.
    sendSetting(H::setAntiShake(value), [keyboard = m_keyboard->hold(), value] {
        CurrentKeyboard::keepAntiShake(keyboard, value);
    });
}

void HallEffectController::onReportRate(int rateOfReturnNumDel)
{
    if (!H::isReportRateCode(rateOfReturnNumDel))
        return;
    sendSetting(H::setReportRate(rateOfReturnNumDel), [keyboard = m_keyboard->hold(), rateOfReturnNumDel] {
        CurrentKeyboard::keepReportRate(keyboard, rateOfReturnNumDel);
    });
}

void HallEffectController::sendSetting(const HallEffectReports::Report &report, std::function<void()> keep)
{
    ++m_settingsAwaited;
    sendAction(report, [this, keep = std::move(keep)](bool written) {
        if (written)
            keep();
        // Once the last setting sent is told, the sliders show what the keyboard holds: a
        // setting it did not take goes back to its value.
        if (--m_settingsAwaited == 0)
            m_tab->showKeyboardSettings();
    });
}

// ---------------------------------------------------------------------------------------
// calibration
// ---------------------------------------------------------------------------------------

void HallEffectController::onCalibrationMode(int selMode)
{
    m_bCalibrationSent = false;
    setCalibrationState(selMode != 0, true);
    queueReport(H::selection(H::KeyMask {}));
    m_tab->clearDynamicDisplay();
}

void HallEffectController::onKeyCalibrationStart()
{
    if (!DDataManager::getInstance()->isKeyCalibrationRunning()) {
        m_host.notice(QObject::tr("Please switch to key calibration mode first"));
        return;
    }
    if (m_calibrationX == -1 || m_calibrationY == -1) {
        m_host.notice(QObject::tr("Please select one Key first"));
        return;
    }
    // Until the keyboard has the start, a keyboard that goes away is told by its notice alone.
    m_bCalibrationSent = false;
    sendAction(H::calibrateKey(m_calibrationX, m_calibrationY), [this](bool written) {
        if (written && DDataManager::getInstance()->isKeyCalibrationRunning())
            m_bCalibrationSent = true;
    });
}

void HallEffectController::onCalibrationPoint(int keyPointX, int keyPointY)
{
    // The mask has no place for a key outside the grid: such a point is not taken.
    if (!onGrid(keyPointX, keyPointY))
        return;
    m_calibrationX = keyPointX;
    m_calibrationY = keyPointY;
    queueReport(H::selection(H::keyMask({qMakePair(keyPointX, keyPointY)})));
    m_tab->clearDynamicDisplay();
}

void HallEffectController::onCalibrationStatus(int keyCalibrationStatus)
{
    switch (keyCalibrationStatus) {
    case H::CalibrationDone:
        m_host.notice(QObject::tr("The key calibration successful"));
        break;
    case H::CalibrationRunning:
        m_host.notice(QObject::tr("The key calibration runing"));
        break;
    case H::CalibrationFailed:
        m_host.notice(QObject::tr("The key calibration failed"));
        break;
    default:
        m_host.notice(QObject::tr("Unknow"));
        break;
    }
    if (keyCalibrationStatus != H::CalibrationRunning) {
        m_bCalibrationSent = false;
        DDataManager::getInstance()->setKeyCalibrationRunning(false);
    }
}

void HallEffectController::onAllKeysCalibrationMode(int selMode)
{
    const bool start = selMode != 0;
    if (start) {
        m_moveTip->show();
        m_host.notice(QObject::tr("The key calibration runing"));
    } else {
        m_moveTip->hide();
    }
    setCalibrationState(start, false);
    m_bCalibrationSent = queueReport(H::calibrateAllKeys(start)) >= 0 && start;
}

void HallEffectController::onAllKeysCalibrationStatus(int keyCalibrationStatus)
{
    DDataManager *data = DDataManager::getInstance();
    if (keyCalibrationStatus == H::CalibrationDone || keyCalibrationStatus == H::CalibrationRunning) {
        // Marks follow the latest answer: a key it no longer names is unmarked.
        markCalibratedKeys(false);
        m_calibratedKeys.clear();
        const QMap<int, int> columns = m_keyboard->calibratedKeys();
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            for (int row = 0; row < ZeblinLightRows; ++row) {
                if (!(it.value() & (1 << row)))
                    continue;
                if (keyboardButCustom *key = m_host.keyAt(row, it.key()))
                    m_calibratedKeys.append(key);
            }
        }
        markCalibratedKeys(true);
    }

    if (keyCalibrationStatus == H::CalibrationRunning)
        return;

    m_bCalibrationSent = false;
    m_moveTip->hide();
    m_tab->clearAllKeysCalibrationFlag();
    if (keyCalibrationStatus == H::CalibrationDone) {
        data->setKeyCalibrationRunning(false);
        writeAllKeysOver("Successful");
    } else {
        writeAllKeysOver(keyCalibrationStatus == H::CalibrationFailed ? "Failed" : "Error");
    }
    markCalibratedKeys(false);
    m_host.notice(keyCalibrationStatus == H::CalibrationDone ? QObject::tr("The key calibration successful")
                                                             : QObject::tr("The key calibration failed"));

    m_calibratedKeys.clear();
    setCalibrationState(false, false);
}
