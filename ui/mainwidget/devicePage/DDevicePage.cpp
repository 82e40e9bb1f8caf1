#include "DDevicePage.h"
#include "device/CurrentKeyboard.h"
#include "ui_DDevicePage.h"

#include "ArrowWidget.h"
#include "DFileChooser.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "app/hooks/GlobalHooks.h"
#include "DDeviceKeyboardLink.h"
#include "deviceList/DDeviceListItem.h"
#include "deviceList/DeviceListAccessible.h"
#include "DPerformancePage.h"
#include "DProfileMenuToolWidget.h"
#include "DToolTipExplain.h"
#include "MainHidInterFace.h"
#include "TextMoveWidget.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/dragShowArea.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keySelectFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "lightDeal/DLightsConfigPage.h"
#include "lightDeal/LightingController.h"
#include "trigger/DTriggerSettingPage.h"
#include "trigger/HallEffectController.h"
#include "app/ThemeSheets.h"
#include "app/widgets/FocusChain.h"
#include "device/reports/Report.h"
#include "platform/ZeblinLog.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QKeyEvent>
#include <QAbstractButton>
#include <QButtonGroup>
#include <algorithm>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QSettings>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <vector>

namespace {

const char *const DefaultCompanyLink = "https://zeblin.example.com";
const char *const LinkFont = "Microsoft YaHei";

} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
    , companyLink(QString::fromLatin1(DefaultCompanyLink))
    , m_pKeyboard(new CurrentKeyboard(this))
{
    prepareForm();
    writeTexts();
    setUpCompanyLink();
    setUpBattery();
    createToast();
    applyColumnSheets();
    // No keyboard yet.
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    createTabs();
    installPageButtonTips();
    createPageButtons();
    setUpChargingAnimation();
    // Macro changes relayed by the main window.
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    createHallEffectController();
    followDeviceRegistry();
}

// The form; the test controls stay hidden.
void DDevicePage::prepareForm()
{
    DeviceListAccessible::install();
    ui->setupUi(this);
    ui->pushButton_Test->hide();
    ui->pushButton_ChangModeTest->hide();
    ui->label_ChangModeTest->hide();
    ui->label_Multiple->hide();
    // The form's placeholder texts are no names to read out.
    ui->label_ElectricityNum->setAccessibleName(QObject::tr("Battery level"));
    ui->pushButton_Test->setAccessibleName(QStringLiteral("Test keys"));
    ui->pushButton_ChangModeTest->setAccessibleName(QStringLiteral("Switch main mode"));
}

// The fixed texts, and the hint under "Device not connected".
void DDevicePage::writeTexts()
{
    exportFolder = DFileChooser::defaultFolder();
    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    // Under it, when a keyboard is there but may not be opened: where the fix is.
    m_pUdevHint = new QLabel(ui->frame_28);
    m_pUdevHint->setObjectName(QStringLiteral("label_UdevHint"));
    m_pUdevHint->setAlignment(Qt::AlignCenter);
    m_pUdevHint->setWordWrap(true);
    m_pUdevHint->setText(udevHintText());
    m_pUdevHint->hide();
    ui->verticalLayout_6->insertWidget(ui->verticalLayout_6->indexOf(ui->label_Tip) + 1, m_pUdevHint);
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    nameControls();
    ui->scrollArea_2->installEventFilter(this);
    DeviceListAccessible::focusChosenWithList(ui->scrollArea_2);
    ui->lineEdit_profileName->installEventFilter(this);
}

// The company link of the defaults file, shown when the defaults say so.
void DDevicePage::setUpCompanyLink()
{
    QSettings defaults(QStringLiteral(":/images/configDir/ZeblinDefaultConfig.ini"), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        companyLink = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();
    rebuildLinkLabel(QStringLiteral("255,143,31"));
    const QString linkFrameKey = QStringLiteral("MainPageCompanyLinkFrame/showStatus");
    ui->frame_Url->setVisible(defaults.contains(linkFrameKey) && defaults.value(linkFrameKey).toBool());
    connect(ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);
}

// The badge keeps the form's gap on the profile box's side, on its left right to left.
void DDevicePage::placeBatteryBadge()
{
    QLayout *layout = ui->frame_Battery->layout();
    const QMargins m = layout->contentsMargins();
    const int gap = qMax(m.left(), m.right());
    layout->setContentsMargins(isRightToLeft() ? gap : 0, m.top(), isRightToLeft() ? 0 : gap, m.bottom());
}

void DDevicePage::setUpBattery()
{
    ui->frame_Battery->installEventFilter(this);
    placeBatteryBadge();
    ui->label_ElectricityNum->setLevel(60);
    ui->label_ElectricityNum->setAccentColor(QColor(255, 128, 0));
    // Hidden until a status answer tells the level, in the room it takes when shown.
    QSizePolicy policy = ui->label_ElectricityNum->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui->label_ElectricityNum->setSizePolicy(policy);
    forgetConnectionState();
}

void DDevicePage::forgetConnectionState()
{
    ui->label_Mode->clear();
    ui->label_ElectricityNum->hide();
    ui->label_Charging->hide();
    if (m_pBatteryTimer)
        m_pBatteryTimer->stop();
}

void DDevicePage::createToast()
{
    m_pNotice = new CbNotice(this);
    m_pNotice->setFontPixelSize(14);
}

// The four tabs and what the page hears from them.
void DDevicePage::createTabs()
{
    m_pCustomKeysPage = new DCustomKeysPage(ui->page_CustomKeys);
    m_pCustomKeysPage->setCurrentKeyboard(m_pKeyboard);
    ui->page_CustomKeys->layout()->addWidget(m_pCustomKeysPage);
    connect(m_pCustomKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(m_pCustomKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_pCustomKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading);
    connect(m_pCustomKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);

    m_pLightsConfigPage = new DLightsConfigPage(ui->page_LightsConfig);
    m_pLightsConfigPage->setCurrentKeyboard(m_pKeyboard);
    ui->page_LightsConfig->layout()->addWidget(m_pLightsConfigPage);
    createLightingController();

    m_pPerformancePage = new DPerformancePage(ui->page_Performance);
    m_pPerformancePage->setCurrentKeyboard(m_pKeyboard);
    ui->page_Performance->layout()->addWidget(m_pPerformancePage);
    connect(m_pPerformancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(m_pPerformancePage, &DPerformancePage::sigSomeMessageTip_PerformancePage, this,
            &DDevicePage::onEveryPageBackTip);

    m_pTriggerSettingPage = new DTriggerSettingPage(ui->page_TriggerSetting);
    m_pTriggerSettingPage->setCurrentKeyboard(m_pKeyboard);
    ui->page_TriggerSetting->layout()->addWidget(m_pTriggerSettingPage);
}

// The page buttons show their tips on hover (eventFilter).
void DDevicePage::installPageButtonTips()
{
    for (QWidget *button : {static_cast<QWidget *>(ui->toolButton_CustomKey), static_cast<QWidget *>(ui->toolButton_LightConfig),
                            static_cast<QWidget *>(ui->toolButton_MacroDialog), static_cast<QWidget *>(ui->toolButton_Performance),
                            static_cast<QWidget *>(ui->toolButton_TriggerSetting), static_cast<QWidget *>(ui->toolButton_SeniorKey)})
        button->installEventFilter(this);
}

void DDevicePage::createPageButtons()
{
    m_pPageButtonGroup = new QButtonGroup(this);
    m_pPageButtonGroup->addButton(ui->toolButton_CustomKey, PageCustomKeys);
    m_pPageButtonGroup->addButton(ui->toolButton_LightConfig, PageLights);
    m_pPageButtonGroup->addButton(ui->toolButton_Performance, PagePerformance);
    m_pPageButtonGroup->addButton(ui->toolButton_TriggerSetting, PageTrigger);
    // Each can take the focus, from a screen reader too; Tab stops at one (givePageButtonsTabStop).
    for (QAbstractButton *button : m_pPageButtonGroup->buttons())
        button->setFocusPolicy(Qt::StrongFocus);
    ui->toolButton_CustomKey->setChecked(true);
    connect(m_pPageButtonGroup, &QButtonGroup::idClicked, this,
            &DDevicePage::onCurIndexChangedMainPage);
    // A page shown by the program (a profile handed over, a refused switch) takes the Tab
    // stop too, unless the user is in the group.
    connect(m_pPageButtonGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        const QList<QAbstractButton *> buttons = m_pPageButtonGroup->buttons();
        if (checked && std::none_of(buttons.cbegin(), buttons.cend(), [](QAbstractButton *b) { return b->hasFocus(); }))
            givePageButtonsTabStop();
    });
    // A screen reader's toggle checks a button without a click: the page follows the button
    // checked so, once the click (if any) has had its turn.
    connect(m_pPageButtonGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || m_bCheckingPageButton)
            return;
        QTimer::singleShot(0, this, [this, id] {
            QAbstractButton *button = m_pPageButtonGroup->button(id);
            if (button && button->isChecked() && id != currentPage)
                onCurIndexChangedMainPage(id);
        });
    });
}

// The toolkit leaves an exclusive group one Tab stop, on the button focused last (an arrow
// moves it). Once that button is hidden for a keyboard without its page, Tab would pass the
// whole group: the stop goes to a button shown, the checked one where it is.
void DDevicePage::givePageButtonsTabStop()
{
    QAbstractButton *stop = m_pPageButtonGroup->checkedButton();
    const QList<QAbstractButton *> buttons = m_pPageButtonGroup->buttons();
    if (!stop || stop->isHidden()) {
        stop = nullptr;
        for (QAbstractButton *button : buttons)
            if (!stop && !button->isHidden())
                stop = button;
    }
    for (QAbstractButton *button : buttons) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// While the keyboard charges, the battery level runs up in steps.
void DDevicePage::setUpChargingAnimation()
{
    ui->label_Charging->hide();
    batteryAnimationStep = 0;
    m_pBatteryTimer = new QTimer(this);
    m_pBatteryTimer->setInterval(50);
    connect(m_pBatteryTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);
}

// What the Hall-effect tab does to the keyboard and the picture; the running-text tip of
// an all-keys calibration is the page's.
void DDevicePage::createHallEffectController()
{
    HallEffectController::Host host;
    host.keyAt = [this](int row, int column) { return keyAt(row, column); };
    host.notice = [this](const QString &text) { showPageNotice(text); };
    host.raisePictureFrame = [this] { raisePictureFrame(); };
    host.raiseDragOverlay = [this] { raiseDragOverlay(); };
    m_pHallEffect = new HallEffectController(m_pKeyboard, m_pTriggerSettingPage, ui->widget_MoveTip, std::move(host), this);
}

// What the light tab does to the PC-side lighting and the picture.
void DDevicePage::createLightingController()
{
    LightingController::Host host;
    host.keyAt = [this](int row, int column) { return keyAt(row, column); };
    host.keyFrame = [this] { return m_pHidDeviceJoinFrame ? m_pHidDeviceJoinFrame->getKeySelectFrame() : nullptr; };
    host.selectedKeys = [this] {
        return m_pHidDeviceJoinFrame ? m_pHidDeviceJoinFrame->getSelectedKeys() : QList<keyboardButCustom *>();
    };
    host.clearSelection = [this] {
        if (m_pHidDeviceJoinFrame)
            m_pHidDeviceJoinFrame->selectKeysInRect(0, 0, 0, 0);
    };
    host.setDragEnabled = [this](bool on) {
        if (m_pDragShowArea)
            m_pDragShowArea->setDragEnabled(on);
    };
    host.notice = [this](const QString &text) { showPageNotice(text); };
    host.triggerTabShown = [this] { return currentPage == PageTrigger; };
    host.keyTabShown = [this] { return currentPage == PageCustomKeys; };
    m_pLighting = new LightingController(m_pKeyboard, m_pLightsConfigPage, std::move(host), this);
}

DDevicePage::~DDevicePage()
{
    releaseHidLinks();
    if (tipPopup && !tipPopup->parent())
        delete tipPopup;
    deleteKeyboardView();
    delete m_pLighting;
    delete ui;
}

// ---------------------------------------------------------------------------------------
// toasts, tips, link
// ---------------------------------------------------------------------------------------

QPoint DDevicePage::getNoticePoint() const
{
    return QPoint(rect().center().x(), 40);
}

void DDevicePage::showPageNotice(const QString &text)
{
    m_pNotice->showNotice(text, getNoticePoint());
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    showPageNotice(strTip);
}

void DDevicePage::rebuildLinkLabel(const QString &colour)
{
    ui->label_Url->setText(
        QStringLiteral("<span style=\"font-size:12pt; color:#ff6666; font-family:%3;\"></span>"
                       "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration: underline;"
                       " color:rgb(%2);\">%1</span></a>")
            .arg(companyLink.toHtmlEscaped(), colour, QString::fromLatin1(LinkFont)));
    ui->label_Url->setAlignment(Qt::AlignCenter);
}

void DDevicePage::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(companyLink));
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->scrollArea_2 && event->type() == QEvent::KeyPress
        && deviceListKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == ui->lineEdit_profileName && nameFieldKey(event))
        return true;
    if (watched == ui->frame_Battery && event->type() == QEvent::LayoutDirectionChange)
        placeBatteryBadge();
    int index = -1;
    if (watched == ui->toolButton_CustomKey)
        index = 0;
    else if (watched == ui->toolButton_LightConfig)
        index = 1;
    else if (watched == ui->toolButton_MacroDialog)
        index = 2;
    else if (watched == ui->toolButton_Performance)
        index = 3;
    else if (watched == ui->toolButton_TriggerSetting)
        index = 4;
    else if (watched == ui->toolButton_SeniorKey)
        index = 5;
    if (index >= 0) {
        if (event->type() == QEvent::Enter)
            showPageButtonTip(index);
        else if (event->type() == QEvent::Leave && tipPopup)
            tipPopup->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::showPageButtonTip(int buttonIndex)
{
    static const char *const texts[] = {QT_TRANSLATE_NOOP("QObject", "Key Custom"),  QT_TRANSLATE_NOOP("QObject", "Light Setting"),
                                        QT_TRANSLATE_NOOP("QObject", "Macro"),       QT_TRANSLATE_NOOP("QObject", "Performance"),
                                        QT_TRANSLATE_NOOP("QObject", "Trigger Setting"), QT_TRANSLATE_NOOP("QObject", "Senior Keys")};
    QWidget *buttons[] = {ui->toolButton_CustomKey, ui->toolButton_LightConfig, ui->toolButton_MacroDialog,
                          ui->toolButton_Performance, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    if (buttonIndex < 0 || buttonIndex > 5)
        return;

    if (tipPopup)
        tipPopup->deleteLater();
    tipPopup = DToolTipExplain::showAbove(buttons[buttonIndex], QObject::tr(texts[buttonIndex]));
}

// ---------------------------------------------------------------------------------------
// page buttons and the page switch
// ---------------------------------------------------------------------------------------

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (selIndex == PageMacro) {
        emit sigShowMacroPage();
        return;
    }

    if (currentPage == PageTrigger && !m_pHallEffect->mayLeaveTab()) {
        ui->toolButton_TriggerSetting->setChecked(true);
        return;
    }
    m_pHallEffect->switchingTab(selIndex == PageTrigger);

    m_pLighting->switchingTab();
    currentPage = selIndex;
    keySelectFrame *keys = m_pHidDeviceJoinFrame ? m_pHidDeviceJoinFrame->getKeySelectFrame() : KeyboardViewKeys::instance()->getKeySelectFrame();

    if (selIndex == PageLights) {
        raiseDragOverlay();
        if (m_pHidDeviceJoinFrame)
            m_pHidDeviceJoinFrame->setSelectionMode(true);
        if (keys)
            keys->setSideLightsVisible(true);
    } else {
        raisePictureFrame();
        if (m_pHidDeviceJoinFrame)
            m_pHidDeviceJoinFrame->setSelectionMode(false);
        if (keys) {
            keys->setSideLightsVisible(false);
            keys->setKeysHighlightEnabled(true);
        }
    }

    m_pTriggerSettingPage->clearCalibrationMode();

    // The profile tabs read the profile themselves when they are shown after a change of it.
    m_pCustomKeysPage->setLayer(currentLayer);
    switch (selIndex) {
    case PageCustomKeys:
        ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
        ui->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
        break;
    case PageLights:
        ui->stackedWidget->setCurrentWidget(ui->page_LightsConfig);
        ui->label_ChangModeTest->setText(QStringLiteral("Light"));
        break;
    case PagePerformance:
        ui->stackedWidget->setCurrentWidget(ui->page_Performance);
        ui->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
        break;
    case PageTrigger:
        ui->stackedWidget->setCurrentWidget(ui->page_TriggerSetting);
        m_pHallEffect->enterTab();
        ui->label_ChangModeTest->setText(QStringLiteral("Trigger"));
        break;
    default:
        break;
    }
    showTab(currentPage);
}

std::array<DeviceTab *, 4> DDevicePage::tabs() const
{
    return {m_pCustomKeysPage, m_pLightsConfigPage, m_pPerformancePage, m_pTriggerSettingPage};
}

void DDevicePage::showTab(int pageCode)
{
    const std::array<DeviceTab *, 4> all = tabs();
    const int codes[] = {PageCustomKeys, PageLights, PagePerformance, PageTrigger};
    // Every entry is one: the tab shown before (the same one too) is left first.
    for (DeviceTab *tab : all)
        tab->setShown(false);
    for (int i = 0; i < 4; ++i) {
        if (codes[i] == pageCode)
            all[i]->setShown(true);
    }
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    // The interactive lights stop following keys while the editor is open; it gives them
    // back as it goes.
    GlobalHooks::instance()->setMacroEditorOpen(true);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    emit sigShowSeniorKeysPage();
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    m_bCheckingPageButton = true;
    ui->toolButton_CustomKey->setChecked(true);
    m_bCheckingPageButton = false;
    ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
}

void DDevicePage::setHidListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}

// ---------------------------------------------------------------------------------------
// keyboard view
// ---------------------------------------------------------------------------------------

keyboardButCustom *DDevicePage::keyAt(int row, int column) const
{
    if (row < 0 || row >= ZeblinLightRows || column < 0 || column >= ZeblinLightColumns)
        return nullptr;
    return keyGrid[row][column];
}

void DDevicePage::deleteKeyboardView()
{
    m_pHallEffect->setKeyboardView(nullptr, nullptr);
    delete m_pHidDeviceJoinFrame;
    m_pHidDeviceJoinFrame = nullptr;
    delete m_pDragShowArea;
    m_pDragShowArea = nullptr;
    delete m_pKeyboardViewContainer;
    m_pKeyboardViewContainer = nullptr;
    std::memset(keyGrid, 0, sizeof(keyGrid));
    m_pLighting->forgetPicture();
}

void DDevicePage::buildKeyboardView(const hidStructInfoAll &record)
{
    currentDevice = record;
    setPictureScale(1.0f);
    deleteKeyboardView();

    m_pKeyboardViewContainer = new QWidget(ui->hidDeviceShowFrame);
    m_pKeyboardViewContainer->setObjectName(QStringLiteral("keyboardViewContainer"));
    m_pHidDeviceJoinFrame = new hidDeviceJoinFrame(m_pKeyboardViewContainer);
    connect(m_pHidDeviceJoinFrame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this,
            &DDevicePage::onDragAreaMoveOneKey);
    m_pDragShowArea = new dragShowArea(m_pKeyboardViewContainer);
    m_pHallEffect->setKeyboardView(m_pHidDeviceJoinFrame, m_pDragShowArea);
    connect(m_pDragShowArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_pDragShowArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_pDragShowArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    const QColor band = ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().TextCheckedColor);
    m_pDragShowArea->setRectColor(band.red(), band.green(), band.blue());
    m_pHidDeviceJoinFrame->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_pHidDeviceJoinFrame->setCurrentKeyboard(m_pKeyboard);
    m_pHidDeviceJoinFrame->loadKeyboard(record);

    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_pHidDeviceJoinFrame);
    stack->addWidget(m_pDragShowArea);
    m_pKeyboardViewContainer->setLayout(stack);
    ui->horizontalLayout_17->addWidget(m_pKeyboardViewContainer);
    // The picture's keys come in the Tab order where the picture is shown, after the device
    // list, not after every control of the window.
    FocusChain::placeWhereShown(m_pKeyboardViewContainer);

    const QList<keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonList();
    for (int i = 0; i < keys.size() && i / ZeblinLightColumns < ZeblinLightRows; ++i)
        keyGrid[i / ZeblinLightColumns][i % ZeblinLightColumns] = keys.at(i);

    raisePictureFrame();
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
}

void DDevicePage::raisePictureFrame()
{
    if (m_pDragShowArea)
        m_pDragShowArea->lower();
    if (m_pHidDeviceJoinFrame) {
        m_pHidDeviceJoinFrame->raise();
        m_pHidDeviceJoinFrame->show();
    }
}

void DDevicePage::raiseDragOverlay()
{
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->lower();
    if (m_pDragShowArea) {
        m_pDragShowArea->raise();
        m_pDragShowArea->show();
    }
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->setKeyboardMode(mode);
}

// ---------------------------------------------------------------------------------------
// drag selection
// ---------------------------------------------------------------------------------------

namespace {

// The corners of a released rubber band as top-left and bottom-right; a band without
// width or height (and the right press's 0, 0, 0, 0) selects nothing.
void normaliseBand(int &x1, int &y1, int &x2, int &y2)
{
    if (x1 < x2 && y1 < y2)
        return;
    if (x2 < x1 && y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    } else if (x1 < x2 && y2 < y1) {
        std::swap(y1, y2);
    } else if (x2 < x1 && y1 < y2) {
        std::swap(x1, x2);
    } else {
        x1 = y1 = x2 = y2 = 0;
    }
}

} // namespace

static bool dragSelectionActive(int currentPage, bool customLightChosen)
{
    return currentPage == DDevicePage::PageTrigger || (currentPage == DDevicePage::PageLights && customLightChosen);
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    if (!dragSelectionActive(currentPage, m_pLighting->customModeChosen()) || !m_pHidDeviceJoinFrame)
        return;
    if (startX == endX && startY == endY && startX != 0 && startY != 0)
        return;
    normaliseBand(startX, startY, endX, endY);
    m_pHidDeviceJoinFrame->selectKeysInRect(startX, startY, endX, endY);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    if (dragSelectionActive(currentPage, m_pLighting->customModeChosen()) && m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->hoverKeyAt(moveX, moveY, currentPage);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (dragSelectionActive(currentPage, m_pLighting->customModeChosen()) && m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->onDragPressOrRelease(isMousePress);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (m_pDragShowArea)
        m_pDragShowArea->setOverOneKey(isSelectedOneKey);
}

void DDevicePage::closeAllDevices()
{
    m_pLighting->stopPcLightingIfRunning();
    releaseHidLinks();
    // Links torn down earlier are already closed; let them go now as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------------------
// profile menu
// ---------------------------------------------------------------------------------------

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    auto *menu = new DProfileMenuToolWidget(this);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);

    if (tipPopup)
        tipPopup->deleteLater();
    tipPopup = new ArrowWidget(1, this);
    tipPopup->setWidgetSize(160, 180);
    tipPopup->setCenterWidget(menu);
    // A box widened for long item texts grows to the left: its arrow stays at the button.
    const int extra = tipPopup->widenToContent();
    tipPopup->setArrowStartX(120 + extra);
    QPushButton *button = ui->pushButton_ProfileOperate;
    tipPopup->move(button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6)) - QPoint(127 + extra, 200));
    tipPopup->setWindowTitle(QObject::tr("Profile menu"));
    // Escape closes the pop-up as a dialog's rejection.
    connect(tipPopup, &QDialog::finished, this, &DDevicePage::returnFocusFromProfileMenu);
    tipPopup->show();
    tipPopup->activateWindow();
    menu->focusFirstItem();
}

void DDevicePage::onCloseMenuWidow()
{
    if (tipPopup)
        tipPopup->hide();
    returnFocusFromProfileMenu();
}

void DDevicePage::returnFocusFromProfileMenu()
{
    QWidget *button = ui->pushButton_ProfileOperate;
    if (!button->isVisible())
        return;
    // The pop-up had the system's focus: without a window manager nothing gives it back.
    button->window()->activateWindow();
    button->setFocus(Qt::PopupFocusReason);
}

// ---------------------------------------------------------------------------------------
// zoom and test controls
// ---------------------------------------------------------------------------------------

void DDevicePage::setPictureScale(float scale)
{
    pictureScale = scale;
    ui->label_Multiple->setText(QString::number(double(pictureScale), 'f', 1));
}

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    setPictureScale(float(qRound((pictureScale + 0.1f) * 10.0f)) / 10.0f);
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->setScale(pictureScale);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    if (ui->label_Multiple->text() == QLatin1String("1.0"))
        return;
    setPictureScale(float(qRound((pictureScale - 0.1f) * 10.0f)) / 10.0f);
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->setScale(pictureScale);
}

void DDevicePage::on_pushButton_Test_clicked() {}

void DDevicePage::on_pushButton_ChangModeTest_clicked()
{
    if (!m_pHidDeviceJoinFrame || !m_pDragShowArea)
        return;
    if (ui->label_ChangModeTest->text() == QLatin1String("Light")) {
        raisePictureFrame();
        ui->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
    } else {
        raiseDragOverlay();
        ui->label_ChangModeTest->setText(QStringLiteral("Light"));
    }
}

// ---------------------------------------------------------------------------------------
// theme and texts
// ---------------------------------------------------------------------------------------

void DDevicePage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(scrollBarSheet);
}

// The columns and the tab area hold every tab: a sheet set anew on them restyles all of
// it, so they take theirs before the tabs are built and again only when the theme changes
// them.
void DDevicePage::applyColumnSheets()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const auto set = [](QWidget *column, const QString &sheet) {
        if (column->styleSheet() != sheet)
            column->setStyleSheet(sheet);
    };
    set(ui->frame, QStringLiteral("QFrame#frame{ background-color: %1;}").arg(ThemeColourRecord::styleColour(c.DeviceLeftBgColor)));
    set(ui->frame_Right, QStringLiteral("QFrame#frame_Right{background-color: %1;}")
                             .arg(ThemeColourRecord::styleColour(c.DeviceRightBgColor)));
    set(ui->widget_RightBottom, QStringLiteral("QWidget#widget_RightBottom{border: none; border-top: 3px solid %1;}")
                                    .arg(ThemeColourRecord::styleColour(c.DeviceBorderColor)));
}

void DDevicePage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord c = data->getThemeColors();
    const QFont bold = data->getThemeFont(0);
    const QFont normal = data->getThemeFont(1);
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    auto sized = [](QFont font, int points) {
        font.setPointSize(points);
        return font;
    };

    // link, toast, rubber band, marquee
    rebuildLinkLabel(c.TextCheckedLabelColor);
    m_pNotice->applyTheme(c);
    if (m_pDragShowArea) {
        const QColor band = ThemeColourRecord::colour(c.TextCheckedColor);
        m_pDragShowArea->setRectColor(band.red(), band.green(), band.blue());
    }
    ui->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_MoveTip->setForeground(ThemeColourRecord::colour(c.TextCheckedLabelColor));
    ui->widget_MoveTip->setText(QObject::tr("All keys calibration in progress ..."));
    nameControls();
    ui->widget_MoveTip->hide();

    // left column
    applyColumnSheets();
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: %1;}").arg(css(c.TextDefaultColor)));
    ui->frame_Url->setStyleSheet(
        QStringLiteral("QFrame#frame_Url{border: none; border-top: 3px solid %1; background-color: %2;}")
            .arg(css(c.DeviceBorderColor), css(c.DeviceLeftBgColor)));
    ui->label_Url->setStyleSheet(QStringLiteral("QLabel#label_Url{color: %1;}").arg(css(c.TextCheckedLabelColor)));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: %1;}").arg(css(c.DeviceLeftBgColor)));

    // the device list's scroll bar, applied a little later
    scrollBarSheet = ThemeSheets::scrollBars(c);

    // right column and profile selector
    ui->comboBox_profileList->setStyleSheet(
        ThemeSheets::comboBoxes(c, c.DeviceRightBgColor, c.DeviceBorderColor, c.DeviceListAreaDefaultBgColor));
    // The item rules of the sheet (height, hover) need a styled delegate in the popup.
    ThemeSheets::styledRows(ui->comboBox_profileList);
    ui->lineEdit_profileName->setStyleSheet(
        QStringLiteral("QLineEdit{color: %1; font: 10pt \"%2\"; background-color: %3;"
                       " border: 1px solid %4; border-radius: 4px;}"
                       "QLineEdit:hover, QLineEdit:focus{border: 1px solid %5;}")
            .arg(css(c.TextDefaultColor), c.TextFont, css(c.DeviceRightBgColor), css(c.DeviceBorderColor), css(c.TextCheckedColor)));

    // labels and the bottom divider
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{ color: %1;}").arg(css(c.TextCheckedLabelColor)));
    ui->label_Tip->setFont(sized(bold, 20));
    m_pUdevHint->setStyleSheet(QStringLiteral("QLabel#label_UdevHint{ color: %1;}").arg(css(c.TextDefaultColor)));
    m_pUdevHint->setFont(sized(normal, 11));
    ui->label_Mode->setStyleSheet(QStringLiteral("QLabel#label_Mode{ color: %1;}").arg(css(c.TextCheckedLabelColor)));
    ui->label_Mode->setFont(sized(normal, 13));
    ui->label->setFont(sized(normal, 12));

    // reset button ("text-align: center" keeps icon and text together also right to left)
    ui->pushButton_Reset->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: %3;"
                       " text-align: center;}"
                       "QPushButton:hover{background-color: %2; border: 2px solid %4;}"
                       "QPushButton:pressed{color: %4; border: 2px solid %4; background-color: %2;}")
            .arg(css(c.DeviceBorderColor), css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor)));
    ui->pushButton_Reset->setFont(sized(normal, 11));
    ui->pushButton_Reset->setIcon(ThemeSheets::themedIcon(QStringLiteral(":/images/Reset.png"), c));

    // the pictures of the page and zoom buttons and of the profile's buttons
    for (QWidget *button : std::initializer_list<QWidget *>{
             ui->toolButton_CustomKey, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey,
             ui->toolButton_LightConfig, ui->toolButton_Performance, ui->toolButton_MacroDialog,
             ui->pushButton_MoreSmall, ui->pushButton_MoreBig, ui->pushButton_ProfileOperate, ui->pushButton_Save,
             ui->pushButton_Cancel})
        ThemeSheets::themePictures(button, c);

    // 10-12
    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);
    m_pPerformancePage->applyTheme();
    m_pLightsConfigPage->applyTheme();
    m_pCustomKeysPage->applyTheme();
    m_pTriggerSettingPage->applyTheme();
    for (DDeviceListItem *item : qAsConst(hidItemMap))
        item->applyTheme();
    const QColor highlight = ThemeColourRecord::colour(c.TextCheckedColor);
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList()) {
        key->applyTheme(QColor(220, 40, 45), highlight);
        key->setLightColorVisible(true);
    }
}

QString DDevicePage::udevHintText()
{
    return QObject::tr("A keyboard is connected but this user may not open it: install the udev rule "
                       "70-zeblin-keyboard.rules (see the README)");
}

void DDevicePage::retranslatePage()
{
    ui->retranslateUi(this);
    rebuildLinkLabel(DDataManager::getInstance()->getThemeColors().TextCheckedLabelColor);
    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    m_pUdevHint->setText(udevHintText());
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    ui->widget_MoveTip->setText(QObject::tr("All keys calibration in progress ..."));
    nameControls();
    if (currentHidItem) {
        m_pCustomKeysPage->retranslatePage();
        m_pLightsConfigPage->retranslatePage();
        m_pPerformancePage->retranslatePage();
        m_pTriggerSettingPage->retranslatePage();
    }
}
