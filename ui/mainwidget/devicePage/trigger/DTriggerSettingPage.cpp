#include "DTriggerSettingPage.h"
#include "ui_DTriggerSettingPage.h"

#include "DDataManager.h"
#include "DKeyCalibrationExplainDia.h"
#include "DSensitivityShowWidget.h"
#include "app/ThemeSheets.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/DToolTipExplain.h"
#include "app/widgets/ExplainButton.h"
#include "app/widgets/ThemedDialogs.h"
#include "app/widgets/sliderCustomWidget.h"

#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace L = TriggerSettingsLogic;

namespace {

QColor opaque(const QString &text)
{
    return ThemeColourRecord::colour(text, 255);
}

QString css(const QString &text)
{
    return ThemeColourRecord::styleColour(text);
}

// The theme's family, then one with its metrics where the theme's is not installed.
QString fontFamilies(const QString &family)
{
    return QStringLiteral("\"%1\", \"%2\"").arg(family, QLatin1String(DSensitivityShowWidget::kFallbackFamily));
}

} // namespace

DTriggerSettingPage::DTriggerSettingPage(QWidget *parent)
    : DeviceTab(parent)
    , ui(new Ui::DTriggerSettingPage)
{
    ui->setupUi(this);
    setTranslatedTexts();

    // The debounce control and the reset button are kept but not offered.
    ui->frame_Top->hide();
    ui->toolButton_QuickTriggerExplain->hide();
    ui->pushButton_ResetSensitivity->hide();

    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo, this,
            &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);

    m_pSensitivityShowWidget = new DSensitivityShowWidget(ui->widget_SensitivityShow);
    ui->verticalLayout_4->addWidget(m_pSensitivityShowWidget);
    connect(m_pSensitivityShowWidget, &DSensitivityShowWidget::sigCurrentStrengthNumBack, this,
            &DTriggerSettingPage::onCurrentStrengthNumBack);

    m_pAntiShakeSlider = new sliderCustomWidget(ui->frame_SliderNum);
    ui->horizontalLayout_6->addWidget(m_pAntiShakeSlider);
    connect(m_pAntiShakeSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_Speed);
    m_pRateSlider = new sliderCustomWidget(ui->frame_SliderRateNum);
    ui->horizontalLayout_9->addWidget(m_pRateSlider);
    connect(m_pRateSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);
    const QList<QPair<sliderCustomWidget *, int>> stepSliders = {{m_pAntiShakeSlider, L::kAntiShakePositions - 1},
                                                                 {m_pRateSlider, L::kRatePositions - 1}};
    for (const auto &s : stepSliders) {
        s.first->setWidgetSize(220, 35);
        s.first->setMargin(6);
        s.first->setSteps(s.second);
        s.first->setCurrentPosition(0);
    }
    m_pRateSlider->setValueText([](int position) { return L::rateText(L::rateCodeAt(position)); }, true);

    struct QuickSlider
    {
        MySlider *slider;
        void (DTriggerSettingPage::*value)(int);
        void (DTriggerSettingPage::*released)();
        QLabel *label;
    };
    const QuickSlider quick[] = {
        {ui->horizontalSlider_PressReleaseJourney, &DTriggerSettingPage::onSliderPressReleaseJourneyValue,
         &DTriggerSettingPage::onSliderPressReleaseJourneyReleased, ui->label_Journey3},
        {ui->horizontalSlider_PressJourney, &DTriggerSettingPage::onSliderPressJourneyValue,
         &DTriggerSettingPage::onSliderPressJourneyReleased, ui->label_PressJourneySecond4},
        {ui->horizontalSlider_ReleaseJourney, &DTriggerSettingPage::onSliderReleaseJourneyValue,
         &DTriggerSettingPage::onSliderReleaseJourneyReleased, ui->label_ReleaseJourneySecond5}};
    for (const QuickSlider &q : quick) {
        q.slider->setRange(L::kQuickMin, L::kQuickMax);
        q.slider->setValue(L::kQuickMin);
        q.slider->setHandleHitZone(10, 5);
        q.slider->setValueText(&L::mmText, true);
        // A value reaches the page when the handle or the key that moved it is let go.
        connect(q.slider, &QSlider::valueChanged, this, q.value);
        connect(q.slider, &MySlider::valueCommitted, this, q.released);
        q.label->setText(L::mmText(L::kQuickMin));
    }
    // What Apply sends starts as what the sliders show.
    m_QuickTrigger_StrengthNum_C = m_QuickTrigger_StrengthNum_L = m_QuickTrigger_StrengthNum_R = L::kQuickMin;

    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);

    for (QWidget *w : {static_cast<QWidget *>(ui->toolButton_Explain),
                       static_cast<QWidget *>(ui->toolButton_QuickTriggerExplain),
                       static_cast<QWidget *>(ui->toolButton_MagneticKeyExplain),
                       static_cast<QWidget *>(ui->toolButton_Explain_2), static_cast<QWidget *>(ui->toolButton_LeftIco),
                       static_cast<QWidget *>(ui->toolButton_RightIco)}) {
        w->installEventFilter(this);
        ExplainButton::attach(w, [this, w] { return showExplainOf(w); });
    }
    ui->toolButton_LeftIco->hide();
    ui->toolButton_RightIco->hide();
    ui->checkBox_IntensityTracking->hide();
    // The box of quick-trigger settings only holds controls, each a Tab stop of its own
    // (the box scrolls to the one Tab reaches): the box itself is none.
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    nameControls();
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    delete m_pExplainPopup.data();
    delete ui;
}

void DTriggerSettingPage::setTranslatedTexts()
{
    ui->pushButton_TriggerApply->setText(QObject::tr("Apply"));
    // The question-mark buttons open an explanation, each of its own setting.
    ui->toolButton_Explain->setAccessibleName(QObject::tr("Explain key calibration"));
    ui->toolButton_QuickTriggerExplain->setAccessibleName(QObject::tr("Explain quick trigger"));
    ui->toolButton_MagneticKeyExplain->setAccessibleName(QObject::tr("Explain actuation travel"));
    ui->toolButton_Explain_2->setAccessibleName(QObject::tr("Explain all keys calibration"));
    // What each one explains, for a screen reader.
    ui->toolButton_Explain->setAccessibleDescription(DKeyCalibrationExplainDia::text(0));
    ui->toolButton_QuickTriggerExplain->setAccessibleDescription(DKeyCalibrationExplainDia::text(1));
    ui->toolButton_MagneticKeyExplain->setAccessibleDescription(DKeyCalibrationExplainDia::text(2));
    ui->toolButton_Explain_2->setAccessibleDescription(DKeyCalibrationExplainDia::text(3));
    ui->checkBox_IntensityTracking->setText(QObject::tr("Journey tracking"));
    ui->checkBox_SecondarySensitivity->setText(QObject::tr("Sensitivity of pressing and releasing"));
    ui->checkBox_QuickTrigger->setText(QObject::tr("Quick trigger"));
    ui->pushButton_ResetSensitivity->setText(QObject::tr("Reset sensitivity"));
    ui->label->setText(QObject::tr("Key anti shake"));
    ui->label_2->setText(QObject::tr("Rate return"));
    ui->checkBox_CalibrationMode->setText(QObject::tr("Key calibration mode"));
    ui->pushButton_KeyCalibration->setText(QObject::tr("Start calibration"));
    ui->pushButton_KeyCalibration_AllKeys->setText(QObject::tr("Start calibration"));
    ui->pushButton_KeyCalibration->setAccessibleName(QObject::tr("Start key calibration"));
    ui->pushButton_KeyCalibration_AllKeys->setAccessibleName(QObject::tr("Start all keys calibration"));
    const QString press = QObject::tr("Press") + QLatin1Char('(') + QObject::tr("Trigger") + QLatin1Char(')');
    const QString release = QObject::tr("Release") + QLatin1Char('(') + QObject::tr("Reset") + QLatin1Char(')');
    ui->label_3->setText(press + QLatin1Char('/') + release);
    ui->label_4->setText(press);
    ui->label_5->setText(release);
    ui->label_QuickExplain->setText(QObject::tr("Customize and adjust your trigger stroke and reset stroke based on "
                                                "your intention to press or release the button."));
    ui->label_SecondExplain->setText(QObject::tr("You can separately set the stroke values for quick trigger "
                                                 "pressing (triggering) and releasing (resetting)."));
    ui->label_6->setText(QObject::tr("All keys calibration"));
}

// ---------------------------------------------------------------------------------------
// loading
// ---------------------------------------------------------------------------------------

HallEffectValues DTriggerSettingPage::hallEffectValues() const
{
    const CurrentKeyboard *keyboard = currentKeyboard();
    return keyboard ? keyboard->hallEffectValues() : HallEffectValues();
}

void DTriggerSettingPage::loadInitData()
{
    ++m_nLoadCount;
    const HallEffectValues values = hallEffectValues();
    m_nLevelCount = L::levelCount(values.triggerLevelCount);
    const int mid = L::middle(m_nLevelCount);

    DSensitivityShowWidget *bar = m_pSensitivityShowWidget;
    bar->setShowAreaSize(ui->widget_SensitivityShow->width(), ui->widget_SensitivityShow->height());
    bar->setLevelCount(m_nLevelCount);
    bar->setBarWidth(38);
    bar->setQuickTriggerMode(false);

    showKeyboardSettings();

    ui->checkBox_IntensityTracking->setChecked(true);
    ui->checkBox_SecondarySensitivity->setChecked(false);

    bar->setSecondarySensitivity(0);
    placeMarkers(mid, mid - 1, mid);
    bar->setDynamicDisplayShow(false);

    showQuickTriggerControls(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);

    applyBarColours();

    ui->checkBox_QuickTrigger->setChecked(false);
    m_bAllKeysCalibrationOn = false;
    // Without a travel range from the keyboard there is nothing to apply yet.
    ui->pushButton_TriggerApply->setEnabled(m_nLevelCount >= 2);
}

void DTriggerSettingPage::showKeyboardSettings()
{
    const HallEffectValues values = hallEffectValues();
    const int antiShake = values.keyAntiShakeNum;
    m_pAntiShakeSlider->setCurrentPosition(qBound(0, antiShake, L::kAntiShakePositions - 1));
    ui->label_AntiShake->setText(QString::number(antiShake));

    const int rate = values.keyRateOfReturnNum;
    m_pRateSlider->setCurrentPosition(L::ratePositionOf(rate));
    ui->label_Rate->setText(L::rateText(rate));
}

void DTriggerSettingPage::applyBarColours()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    // The markers' travel texts in the shade of the checked colour that reads as text.
    m_pSensitivityShowWidget->setShowColors(opaque(c.AllScrollBgColor), opaque(c.AllThemeColor),
                                            opaque(c.DeviceRightBgColor), opaque(c.TextCheckedLabelColor),
                                            opaque(c.DeviceRightBgColor));
    for (sliderCustomWidget *slider : {m_pAntiShakeSlider, m_pRateSlider}) {
        slider->setKnobColor(opaque(c.DeviceSliderEllipseColor));
        slider->setLineColor(opaque(c.sliderTrack(c.DeviceSliderHorizontalVerticalColor)));
        slider->setTickColor(opaque(c.sliderTrack(c.DeviceSliderHorizontalVerticalColor)));
    }
}

void DTriggerSettingPage::placeMarkers(int common, int press, int release)
{
    m_StrengthNum_C = L::clampLevel(common, m_nLevelCount);
    m_StrengthNum_L = L::clampLevel(press, m_nLevelCount);
    m_StrengthNum_R = L::clampLevel(release, m_nLevelCount);
    m_pSensitivityShowWidget->setStrengthNum_C(m_StrengthNum_C);
    m_pSensitivityShowWidget->setStrengthNum_L(m_StrengthNum_L);
    m_pSensitivityShowWidget->setStrengthNum_R(m_StrengthNum_R);
}

void DTriggerSettingPage::resetQuickTrigger()
{
    for (MySlider *slider :
         {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney, ui->horizontalSlider_ReleaseJourney})
        slider->setValue(L::kQuickMin);
    for (QLabel *label : {ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5})
        label->setText(L::mmText(L::kQuickMin));
    m_QuickTrigger_StrengthNum_C = m_QuickTrigger_StrengthNum_L = m_QuickTrigger_StrengthNum_R = L::kQuickMin;
}

void DTriggerSettingPage::showQuickTriggerControls(bool on)
{
    ui->checkBox_SecondarySensitivity->setVisible(on);
    ui->frame_SecondExplain->setVisible(on);
    ui->stackedWidget->setVisible(on);
}

TriggerSettingsLogic::TravelValues DTriggerSettingPage::travelValues() const
{
    L::TravelValues v;
    v.common = m_StrengthNum_C;
    v.press = m_StrengthNum_L;
    v.release = m_StrengthNum_R;
    v.quickCommon = m_QuickTrigger_StrengthNum_C;
    v.quickPress = m_QuickTrigger_StrengthNum_L;
    v.quickRelease = m_QuickTrigger_StrengthNum_R;
    return v;
}

TriggerSettingsLogic::ApplyConfig DTriggerSettingPage::applyConfig() const
{
    return L::applyConfig(ui->checkBox_SecondarySensitivity->isChecked(), ui->checkBox_QuickTrigger->isChecked(),
                          travelValues());
}

// ---------------------------------------------------------------------------------------
// the travel bar and the keyboard's answers
// ---------------------------------------------------------------------------------------

void DTriggerSettingPage::onCurrentStrengthNumBack(int whereData, int StrengthNum)
{
    switch (whereData) {
    case DSensitivityShowWidget::CommonMarker:
        m_StrengthNum_C = StrengthNum;
        break;
    case DSensitivityShowWidget::PressMarker:
        m_StrengthNum_L = StrengthNum;
        break;
    case DSensitivityShowWidget::ReleaseMarker:
        m_StrengthNum_R = StrengthNum;
        break;
    default:
        qCDebug(zeblinLog) << "------------------------ [ ERROR ] ----------------------------";
        break;
    }
}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX)
    Q_UNUSED(indexY)
    m_pSensitivityShowWidget->setDynamicDisplayNum(sensitivityNum);
}

void DTriggerSettingPage::clearDynamicDisplay()
{
    ++m_nClearDynamicDisplayCount;
    m_pSensitivityShowWidget->setDynamicDisplayNum(0);
}

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    DSensitivityShowWidget *bar = m_pSensitivityShowWidget;
    const bool secondary = L::isSecondary(type);
    bar->setSecondarySensitivity(secondary ? 1 : 0);
    ui->checkBox_SecondarySensitivity->setChecked(secondary);
    ui->stackedWidget->setCurrentWidget(secondary ? ui->page_SecondOpen : ui->page_SecondClose);

    if (L::isQuickTrigger(type)) {
        showQuickTriggerControls(true);
        ui->checkBox_QuickTrigger->setChecked(true);
        bar->setQuickTriggerMode(true);
        // The labels show what the sliders hold, which is what Apply sends.
        if (type == 12) {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
            ui->horizontalSlider_PressReleaseJourney->setValue(QuickTriggerPressNum);
            m_QuickTrigger_StrengthNum_C = ui->horizontalSlider_PressReleaseJourney->value();
            ui->label_Journey3->setText(L::mmText(m_QuickTrigger_StrengthNum_C));
        } else {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondOpen);
            ui->horizontalSlider_PressJourney->setValue(QuickTriggerPressNum);
            ui->horizontalSlider_ReleaseJourney->setValue(QuickTriggerReleaseNum);
            m_QuickTrigger_StrengthNum_L = ui->horizontalSlider_PressJourney->value();
            m_QuickTrigger_StrengthNum_R = ui->horizontalSlider_ReleaseJourney->value();
            ui->label_PressJourneySecond4->setText(L::mmText(m_QuickTrigger_StrengthNum_L));
            ui->label_ReleaseJourneySecond5->setText(L::mmText(m_QuickTrigger_StrengthNum_R));
        }
    } else {
        showQuickTriggerControls(false);
        ui->checkBox_QuickTrigger->setChecked(false);
        bar->setQuickTriggerMode(false);
    }

    // The keyboard's travel is held to its own range before it reaches the bar.
    placeMarkers(pressNum, pressNum, releaseNum);
    bar->update();
}

// ---------------------------------------------------------------------------------------
// the check boxes, sliders and buttons
// ---------------------------------------------------------------------------------------

void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    // The travel stays what the bar shows (the picked key's, once it answered).
    const int held = m_StrengthNum_C > 0 ? m_StrengthNum_C : L::middle(m_nLevelCount);
    resetQuickTrigger();
    const bool on = ui->checkBox_QuickTrigger->isChecked();
    showQuickTriggerControls(on);
    ui->checkBox_SecondarySensitivity->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    DSensitivityShowWidget *bar = m_pSensitivityShowWidget;
    bar->setQuickTriggerMode(on);
    bar->setSecondarySensitivity(0);
    if (on)
        placeMarkers(held, held, held - 1);
    else
        placeMarkers(held, held - 1, held);
    bar->update();
    // (A screen reader on the bar hears the travel it now holds.)
    AccessibleControls::valueChanged(bar);
}

void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    resetQuickTrigger();
    const bool on = ui->checkBox_SecondarySensitivity->isChecked();
    m_pSensitivityShowWidget->setSecondarySensitivity(on ? 1 : 0);
    ui->stackedWidget->setCurrentWidget(on ? ui->page_SecondOpen : ui->page_SecondClose);
}

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked() {}

void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    ui->label_Journey3->setText(L::mmText(Value));
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    m_QuickTrigger_StrengthNum_C = ui->horizontalSlider_PressReleaseJourney->value();
    qCDebug(zeblinLog) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_C:"
                       << m_QuickTrigger_StrengthNum_C;
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    ui->label_PressJourneySecond4->setText(L::mmText(Value));
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    m_QuickTrigger_StrengthNum_L = ui->horizontalSlider_PressJourney->value();
    qCDebug(zeblinLog) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_L:"
                       << m_QuickTrigger_StrengthNum_L;
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    ui->label_ReleaseJourneySecond5->setText(L::mmText(Value));
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    m_QuickTrigger_StrengthNum_R = ui->horizontalSlider_ReleaseJourney->value();
    qCDebug(zeblinLog) << "------------------------------------------------- ABC m_QuickTrigger_StrengthNum_R:"
                       << m_QuickTrigger_StrengthNum_R;
}

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    if (m_nLevelCount < 2)
        return;
    const L::ApplyConfig c = applyConfig();
    emit sigMagnetsKeysApplyConfig(c.mode, c.press, c.release, c.quickPress, c.quickRelease);
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    emit sigMagnetsKeyboardDefaultSensitivity();
}

void DTriggerSettingPage::onBackCurrentPositionNum_Speed(int KeyAntiShakeNum)
{
    ui->label_AntiShake->setText(QString::number(KeyAntiShakeNum));
    emit sigKeyAntiShakeCurrentNum(KeyAntiShakeNum);
}

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    const int code = L::rateCodeAt(rateOfReturnNum);
    ui->label_Rate->setText(L::rateText(code));
    emit sigKeyRateOfReturnCurrentNum(code);
}

// ---------------------------------------------------------------------------------------
// calibration
// ---------------------------------------------------------------------------------------

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    emit sigCalibrationMode(ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    emit sigKeyCalibrationStartRuning();
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_AllKeys_clicked()
{
    m_bAllKeysCalibrationOn = !m_bAllKeysCalibrationOn;
    emit sigAllKeysCalibrationMode(m_bAllKeysCalibrationOn ? 1 : 0);
}

void DTriggerSettingPage::clearCalibrationMode()
{
    ++m_nClearCalibrationCount;
    DDataManager::getInstance()->setKeyCalibrationRunning(false);
    ui->checkBox_CalibrationMode->setChecked(false);
}

void DTriggerSettingPage::clearAllKeysCalibrationFlag()
{
    m_bAllKeysCalibrationOn = false;
}

bool DTriggerSettingPage::isCalibrationModeChecked() const
{
    return ui->checkBox_CalibrationMode->isChecked();
}

void DTriggerSettingPage::clickCalibrationMode(bool checked)
{
    ui->checkBox_CalibrationMode->setChecked(checked);
    on_checkBox_CalibrationMode_clicked();
}

void DTriggerSettingPage::clickAllKeysCalibration()
{
    ui->pushButton_KeyCalibration_AllKeys->click();
}

// ---------------------------------------------------------------------------------------
// help pop-ups
// ---------------------------------------------------------------------------------------

ArrowWidget *DTriggerSettingPage::explainPopup() const
{
    return m_pExplainPopup.data();
}

ArrowWidget *DTriggerSettingPage::showExplainOf(QObject *button)
{
    if (button == ui->toolButton_Explain)
        onExplainShow();
    else if (button == ui->toolButton_QuickTriggerExplain)
        theExplainQuickTriggerShow();
    else if (button == ui->toolButton_MagneticKeyExplain)
        theExplainMagneticKeyShow();
    else if (button == ui->toolButton_Explain_2)
        onExplainShow_2();
    else if (button == ui->toolButton_LeftIco)
        showPressReleaseTip(1);
    else if (button == ui->toolButton_RightIco)
        showPressReleaseTip(2);
    else
        return nullptr;
    return m_pExplainPopup.data();
}

bool DTriggerSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        showExplainOf(watched);
    } else if (event->type() == QEvent::Leave && m_pExplainPopup) {
        m_pExplainPopup->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingPage::showExplain(QWidget *button, QWidget *content, int width, int height, int gap)
{
    if (m_pExplainPopup) {
        m_pExplainPopup->hide();
        m_pExplainPopup->deleteLater();
    }
    auto *popup = new ArrowWidget(1, nullptr);
    popup->setWindowTitle(button->accessibleName());
    popup->setWidgetSize(width, height);
    popup->setArrowStartX(30);
    popup->setCenterWidget(content);
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(anchor - QPoint(38, button->height() + gap));
    popup->show();
    m_pExplainPopup = popup;
}

namespace {

QWidget *explainContent(int type, QWidget *page)
{
    auto *content = new DKeyCalibrationExplainDia(type, page);
    content->setWindowOpacity(1);
    return content;
}

} // namespace

void DTriggerSettingPage::onExplainShow()
{
    showExplain(ui->toolButton_Explain, explainContent(0, this), 360, 203, 205);
}

void DTriggerSettingPage::theExplainQuickTriggerShow()
{
    showExplain(ui->toolButton_QuickTriggerExplain, explainContent(1, this), 310, 173, 175);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    showExplain(ui->toolButton_MagneticKeyExplain, explainContent(2, this), 310, 130, 132);
}

void DTriggerSettingPage::onExplainShow_2()
{
    showExplain(ui->toolButton_Explain_2, explainContent(3, this), 360, 173, 175);
}

void DTriggerSettingPage::showPressReleaseTip(int which)
{
    auto *tip = new DToolTipExplain();
    tip->setText(which == 1 ? QObject::tr("Press") : QObject::tr("Release"));
    showExplain(which == 1 ? ui->toolButton_LeftIco : ui->toolButton_RightIco, tip, 230, 70, 74);
}

// ---------------------------------------------------------------------------------------
// language and theme
// ---------------------------------------------------------------------------------------

void DTriggerSettingPage::nameControls()
{
    // The press and release labels name the bar's two markers as well.
    m_pSensitivityShowWidget->setMarkerNames(QObject::tr("Trigger"), ui->label_4->text(), ui->label_5->text());
    m_pSensitivityShowWidget->setAccessibleName(QObject::tr("Trigger"));
    m_pAntiShakeSlider->setAccessibleName(ui->label->text());
    m_pRateSlider->setAccessibleName(ui->label_2->text());
    ui->horizontalSlider_PressReleaseJourney->setAccessibleName(ui->label_3->text());
    ui->horizontalSlider_PressJourney->setAccessibleName(ui->label_4->text());
    ui->horizontalSlider_ReleaseJourney->setAccessibleName(ui->label_5->text());
}

void DTriggerSettingPage::retranslatePage()
{
    ui->retranslateUi(this);
    setTranslatedTexts();
    nameControls();
    // The form's own value texts would stand beside sliders that hold other values.
    ui->label_Journey3->setText(L::mmText(ui->horizontalSlider_PressReleaseJourney->value()));
    ui->label_PressJourneySecond4->setText(L::mmText(ui->horizontalSlider_PressJourney->value()));
    ui->label_ReleaseJourneySecond5->setText(L::mmText(ui->horizontalSlider_ReleaseJourney->value()));
    const HallEffectValues values = hallEffectValues();
    ui->label_AntiShake->setText(QString::number(values.keyAntiShakeNum));
    ui->label_Rate->setText(L::rateText(values.keyRateOfReturnNum));
}

void DTriggerSettingPage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord c = data->getThemeColors();
    const QString family = fontFamilies(data->getThemeFont(1).family());
    applyBarColours();

    ui->frame_004->setStyleSheet(
        QStringLiteral("QFrame{border: none;}"
                       "QFrame#frame_AAA{border: 3px solid %1; border-radius: 8px;}"
                       "QLabel#label, QLabel#label_2, QLabel#label_3, QLabel#label_4, QLabel#label_5,"
                       " QLabel#label_QuickExplain, QLabel#label_SecondExplain, QLabel#label_6,"
                       " QLabel#label_AntiShake, QLabel#label_Rate, QLabel#label_Journey3,"
                       " QLabel#label_PressJourneySecond4, QLabel#label_ReleaseJourneySecond5"
                       "{color: %2; font-family: %3; font-size: 10pt;}")
            .arg(css(c.DeviceBorderColor), css(c.TextDefaultColor), family));

    // The shared check boxes, in a family that fits where the theme's is missing.
    const QString checkSheet = ThemeSheets::checkBoxes(c) + QStringLiteral("QCheckBox{font-family: %1;}").arg(family);
    ui->frame_Bottom->setStyleSheet(checkSheet);
    ui->frame_4->setStyleSheet(checkSheet);

    // "text-align: center" keeps icon and text together in the middle also right to left.
    const QString buttonSheet =
        QStringLiteral("QPushButton{border: 2px solid %1; border-radius: 8px; background-color: %2; color: %3;"
                       " font-family: %5; font-size: 11pt; text-align: center;}"
                       "QPushButton:hover{border: 2px solid %4;}"
                       "QPushButton:pressed{color: %4; border: 2px solid %4;}"
                       "QPushButton:disabled{color: %1;}")
            .arg(css(c.DeviceBorderColor), css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor),
                 family);
    for (QPushButton *b : {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity, ui->pushButton_KeyCalibration,
                           ui->pushButton_KeyCalibration_AllKeys})
        b->setStyleSheet(buttonSheet);

    const QString sliderSheet =
        QStringLiteral("QSlider::groove:horizontal{height: 6px; border: none; border-radius: 3px; background: %1;}"
                       "QSlider::sub-page:horizontal{background: rgb(165,165,175); border-radius: 3px;}"
                       "QSlider::handle:horizontal{width: 16px; height: 16px; margin: -5px 0px -5px 0px;"
                       " border-image: url(:/images/DKS/slider.png);}")
            .arg(css(c.sliderTrack(c.DeviceBorderColor)));
    for (MySlider *s :
         {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney, ui->horizontalSlider_ReleaseJourney})
        s->setStyleSheet(sliderSheet);

    // The box's own background shows through the scroll area.
    ThemedDialogs::clearScrollArea(ui->scrollArea);

    m_strScrollSheet = ThemeSheets::scrollBars(c);
    QTimer::singleShot(200, this, &DTriggerSettingPage::onScrollSheetSet);
}

void DTriggerSettingPage::onScrollSheetSet()
{
    ui->frame_3->setStyleSheet(m_strScrollSheet);
}

void DTriggerSettingPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
}
