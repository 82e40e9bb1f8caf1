#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "DDataManager.h"
#include "ThemeColourRecord.h"
#include "app/ThemeSheets.h"
#include "device/reports/LightReports.h"
#include "sliderCustomWidget.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "widgets/AccessibleControls.h"
#include "widgets/ArrowWidget.h"
#include "widgets/FocusChain.h"
#include "widgets/KeptValueValidator.h"
#include "widgets/DToolTipExplain.h"

#include "platform/ZeblinLog.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <array>
#include <cstring>

using namespace LightSettings;

namespace {

const char kWriteLedFailed[] = "USB serial port [Write Led] Failed ...";
const char kWriteSideLedFailed[] = "USB serial port [Write Side Led] Failed ...";
const char kWriteCustomLedFailed[] = "USB serial port [Write custom-Led] Failed ...";

constexpr int SliderWidth = 140;
constexpr int SliderHeight = 40;
constexpr int SliderMargin = 6;
constexpr int SliderSteps = 5;
constexpr int CustomLightPauseMs = 5;
constexpr int SwatchCount = 20;
constexpr int TipWidth = 250;
constexpr int TipHeight = 70;
constexpr int TipArrowX = 30;

const char UsingText[] = "Using";
const char UnUsingText[] = "UnUsing";

// The swatches' colours, swatch 1 first.
const char *const PaletteColours[SwatchCount] = {
    "255,0,0",   "255,85,0",  "255,170,0", "255,255,0",   "170,255,170", "85,255,85",   "0,255,0",
    "0,255,85",  "0,255,170", "0,255,255", "0,170,255",   "0,85,255",    "0,0,255",     "85,0,255",
    "170,0,255", "255,0,255", "255,85,255", "255,170,255", "0,0,0",      "255,255,255"};

QString css(const QString &colour) { return ThemeColourRecord::styleColour(colour); }

} // namespace

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : DeviceTab(parent), ui(new Ui::DLightsConfigPage), m_clock(&QDateTime::currentMSecsSinceEpoch)
{
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui->setupUi(this);
    for (int n = 1; n <= SwatchCount; ++n)
        m_swatches << findChild<QLabel *>(QStringLiteral("label_Color%1").arg(n, 2, 10, QLatin1Char('0')));
    initColorPalette();

    for (QWidget *w : {ui->pushButton_Left, ui->pushButton_Right, ui->pushButton_Up, ui->pushButton_Down,
                       ui->pushButton_Gather, ui->pushButton_Dispersion})
        w->show();
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    // A keystroke that would make a field no value 0..255 is refused; a field left empty
    // shows its component of the picked colour again.
    QLineEdit *fields[] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    for (int i = 0; i < 3; ++i)
        fields[i]->setValidator(new KeptValueValidator(0, 255, [this, i] { return m_pickedColour[i]; }, fields[i]));

    m_pColorArea = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_pColorArea);
    connect(m_pColorArea, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_pColorArea, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_pColorArea, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);

    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    const auto makeSlider = [&](QWidget *frame, int position) {
        auto *slider = new sliderCustomWidget(frame);
        frame->layout()->addWidget(slider);
        slider->setWidgetSize(SliderWidth, SliderHeight);
        slider->setMargin(SliderMargin);
        slider->setSteps(SliderSteps);
        slider->setCurrentPosition(position);
        slider->setKnobColor(ThemeColourRecord::colour(theme.DeviceSliderEllipseColor));
        slider->setLineColor(ThemeColourRecord::colour(theme.sliderTrack(theme.DeviceSliderHorizontalVerticalColor)));
        slider->setTickColor(ThemeColourRecord::colour(theme.sliderTrack(theme.DeviceSliderHorizontalVerticalColor)));
        return slider;
    };
    m_pBrightnessSlider = makeSlider(ui->frame_SliderBrightness, 2);
    m_pSpeedSlider = makeSlider(ui->frame_SliderSpeed, 3);
    // A screen reader reads the level the profile stores, 1 for the first step.
    for (sliderCustomWidget *slider : {m_pBrightnessSlider, m_pSpeedSlider})
        slider->setValueText([](int index) { return QString::number(index + 1); });
    connect(m_pBrightnessSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    connect(m_pSpeedSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);
    // Made after the form, they would come last in the Tab order: they go where they are
    // shown (the sliders before the directions under them, the wheel before the swatches).
    for (QWidget *control : {static_cast<QWidget *>(m_pBrightnessSlider), static_cast<QWidget *>(m_pSpeedSlider),
                             static_cast<QWidget *>(m_pColorArea)})
        FocusChain::placeWhereShown(control);

    const auto makeGroup = [this]() {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        return group;
    };
    m_pKeyModeGroup = makeGroup();
    m_pSideModeGroup = makeGroup();
    m_pColourGroup = makeGroup();
    m_pDirectionGroup = makeGroup();
    int count = 0;
    const ModeEntry *keys = keyModes(&count);
    for (int i = 0; i < count; ++i)
        m_pKeyModeGroup->addButton(findChild<QAbstractButton *>(QLatin1String(keys[i].objectName)), keys[i].buttonId);
    const ModeEntry *sides = sideModes(&count);
    for (int i = 0; i < count; ++i)
        m_pSideModeGroup->addButton(findChild<QAbstractButton *>(QLatin1String(sides[i].objectName)), sides[i].buttonId);
    m_pColourGroup->addButton(ui->pushButton_TopColor, 0);
    m_pColourGroup->addButton(ui->pushButton_BottomColor, 1);
    const std::pair<QAbstractButton *, int> directions[] = {
        {ui->pushButton_Right, DirectionRight}, {ui->pushButton_Left, DirectionLeft},
        {ui->pushButton_Up, DirectionUp},       {ui->pushButton_Down, DirectionDown},
        {ui->pushButton_Dispersion, DirectionDispersion}, {ui->pushButton_Gather, DirectionGather},
        {ui->pushButton_CW, DirectionCw},       {ui->pushButton_UnCW, DirectionUnCw}};
    for (const auto &d : directions) {
        m_pDirectionGroup->addButton(d.first, d.second);
        d.first->setFocusPolicy(Qt::StrongFocus);
    }
    // The swatches take the focus and act on Space and Enter as on a click (the page's
    // event filter); a screen reader sees buttons.
    for (QLabel *swatch : m_swatches) {
        if (!swatch)
            continue;
        swatch->setFocusPolicy(Qt::StrongFocus);
        AccessibleControls::markPressable(swatch);
    }
    connect(m_pKeyModeGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_KB_LightMode);
    connect(m_pSideModeGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    connect(m_pColourGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);
    connect(m_pDirectionGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LedDirection);
    ui->toolButton_Static->setChecked(true);
    ui->toolButton_SideStatic->setChecked(true);
    ui->pushButton_TopColor->setChecked(true);
    ui->pushButton_Left->setChecked(true);
    applyTexts();
    // At once: a swatch takes its key or click from the first moment it shows.
    watchButtonsAndSwatches();
}

DLightsConfigPage::~DLightsConfigPage()
{
    delete m_pTipPopup;
    delete ui;
}

// ---------------------------------------------------------------- texts and theme

void DLightsConfigPage::applyTexts()
{
    ui->label_LightMode->setText(tr("Static"));
    ui->label->setText(tr("Type:"));
    ui->label_24->setText(tr("Brightness:"));
    ui->label_25->setText(tr("Speed:"));
    ui->label_26->setText(tr("Direction:"));
    ui->label_2->setText(tr("Full color"));
    ui->label_3->setText(tr("Top color"));
    ui->label_4->setText(tr("Bottom color"));
    ui->label_23->setText(tr("Custom light"));
    fitRowLabels();
    // The picture buttons and fields are named as the labels beside them say.
    for (bool side : {false, true}) {
        int count = 0;
        const ModeEntry *modes = side ? sideModes(&count) : keyModes(&count);
        for (int i = 0; i < count; ++i) {
            if (auto *button = findChild<QAbstractButton *>(QLatin1String(modes[i].objectName)))
                button->setAccessibleName(tr(modes[i].name));
        }
    }
    // The switch between the keys' and the side strip's modes is named as its tip.
    ui->toolButton_LightSelectTypeChanged->setAccessibleName(buttonName(SwitchTipId));
    ui->checkBox_FullColorMode->setAccessibleName(tr("Full color"));
    ui->pushButton->setAccessibleName(tr("Full color sample"));
    const std::pair<QAbstractButton *, const char *> directionNames[] = {
        {ui->pushButton_Left, QT_TR_NOOP("Left")},         {ui->pushButton_Right, QT_TR_NOOP("Right")},
        {ui->pushButton_Up, QT_TR_NOOP("Up")},             {ui->pushButton_Down, QT_TR_NOOP("Down")},
        {ui->pushButton_Gather, QT_TR_NOOP("Gather")},     {ui->pushButton_Dispersion, QT_TR_NOOP("Spread")},
        {ui->pushButton_CW, QT_TR_NOOP("Clockwise")},      {ui->pushButton_UnCW, QT_TR_NOOP("Anticlockwise")}};
    for (const auto &d : directionNames)
        d.first->setAccessibleName(tr(d.second));
    ui->pushButton_TopColor->setAccessibleName(tr("Top color"));
    ui->pushButton_BottomColor->setAccessibleName(tr("Bottom color"));
    ui->lineEdit_R->setAccessibleName(ui->label_R->text());
    ui->lineEdit_G->setAccessibleName(ui->label_G->text());
    ui->lineEdit_B->setAccessibleName(ui->label_B->text());
    // The sliders are named as their rows' labels, without the colon.
    const auto rowName = [](const QLabel *label) {
        QString text = label->text().trimmed();
        while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
            text.chop(1);
        return text.trimmed();
    };
    m_pBrightnessSlider->setAccessibleName(rowName(ui->label_24));
    m_pSpeedSlider->setAccessibleName(rowName(ui->label_25));
    m_pColorArea->setAccessibleName(tr("Color wheel"));
    // The list of custom lights takes the focus too: named by its heading.
    ui->scrollArea_3->setAccessibleName(ui->label_23->text());
    ui->label_ColorShow->setAccessibleName(tr("Color preview"));
    for (int n = 0; n < m_swatches.size(); ++n) {
        if (m_swatches[n])
            m_swatches[n]->setAccessibleName(tr("Color %1").arg(n + 1));
    }
}

void DLightsConfigPage::retranslatePage()
{
    ui->retranslateUi(this);
    applyTexts();
    showModeName(m_bKeyView ? KeyTarget : SideTarget, m_bKeyView ? m_nKeyMode : m_nSideMode);
    // The form's texts put the fields back to 0; they show the picked colour again.
    showInFields(m_pickedColour[0], m_pickedColour[1], m_pickedColour[2]);
}

void DLightsConfigPage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord c = data->getThemeColors();
    QFont font12 = data->getThemeFont(1);
    font12.setPointSize(12);
    QFont font8 = data->getThemeFont(1);
    font8.setPointSize(8);

    m_strBorderColor = c.DeviceBorderColor;
    m_strAccentColor = c.TextCheckedColor;
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: 3px solid %1; border-radius: 8px;}").arg(css(c.DeviceBorderColor)));
    const QString labelSheet = QStringLiteral("color: %1;").arg(css(c.TextDefaultColor));
    for (QLabel *label : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font12);
    }
    for (QLabel *label : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font8);
    }
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("QLabel#label_LightMode{color: %1; border: 3px solid %2; border-radius: 8px;}")
            .arg(css(c.TextCheckedLabelColor), css(c.DeviceBorderColor)));
    ui->label_LightMode->setFont(font12);
    // the pictures of the light effects and of the directions
    for (QFrame *frame : {ui->frame_Top, ui->frame_Bottom}) {
        ThemeSheets::themePictures(frame, c);
        for (QAbstractButton *button : frame->findChildren<QAbstractButton *>())
            ThemeSheets::themePictures(button, c);
    }

    const QString editSheet =
        QStringLiteral("QLineEdit{color: %2; font: 8pt \"%4\"; background-color: %1;"
                       " border: 1px solid %5; border-radius: 4px;}"
                       "QLineEdit:hover, QLineEdit:pressed{border: 1px solid %3;}")
            .arg(css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor), c.TextFont,
                 css(c.DeviceBorderColor));
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        edit->setStyleSheet(editSheet);
    initColorPalette();
    for (DCustomLightListItem *row : m_customLightRows)
        row->applyTheme();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: %1;}").arg(css(c.DeviceRightBgColor)));

    m_strScrollSheet = ThemeSheets::scrollBars(c);
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);

    for (sliderCustomWidget *slider : {m_pBrightnessSlider, m_pSpeedSlider}) {
        slider->setKnobColor(ThemeColourRecord::colour(c.DeviceSliderEllipseColor));
        slider->setLineColor(ThemeColourRecord::colour(c.sliderTrack(c.DeviceSliderHorizontalVerticalColor)));
        slider->setTickColor(ThemeColourRecord::colour(c.sliderTrack(c.DeviceSliderHorizontalVerticalColor)));
    }
    // The colour buttons take the new border and accent colours.
    setColourButton(ui->pushButton_TopColor, m_pendingColours[0], m_pendingColours[1], m_pendingColours[2]);
    setColourButton(ui->pushButton_BottomColor, m_pendingColours[3], m_pendingColours[4], m_pendingColours[5]);
    fitRowLabels();
}

void DLightsConfigPage::fitRowLabels()
{
    // The rows' labels (brightness, speed, direction) share one width, the form's 110 px or
    // what the longest text needs in the current language and font.
    const QList<QLabel *> labels = {ui->label_24, ui->label_25, ui->label_26};
    int width = 110;
    for (QLabel *label : labels)
        width = qMax(width, label->sizeHint().width());
    for (QLabel *label : labels)
        label->setFixedWidth(width);
    // Their column keeps the form's 270 px and widens when a longer label needs it, so that
    // the sliders never lie over the label.
    const QMargins margins = ui->frame_A->layout()->contentsMargins();
    int column = 270;
    for (QLabel *label : labels)
        column = qMax(column, label->parentWidget()->minimumSizeHint().width() + margins.left() + margins.right());
    ui->frame_A->setFixedWidth(column);
}

void DLightsConfigPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_strScrollSheet);
}

void DLightsConfigPage::setColourButton(QAbstractButton *button, int r, int g, int b)
{
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgb(%1, %2, %3); border: 2px solid %4; border-radius: 7px;}"
                       "QPushButton:hover, QPushButton:pressed, QPushButton:checked{border: 2px solid %5;}")
            .arg(r & 0xFF).arg(g & 0xFF).arg(b & 0xFF)
            .arg(css(m_strBorderColor), css(m_strAccentColor)));
}

// ---------------------------------------------------------------- profile and support

LightTypeSupport DLightsConfigPage::keySupport() const
{
    const CurrentKeyboard *keyboard = currentKeyboard();
    return keyboard ? keyboard->keyLightSupport() : LightTypeSupport();
}

LightTypeSupport DLightsConfigPage::sideSupport() const
{
    const CurrentKeyboard *keyboard = currentKeyboard();
    return keyboard ? keyboard->sideLightSupport() : LightTypeSupport();
}

void DLightsConfigPage::keyboardChanged()
{
    const LightTypeSupport keys = keySupport();
    const LightTypeSupport side = sideSupport();
    int count = 0;
    const ModeEntry *modes = keyModes(&count);
    for (int i = 0; i < count; ++i) {
        QAbstractButton *button = m_pKeyModeGroup->button(modes[i].buttonId);
        const bool always = modes[i].mode == LightMusicalRhythm || modes[i].mode == LightCustom;
        button->setVisible(always);
    }
    for (int mode : keys.lightTypeList) {
        const int id = keyButtonForMode(mode);
        if (id >= 0)
            m_pKeyModeGroup->button(id)->show();
    }

    for (QAbstractButton *button : m_pSideModeGroup->buttons())
        button->hide();
    for (int mode : side.lightTypeList) {
        const int id = sideButtonForMode(mode);
        if (id >= 0)
            m_pSideModeGroup->button(id)->show();
    }
    ui->frame_B->setVisible(!side.lightTypeList.isEmpty());

    // The view shown takes the keyboard's steps. Another keyboard without side lights is
    // shown the key view; its profile, handed over next, fills it.
    if (!m_bKeyView && side.lightTypeList.isEmpty()) {
        m_bKeyView = true;
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    }
    setSliderSteps(m_bKeyView ? keys : side);
    for (sliderCustomWidget *slider : {m_pSpeedSlider, m_pBrightnessSlider})
        slider->setCurrentPosition(qBound(0, slider->currentIndex(), slider->steps()));
}

void DLightsConfigPage::setSliderSteps(const LightTypeSupport &support)
{
    m_pSpeedSlider->setSteps(support.speedMax);
    m_pBrightnessSlider->setSteps(support.brightnessMax);
}

// ---------------------------------------------------------------- entering the tab

void DLightsConfigPage::showKeyLightColours()
{
    for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList()) {
        if (key)
            key->setLightColorVisible(true);
    }
}

void DLightsConfigPage::tabEntered()
{
    if (!m_bKeyView) {
        loadLightConfig();
        return;
    }
    showKeyLightColours();
    // The picture and the lighting follow the mode shown again; the keyboard has it already.
    if (hasSettingsProfile() && m_pKeyModeGroup->checkedId() >= 0)
        announceKeyMode();
}

void DLightsConfigPage::announceKeyMode()
{
    if (m_nKeyMode == LightCustom && m_pSelectedCustomLightRow)
        emit sigCustomLightItemHaveChanged(m_pSelectedCustomLightRow->getUsingFlagIndex(),
                                           m_pSelectedCustomLightRow->getItemIndex(),
                                           m_pSelectedCustomLightRow->getItemName());
    emit sigSelectCurrentLightTypeIndex_KB(m_nKeyMode, m_currentRecord);
}

void DLightsConfigPage::loadLightConfig()
{
    showKeyLightColours();
    m_bKeyView = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    setSliderSteps(keySupport());
    ui->frame_D->hide();
    m_pKeyModeGroup->setExclusive(false);
    for (QAbstractButton *button : m_pKeyModeGroup->buttons())
        button->setChecked(false);
    m_pKeyModeGroup->setExclusive(true);
    if (!hasSettingsProfile())
        return;

    m_nKeyMode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(settingsPath(), settingsIndexText().constData(), KeyTarget);
    const int id = keyButtonForMode(m_nKeyMode);
    if (id < 0) {
        // A mode this page does not know: nothing applied, nothing sent, no mode named.
        showModeName(KeyTarget, m_nKeyMode);
        return;
    }
    onCurIndexChanged_KB_LightMode(id);
    m_pKeyModeGroup->button(id)->setChecked(true);
}

// ---------------------------------------------------------------- choosing a mode

bool DLightsConfigPage::refusedWhileProfileAwaited(QButtonGroup *group)
{
    if (!isProfileAwaited())
        return false;
    if (group) {
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }
    emit sigSomeMessageTip_LightsConfigPage(profileNotReadyText());
    return true;
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    if (refusedWhileProfileAwaited(m_pKeyModeGroup))
        return;
    ui->frame_D->hide();
    const ModeChoice choice = keyModeForButton(indexSel, m_nKeyMode);
    m_nKeyMode = choice.mode;
    if (indexSel == CustomButtonId) {
        ui->frame_D->show();
        if (m_bResetUsingSlot)
            m_nUsingCustomSlot = 0;
    }
    m_strModeName = choice.name;
    ui->label_LightMode->setText(m_strModeName);
    if (indexSel == CustomButtonId)
        reloadCustomLightList();
    loadModeRecord(KeyTarget, false);
    updateKeyboardModeControls(m_nKeyMode);
    announceKeyMode();
    if (m_currentRecord.hidType == KeyTarget)
        sendKeyboardLightReport(m_currentRecord);
    writeModeChoice();
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    if (refusedWhileProfileAwaited(m_pSideModeGroup))
        return;
    const ModeChoice choice = sideModeForButton(indexSel);
    m_nSideMode = choice.mode;
    m_strModeName = choice.name;
    ui->label_LightMode->setText(m_strModeName);
    loadModeRecord(SideTarget, false);
    updateSideModeControls(m_nSideMode);
    emit sigSelectCurrentLightTypeIndex_Side(m_nSideMode, m_currentRecord);
    if (m_currentRecord.hidType == SideTarget)
        sendSideLightReport(m_currentRecord);
    writeModeChoice();
}

void DLightsConfigPage::loadModeRecord(int target, bool writeNow)
{
    const int mode = target == KeyTarget ? m_nKeyMode : m_nSideMode;
    m_modeWrite = ModeWrite();
    if (hasSettingsProfile()) {
        m_modeWrite.pending = true;
        m_modeWrite.target = target;
        m_modeWrite.mode = mode;
    }
    bool stored = false;
    m_currentRecord = profileRecord(target, mode, &stored);
    if (!stored)
        m_modeWrite.addRecord = m_modeWrite.pending;
    const colorInfoData &r = m_currentRecord;
    const int colours[6] = {r.topColorR, r.topColorG, r.topColorB, r.bottomColorR, r.bottomColorG, r.bottomColorB};
    std::memcpy(m_pendingColours, colours, sizeof colours);
    ui->checkBox_FullColorMode->setChecked(r.fullColorMode == 1);
    m_pColorArea->resetValueRing();

    m_pickedColour[0] = r.topColorR;
    m_pickedColour[1] = r.topColorG;
    m_pickedColour[2] = r.topColorB;
    showInFields(r.topColorR, r.topColorG, r.topColorB);
    showInColourLabel(r.topColorR, r.topColorG, r.topColorB);
    setColourButton(ui->pushButton_TopColor, r.topColorR, r.topColorG, r.topColorB);
    setColourButton(ui->pushButton_BottomColor, r.bottomColorR, r.bottomColorG, r.bottomColorB);
    ui->pushButton_TopColor->setChecked(true);

    checkDirection(r.ledDirection);
    // Levels outside what the keyboard offers stay on the slider's ends.
    m_pSpeedSlider->setCurrentPosition(qBound(0, r.ledSpeed - 1, m_pSpeedSlider->steps()));
    m_pBrightnessSlider->setCurrentPosition(qBound(0, r.ledBrightness - 1, m_pBrightnessSlider->steps()));

    if (writeNow)
        writeModeChoice();
    restoreModeButtons(target);
}

colorInfoData DLightsConfigPage::profileRecord(int target, int mode, bool *stored) const
{
    colorInfoData record{};
    *stored = hasSettingsProfile()
              && CZeblinXML_SelectProfileColorDataInfo(settingsPath(), settingsIndexText().constData(), target, mode, &record);
    return *stored ? record : defaultRecord(target, mode);
}

void DLightsConfigPage::putProfileOnKeyboard()
{
    if (!hasKeyboard() || !hasSettingsProfile())
        return;
    const QByteArray index = settingsIndexText();
    bool stored = false;
    // The key mode goes as entering the tab sends it, the side mode as its button does; a
    // mode the tab has no button for is not sent.
    const int keyMode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(settingsPath(), index.constData(), KeyTarget);
    if (keyButtonForMode(keyMode) >= 0) {
        const colorInfoData keys = profileRecord(KeyTarget, keyMode, &stored);
        if (keys.hidType == KeyTarget)
            sendKeyboardLightReport(keys);
    }
    if (sideSupport().lightTypeList.isEmpty())
        return;
    const int sideMode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(settingsPath(), index.constData(), SideTarget);
    if (sideButtonForMode(sideMode) < 0)
        return;
    const colorInfoData side = profileRecord(SideTarget, sideMode, &stored);
    if (side.hidType == SideTarget)
        sendSideLightReport(side);
}

// The profile takes the mode's record (when it had none) and the mode as the target's active
// one. A mode click writes this after its report is out: the write costs more than the
// report's way to the keyboard.
void DLightsConfigPage::writeModeChoice()
{
    if (!m_modeWrite.pending)
        return;
    const ModeWrite w = m_modeWrite;
    m_modeWrite = ModeWrite();
    const QByteArray index = settingsIndexText();
    bool stored = true;
    if (w.addRecord)
        stored = CZeblinXML_AddProFileLightInfoItem(settingsPath(), index.constData(), m_currentRecord) & 0xFF;
    stored = (CZeblinXML_ModifyProFileMouseLightUsingIndex(settingsPath(), index.constData(), w.target, w.mode) & 0xFF)
             && stored;
    if (!stored)
        qCDebug(zeblinLog) << "---------- [Light] the profile did not take the light mode" << w.target << w.mode << "----------";
}

void DLightsConfigPage::checkDirection(int direction)
{
    m_pDirectionGroup->setExclusive(false);
    for (QAbstractButton *button : m_pDirectionGroup->buttons())
        button->setChecked(false);
    m_pDirectionGroup->setExclusive(true);
    if (QAbstractButton *button = m_pDirectionGroup->button(direction))
        button->setChecked(true);
}

void DLightsConfigPage::restoreModeButtons(int target)
{
    QButtonGroup *group = target == KeyTarget ? m_pKeyModeGroup : m_pSideModeGroup;
    const int mode = target == KeyTarget ? m_nKeyMode : m_nSideMode;
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
    const int id = target == KeyTarget ? keyButtonForMode(mode) : sideButtonForMode(mode);
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
    showModeName(target, mode);
}

void DLightsConfigPage::showModeName(int target, int mode)
{
    // Named only with a button of its own: the DPI mode, shown on none, is named by none.
    const bool shown = (target == KeyTarget ? keyButtonForMode(mode) : sideButtonForMode(mode)) >= 0;
    ui->label_LightMode->setText(shown ? (target == KeyTarget ? keyModeName(mode) : sideModeName(mode)) : QString());
}

void DLightsConfigPage::showControls(bool brightness, bool speed, bool fullAndBottom, int directions)
{
    ui->frame_Brightness->setVisible(brightness);
    ui->frame_Speed->setVisible(speed);
    ui->frame_DirectionMain->setVisible(directions != 0);
    for (QAbstractButton *button : m_pDirectionGroup->buttons())
        button->setVisible(directions & (1 << m_pDirectionGroup->id(button)));
    ui->frame_24->show();
    ui->frame_23->setVisible(fullAndBottom);
    ui->frame_25->setVisible(fullAndBottom);
}

void DLightsConfigPage::updateKeyboardModeControls(int mode)
{
    const ModeControls c = keyModeControls(mode);
    showControls(c.brightness, c.speed, c.fullAndBottom, c.directions);
}

void DLightsConfigPage::updateSideModeControls(int mode)
{
    const ModeControls c = sideModeControls(mode);
    showControls(c.brightness, c.speed, c.fullAndBottom, c.directions);
}

// ---------------------------------------------------------------- values of the mode

void DLightsConfigPage::commitLightChange(int lightConfigChangedFrom)
{
    if (m_bPickerPressed || refusedWhileProfileAwaited())
        return;
    colorInfoData &r = m_currentRecord;
    if (lightConfigChangedFrom == 0) {
        r.topColorR = m_pendingColours[0];
        r.topColorG = m_pendingColours[1];
        r.topColorB = m_pendingColours[2];
        r.bottomColorR = m_pendingColours[3];
        r.bottomColorG = m_pendingColours[4];
        r.bottomColorB = m_pendingColours[5];
    }
    const QByteArray index = settingsIndexText();
    if (hasSettingsProfile() && CZeblinXML_IsProFileAlreadyHaveLightInfo(settingsPath(), index.constData(), r.hidType, r.ledType))
        CZeblinXML_ModifyProFileLightInfoItem(settingsPath(), index.constData(), r.hidType, r.ledType, r);
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, r);
    if (r.hidType == KeyTarget)
        sendKeyboardLightReport(r);
    else if (r.hidType == SideTarget)
        sendSideLightReport(r);
    if (r.ledType == LightCustom && lightConfigChangedFrom == 0)
        emit sigLightConfigHaveChanged_Custom(0, r);
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    m_currentRecord.ledBrightness = currPositionIndex + 1;
    commitLightChange(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    m_currentRecord.ledSpeed = currPositionIndex + 1;
    commitLightChange(3);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    checkDirection(selIndex);
    m_currentRecord.ledDirection = selIndex;
    commitLightChange(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_currentRecord.fullColorMode = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    commitLightChange(1);
}

// ---------------------------------------------------------------- colour editing

void DLightsConfigPage::initColorPalette()
{
    m_palette.clear();
    for (const char *colour : PaletteColours)
        m_palette << QLatin1String(colour);
    const QString accent = css(m_strAccentColor);
    for (int n = 0; n < m_swatches.size(); ++n) {
        if (!m_swatches[n])
            continue;
        m_swatches[n]->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(%1); border-radius: 7px;}"
                                                    "QLabel:hover{border: 2px solid %2; border-radius: 7px;}")
                                         .arg(m_palette.at(n), accent));
        m_swatches[n]->setAccessibleDescription(m_palette.at(n));
    }
}

void DLightsConfigPage::showInFields(int r, int g, int b)
{
    const int values[3] = {r, g, b};
    QLineEdit *edits[] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(edits[i]);
        edits[i]->setText(QString::number(values[i]));
    }
}

void DLightsConfigPage::showInColourLabel(int r, int g, int b)
{
    ui->label_ColorShow->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border-radius: 4px;")
                                           .arg(r & 0xFF)
                                           .arg(g & 0xFF)
                                           .arg(b & 0xFF));
    // A screen reader reads the colour being edited on the preview and on the picker.
    const QString text = SVColorArea::hexText(r, g, b);
    ui->label_ColorShow->setAccessibleDescription(text);
    m_pColorArea->setColourText(text);
}

void DLightsConfigPage::showColour(const QColor &colour)
{
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    showInFields(r, g, b);
    showInColourLabel(r, g, b);
    const bool bottom = ui->pushButton_BottomColor->isChecked();
    setColourButton(bottom ? ui->pushButton_BottomColor : ui->pushButton_TopColor, r, g, b);
    int *pending = m_pendingColours + (bottom ? 3 : 0);
    pending[0] = r;
    pending[1] = g;
    pending[2] = b;
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    const colorInfoData &r = m_currentRecord;
    const bool bottom = selIndex == 1;
    m_pickedColour[0] = bottom ? r.bottomColorR : r.topColorR;
    m_pickedColour[1] = bottom ? r.bottomColorG : r.topColorG;
    m_pickedColour[2] = bottom ? r.bottomColorB : r.topColorB;
    showInFields(m_pickedColour[0], m_pickedColour[1], m_pickedColour[2]);
    showInColourLabel(m_pickedColour[0], m_pickedColour[1], m_pickedColour[2]);
    m_pColorArea->resetValueRing();
}

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    m_pickedColour[0] = r;
    m_pickedColour[1] = g;
    m_pickedColour[2] = b;
    showColour(QColor(r, g, b));
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    if (valueRotate == 0)
        return;
    const int value = int((100 - valueRotate) * 2.55);
    const QColor picked = QColor(qBound(0, m_pickedColour[0], 255), qBound(0, m_pickedColour[1], 255),
                                 qBound(0, m_pickedColour[2], 255)).toHsv();
    showColour(QColor::fromHsv(picked.hsvHue(), picked.hsvSaturation(), qBound(0, value, 255)));
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_bPickerPressed = isMousePress;
    commitLightChange(0);
}

void DLightsConfigPage::onColorItemSelcSignal(QColor colour)
{
    if (m_bPickerPressed)
        return;
    m_pickedColour[0] = colour.red();
    m_pickedColour[1] = colour.green();
    m_pickedColour[2] = colour.blue();
    showColour(colour);
    commitLightChange(0);
}

void DLightsConfigPage::pickPaletteColor(int swatch)
{
    if (swatch < 1 || swatch > m_palette.size())
        return;
    // (A swatch's colour is not taken while the picker is pressed.)
    const bool taken = !m_bPickerPressed;
    m_pColorArea->resetValueRing();
    const QStringList parts = m_palette.at(swatch - 1).split(QLatin1Char(','));
    const QColor colour(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(), 255);
    onColorItemSelcSignal(colour);
    if (!taken)
        return;
    // What the swatch did: the colour it gave the top or bottom colour.
    const QAbstractButton *edited = ui->pushButton_BottomColor->isChecked() ? ui->pushButton_BottomColor
                                                                            : ui->pushButton_TopColor;
    AccessibleControls::announce(m_swatches.value(swatch - 1, nullptr),
                                 QStringLiteral("%1: %2").arg(edited->accessibleName(),
                                                              SVColorArea::hexText(colour.red(), colour.green(), colour.blue())));
}

// A typed value: an emptied field is being typed into and commits nothing; text that is
// no number or one outside 0..255 (set from outside: keystrokes cannot make it) puts the
// last accepted value back and changes nothing.
void DLightsConfigPage::editField(QLineEdit *field, int component, const QString &text)
{
    if (!field->hasFocus() || text.isEmpty())
        return;
    bool number = false;
    const int value = text.toInt(&number);
    if (!number || value > 255 || value < 0) {
        const QSignalBlocker block(field);
        field->setText(QString::number(m_nLastAcceptedValue));
        return;
    }
    m_nLastAcceptedValue = value;
    switch (component) {
    case 0: setColorFromEditR(value); break;
    case 1: setColorFromEditG(value); break;
    default: setColorFromEditB(value); break;
    }
}

namespace {
int fieldValue(const QLineEdit *field) { return qBound(0, field->text().toInt(), 255); }
} // namespace

void DLightsConfigPage::setColorFromEditR(int value)
{
    onColorItemSelcSignal(QColor(value, fieldValue(ui->lineEdit_G), fieldValue(ui->lineEdit_B)));
}

void DLightsConfigPage::setColorFromEditG(int value)
{
    onColorItemSelcSignal(QColor(fieldValue(ui->lineEdit_R), value, fieldValue(ui->lineEdit_B)));
}

void DLightsConfigPage::setColorFromEditB(int value)
{
    onColorItemSelcSignal(QColor(fieldValue(ui->lineEdit_R), fieldValue(ui->lineEdit_G), value));
}

void DLightsConfigPage::on_lineEdit_R_textChanged(QString text) { editField(ui->lineEdit_R, 0, text); }
void DLightsConfigPage::on_lineEdit_G_textChanged(QString text) { editField(ui->lineEdit_G, 1, text); }
void DLightsConfigPage::on_lineEdit_B_textChanged(QString text) { editField(ui->lineEdit_B, 2, text); }

// ---------------------------------------------------------------- hover tips and swatches

void DLightsConfigPage::watchButtonsAndSwatches()
{
    for (QAbstractButton *button : m_pKeyModeGroup->buttons())
        button->installEventFilter(this);
    for (QAbstractButton *button : m_pSideModeGroup->buttons())
        button->installEventFilter(this);
    for (QLabel *swatch : m_swatches) {
        if (swatch)
            swatch->installEventFilter(this);
    }
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        int id = -1;
        if (button == ui->toolButton_LightSelectTypeChanged)
            id = SwitchTipId;
        else if (button && m_pKeyModeGroup->id(button) >= 0)
            id = m_pKeyModeGroup->id(button);
        else if (button && m_pSideModeGroup->id(button) >= 0)
            id = m_pSideModeGroup->id(button);
        if (id >= 0) {
            if (type == QEvent::Enter)
                showModeTip(id);
            else if (m_pTipPopup)
                m_pTipPopup->hide();
        }
    } else if (type == QEvent::MouseButtonPress) {
        const int swatch = m_swatches.indexOf(qobject_cast<QLabel *>(watched));
        if (swatch >= 0)
            pickPaletteColor(swatch + 1);
    } else if (type == QEvent::KeyPress) {
        const int swatch = m_swatches.indexOf(qobject_cast<QLabel *>(watched));
        if (swatch >= 0 && swatchKey(swatch, static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Space and Enter on a swatch take its colour, as a click does; the arrows go to the next
// swatch of the five-by-four grid (Left and Right as the grid is laid out in the language).
bool DLightsConfigPage::swatchKey(int swatch, QKeyEvent *event)
{
    constexpr int Columns = 5;
    const int column = swatch % Columns;
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            pickPaletteColor(swatch + 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool forward = (event->key() == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
        if (forward && column < Columns - 1)
            next = swatch + 1;
        else if (!forward && column > 0)
            next = swatch - 1;
        break;
    }
    case Qt::Key_Up:
        next = swatch - Columns;
        break;
    case Qt::Key_Down:
        next = swatch + Columns;
        break;
    default:
        return false;
    }
    if (next >= 0 && next < m_swatches.size() && m_swatches[next])
        m_swatches[next]->setFocus(Qt::TabFocusReason);
    return true;
}

void DLightsConfigPage::showModeTip(int id)
{
    QAbstractButton *button = id == SwitchTipId ? ui->toolButton_LightSelectTypeChanged
                              : id >= SideButtonFirstId ? m_pSideModeGroup->button(id)
                                                        : m_pKeyModeGroup->button(id);
    if (!button)
        return;
    if (!m_pTipPopup) {
        m_pTipPopup = new ArrowWidget(1, nullptr);
        m_pTipPopup->setWidgetSize(TipWidth, TipHeight);
        m_pTipPopup->setArrowStartX(TipArrowX);
        m_pTipText = new DToolTipExplain(m_pTipPopup);
        m_pTipPopup->setCenterWidget(m_pTipText);
    }
    m_pTipText->setText(buttonName(id));
    m_pTipPopup->setWindowTitle(m_pTipText->text());
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_pTipPopup->move(bottomCentre - QPoint(38, button->height() + 74));
    m_pTipPopup->show();
}

QString DLightsConfigPage::tipText() const
{
    return m_pTipText ? m_pTipText->text() : QString();
}
// ---------------------------------------------------------------- the two views

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    if (!showView(m_bKeyView ? SideTarget : KeyTarget))
        emit sigSomeMessageTip_LightsConfigPage(tr("The device has no atmosphere lamp"));
}

bool DLightsConfigPage::showView(int target)
{
    const bool keys = target == KeyTarget;
    const LightTypeSupport support = keys ? keySupport() : sideSupport();
    if (!keys && support.lightTypeList.isEmpty())
        return false;
    ui->frame_D->hide();
    setSliderSteps(support);
    m_bKeyView = keys;
    ui->stackedWidget->setCurrentWidget(keys ? ui->page_KeyboardLightMode : ui->page_SideLightMode);
    int &mode = keys ? m_nKeyMode : m_nSideMode;
    if (hasSettingsProfile())
        mode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(settingsPath(), settingsIndexText().constData(), target);
    loadModeRecord(target);
    if (keys) {
        updateKeyboardModeControls(m_nKeyMode);
        ui->frame_D->setVisible(m_nKeyMode == LightCustom);
    } else {
        updateSideModeControls(m_nSideMode);
    }
    return true;
}

void DLightsConfigPage::switchLightTypeFromDevice(int hidType, int ledType)
{
    Q_UNUSED(ledType)
    // The keyboard's own report: nobody pressed the switch, so nothing is said. A side
    // strip the keyboard has no modes for leaves the view as it is.
    showView(hidType == KeyTarget ? KeyTarget : SideTarget);
    emit sigLightConfigHaveChanged(-1, m_currentRecord);
}

// ---------------------------------------------------------------- custom light

int DLightsConfigPage::currentCustomLightIndex() const
{
    if (!m_pSelectedCustomLightRow)
        return -1;
    bool ok = false;
    const int index = m_pSelectedCustomLightRow->getItemIndex().toInt(&ok);
    return ok ? index : -1;
}

void DLightsConfigPage::clearCustomLightList()
{
    // The rows go later: one of them may be inside its own event handling.
    QLayout *list = ui->verticalLayout_39;
    while (list->count() > 1) {
        QLayoutItem *item = list->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    m_customLightRows.clear();
    m_pSelectedCustomLightRow = nullptr;
}

void DLightsConfigPage::reloadCustomLightList()
{
    clearCustomLightList();
    if (!hasSettingsProfile())
        return;
    std::vector<CustomLightNode> nodes;
    CZeblinXML_SelectProFileCustomLightAllNodes(settingsPath(), settingsIndexText().constData(), &nodes);
    for (const CustomLightNode &node : nodes) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        row->setCurrentKeyboard(currentKeyboard());
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DLightsConfigPage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DLightsConfigPage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DLightsConfigPage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                &DLightsConfigPage::onCustomLightUsingStatus);
        row->setCustomLightInfo(QString::fromUtf8(node.index, int(qstrnlen(node.index, sizeof node.index))),
                                QString::fromUtf8(node.name, int(qstrnlen(node.name, sizeof node.name))),
                                QString::fromUtf8(node.isUsing, int(qstrnlen(node.isUsing, sizeof node.isUsing))),
                                node.usingFlagIndex);
        ui->verticalLayout_39->insertWidget(ui->verticalLayout_39->count() - 1, row);
        row->applyTheme();
        m_customLightRows << row;
    }
    if (m_nUsingCustomSlot != -1) {
        for (DCustomLightListItem *row : m_customLightRows) {
            if (row->getUsingStatus() == QLatin1String(UsingText) && row->getUsingFlagIndex() == m_nUsingCustomSlot) {
                m_pSelectedCustomLightRow = row;
                break;
            }
        }
    }
    showOnlySelected(m_pSelectedCustomLightRow);
    if (m_pSelectedCustomLightRow)
        emit sigCustomLightItemHaveChanged(m_nUsingCustomSlot, m_pSelectedCustomLightRow->getItemIndex(),
                                           m_pSelectedCustomLightRow->getItemName());
}

void DLightsConfigPage::showOnlySelected(DCustomLightListItem *selected)
{
    m_pSelectedCustomLightRow = selected;
    for (DCustomLightListItem *row : m_customLightRows)
        row->setSelectedStyle(row == selected);
}

void DLightsConfigPage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    m_nUsingCustomSlot = row->getUsingFlagIndex();
    if (row == m_pSelectedCustomLightRow)
        return;
    showOnlySelected(row);
    emit sigCustomLightItemHaveChanged(row->getUsingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(tr("Modify custom light name successful"));
}

// The user checked a preset's box: it takes the use slot from the preset that holds it.
void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto *sender = qobject_cast<DCustomLightListItem *>(this->sender());
    if (!sender)
        return;
    showOnlySelected(sender);
    if (!isUsing)
        return;
    QList<DCustomLightListItem *> inUse;
    for (DCustomLightListItem *row : m_customLightRows) {
        if (row->getUsingStatus() == QLatin1String(UsingText))
            inUse << row;
    }
    if (m_nUsingCustomSlot == -1)
        m_nUsingCustomSlot = 0;
    DCustomLightListItem *holder = nullptr;
    for (DCustomLightListItem *row : inUse) {
        if (row->getUsingFlagIndex() == m_nUsingCustomSlot) {
            holder = row;
            break;
        }
    }
    // Only a profile with its two presets in use, one holding the slot, changes hands;
    // otherwise the box goes back, so it never shows a use the profile does not hold.
    if (inUse.size() != 2 || !holder || holder == sender) {
        sender->setUsingChecked(false);
        return;
    }
    holder->setUsingChecked(false);
    holder->setUsingFlagIndex(-1);
    holder->setUsingStatus(QLatin1String(UnUsingText));
    sender->setUsingChecked(true);
    sender->setUsingFlagIndex(m_nUsingCustomSlot);
    sender->setUsingStatus(QLatin1String(UsingText));
    emit sigCustomLightItemHaveChanged(m_nUsingCustomSlot, sender->getItemIndex(), QStringLiteral("CustomLight"));
    sendCustomLight(m_nUsingCustomSlot);

    // The profile follows once the light is on its way (its writes cost more than the nine
    // reports). Should it refuse, the rows show again what it holds.
    const QByteArray index = settingsIndexText();
    const QByteArray holderNode = holder->getItemIndex().toUtf8();
    const QByteArray senderNode = sender->getItemIndex().toUtf8();
    const bool stored =
        (CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(settingsPath(), index.constData(), holderNode.constData(),
                                                            UnUsingText, -1) & 0xFF)
        && (CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(settingsPath(), index.constData(),
                                                               senderNode.constData(), UsingText, m_nUsingCustomSlot) & 0xFF);
    if (!stored) {
        qCDebug(zeblinLog) << "---------- [Custom light] the profile did not take the preset in use ----------";
        showUseFromProfile();
    }
}

// Puts each row's use status, slot and box back as the profile holds them.
void DLightsConfigPage::showUseFromProfile()
{
    std::vector<CustomLightNode> nodes;
    CZeblinXML_SelectProFileCustomLightAllNodes(settingsPath(), settingsIndexText().constData(), &nodes);
    for (DCustomLightListItem *row : m_customLightRows) {
        QString status = QLatin1String(UnUsingText);
        int slot = -1;
        for (const CustomLightNode &node : nodes) {
            if (QString::fromUtf8(node.index, int(qstrnlen(node.index, sizeof node.index))) == row->getItemIndex()) {
                status = QString::fromUtf8(node.isUsing, int(qstrnlen(node.isUsing, sizeof node.isUsing)));
                slot = node.usingFlagIndex;
                break;
            }
        }
        row->setUsingStatus(status);
        row->setUsingFlagIndex(slot);
        row->setUsingChecked(status == QLatin1String(UsingText));
    }
}

// The keyboard switched to the custom light of a use slot with its own keys.
void DLightsConfigPage::selectCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType) Q_UNUSED(ledType)
    m_nUsingCustomSlot = usingCustomIndex;
    ui->frame_D->show();
    m_bResetUsingSlot = false;
    onCurIndexChanged_KB_LightMode(CustomButtonId);
    m_bResetUsingSlot = true;
    emit sigLightConfigHaveChanged(-1, m_currentRecord);
}
void DLightsConfigPage::resendCustomLight()
{
    if (m_nUsingCustomSlot != -1)
        sendCustomLight(m_nUsingCustomSlot);
}

// ---------------------------------------------------------------- reports

void DLightsConfigPage::setReportClock(std::function<qint64()> clock)
{
    m_clock = clock ? std::move(clock) : std::function<qint64()>(&QDateTime::currentMSecsSinceEpoch);
}

void DLightsConfigPage::sendKeyboardLightReport(colorInfoData record)
{
    if (!hasKeyboard() || !hasSettingsProfile())
        return;
    const Report r = LightReports::lightSettingReport(KeyTarget, record, m_clock());
    send(r, kWriteLedFailed);
}

void DLightsConfigPage::sendSideLightReport(colorInfoData record)
{
    if (!hasKeyboard() || !hasSettingsProfile())
        return;
    const Report r = LightReports::lightSettingReport(SideTarget, record, m_clock());
    send(r, kWriteSideLedFailed);
}

void DLightsConfigPage::sendCustomLight(int slot)
{
    if (!hasKeyboard() || !hasSettingsProfile())
        return;
    // The key picture's buttons, one per grid cell; before a picture exists the list is
    // empty, and every cell it lacks is sent dark.
    const QList<keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonList();
    std::array<uint8_t, LightReports::CustomLightColourBytes> colours {};
    for (int cell = 0; cell < ZeblinLightKeyRecords && cell < keys.size(); ++cell) {
        const QColor colour = keys.at(cell) ? keys.at(cell)->getShowLightColor() : QColor(0, 0, 0, 0);
        if (colour.alpha() == 0)
            continue;
        colours[size_t(cell * 3)] = uint8_t(colour.red());
        colours[size_t(cell * 3 + 1)] = uint8_t(colour.green());
        colours[size_t(cell * 3 + 2)] = uint8_t(colour.blue());
    }
    for (const Report &packet : LightReports::customLightPackets(slot, colours))
        send(packet, kWriteCustomLedFailed);
    QThread::msleep(CustomLightPauseMs);
    const Report closing = LightReports::customLightClosingReport(m_currentRecord);
    send(closing, kWriteLedFailed);
}
