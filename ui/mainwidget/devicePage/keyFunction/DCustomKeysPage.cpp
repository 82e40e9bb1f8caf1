// The key-function pages are registered in KeyFunctionPages.cpp; this page builds, connects
// and drives them.
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "ui_DCustomKeysPage.h"

#include "app/DDataManager.h"
#include "app/ThemeSheets.h"
#include "app/widgets/AccessibleControls.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/DToolTipExplain.h"
#include "app/widgets/FocusChain.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPages.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLayout>
#include <QMovie>
#include <QStackedWidget>
#include <QToolButton>

#include <cstring>

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : DeviceTab(parent)
    , ui(new Ui::DCustomKeysPage)
{
    ui->setupUi(this);
    setCodeTexts();

    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    connect(GlobalHooks::instance(), &GlobalHooks::captureKey, this, &DCustomKeysPage::onKeyboardRecviveStream);
    connect(data, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);

    // The other pages are built when first shown (they are many, and two hold a whole
    // soft keyboard each).
    page(KeyPageCode::Default);

    m_pKeyButtons = new QButtonGroup(this);
    for (int i = 0; i < KeyFunctionPages::Count; ++i) {
        const KeyFunctionPageRow &row = KeyFunctionPages::rows()[i];
        auto *button = findChild<QToolButton *>(QLatin1String(row.button));
        const QString picture = QStringLiteral(":/images/device/%1").arg(QLatin1String(row.picture));
        button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(%1Def.png);}"
                                             "QToolButton:unchecked{border-image: url(%1Def.png);}"
                                             "QToolButton:hover{border-image: url(%1Sel.png);}"
                                             "QToolButton:pressed{border-image: url(%1Sel.png);}"
                                             "QToolButton:checked{border-image: url(%1Sel.png);}")
                                  .arg(picture));
        m_pKeyButtons->addButton(button, row.pageCode);
    }
    ui->toolButton_Default->setChecked(true);
    connect(m_pKeyButtons, &QButtonGroup::idClicked, this,
            &DCustomKeysPage::onCurIndexChanged_Key);
    // Switch Profile is reached only through a key whose stored function is a switch.
    ui->toolButton_SwitchProfile->hide();

    m_pLayerButtons = new QButtonGroup(this);
    m_pLayerButtons->addButton(ui->pushButton_DefaultLayer, 0);
    m_pLayerButtons->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_pLayerButtons, &QButtonGroup::idClicked, this,
            &DCustomKeysPage::onCurIndexChanged_Mode);

    // At once: a key-type button shows its tip from the first moment it shows.
    watchKeyButtons();

    m_pLoadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_pLoadingMovie);
    ui->label_Loading->hide();
}

DCustomKeysPage::~DCustomKeysPage()
{
    GlobalHooks::instance()->reset();
    if (m_pTipPopup)
        delete m_pTipPopup.data();
    delete ui;
}

KeyFunctionPage *DCustomKeysPage::buildPage(int i)
{
    const KeyFunctionPageRow &row = KeyFunctionPages::rows()[i];
    auto *container = findChild<QWidget *>(QLatin1String(row.container));
    KeyFunctionPage *page = KeyFunctionPages::create(row.pageCode, container);
    page->setCurrentKeyboard(currentKeyboard());
    m_pages[i] = page;
    if (row.pageCode == KeyPageCode::Default)
        connect(page, &KeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onKeyboardAlreadyLoad);
    else
        connect(page, &KeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onShoudUpdateKeyboard);
    // The remap and combination pages save at every captured key: no tip for those, and the
    // key they took is said already. The others say the key's new function.
    if (row.pageCode != KeyPageCode::Remap && row.pageCode != KeyPageCode::Combination) {
        connect(page, &KeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::announceFunction);
        connect(page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    }
    connect(page, &KeyFunctionPage::sigCustomKeyInfoSaveFailed, this, &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    connect(page, &KeyFunctionPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    connect(page, &KeyFunctionPage::sigMesgStartOrStopHook, this, &DCustomKeysPage::onMesgStartOrStopHook);
    if (m_bPressLevelSelectorSet)
        page->setPressLevelSelectorVisible(m_nPressLevelSelector == 0);
    if (m_bThemed)
        page->applyTheme();
    container->layout()->addWidget(page);
    FocusChain::placeWhereShown(page);
    // A layout shows a page added to a shown container only later: show it now.
    if (container->isVisible())
        page->show();
    return page;
}

KeyFunctionPage *DCustomKeysPage::page(int pageCode)
{
    for (int i = 0; i < KeyFunctionPages::Count; ++i) {
        if (KeyFunctionPages::rows()[i].pageCode == pageCode)
            return m_pages[i] ? m_pages[i] : buildPage(i);
    }
    return nullptr;
}

void DCustomKeysPage::setCodeTexts()
{
    ui->pushButton_DefaultLayer->setText(QObject::tr("Default layer"));
    ui->pushButton_FnLayer->setText(QObject::tr("FN layer"));
    ui->pushButton_Download->setText(QObject::tr("Download"));
    ui->label->setText(QObject::tr("Type:"));
    ui->label_2->setText(QObject::tr("Function:"));
    ui->label_3->setText(QObject::tr("Key"));
    // The key-type buttons show a picture: their tip is their name, unless a page button of
    // the window already carries it (Macro and Senior Keys open their editors).
    for (int i = 0; i < KeyFunctionPages::Count; ++i) {
        const KeyFunctionPageRow &row = KeyFunctionPages::rows()[i];
        if (auto *button = findChild<QToolButton *>(QLatin1String(row.button)))
            button->setAccessibleName(QObject::tr(row.name ? row.name : row.tip));
    }
}


void DCustomKeysPage::resetForDevice(int layer)
{
    DDataManager *data = DDataManager::getInstance();
    m_nLayer = layer;
    for (keyboardButCustom *button : KeyboardViewKeys::instance()->getKeyButtonList())
        button->setLightColorVisible(false);
    m_bDownloading = false;
    ui->toolButton_Default->setChecked(true);
    m_bForceShowPage = true;
    onCurIndexChanged_Key(KeyPageCode::Default);
    m_bForceShowPage = false;
    showLayer(layer);
    ui->label_KeyChar->setText(QStringLiteral("NULL"));
    data->clearClickedKey();
    page(KeyPageCode::Default)->clearKey();
}

void DCustomKeysPage::keyboardChanged()
{
    CurrentKeyboard *keyboard = currentKeyboard();
    for (KeyFunctionPage *built : m_pages) {
        if (built)
            built->setCurrentKeyboard(keyboard);
    }
    const bool sideLights = keyboard && keyboard->hasSideLights();
    ui->toolButton_SideLightAbout->setVisible(sideLights);
    if (!sideLights && m_nPageCode == KeyPageCode::SideLight)
        showDefaultPage();
}

void DCustomKeysPage::showDefaultPage()
{
    DDataManager *data = DDataManager::getInstance();
    m_nPageCode = KeyPageCode::Default;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    page(KeyPageCode::Default)->loadKeyFunction();
    const ThemeColourRecord colours = data->getThemeColors();
    const bool heavyPress = hasHeavyPress();
    ui->frame_Line->setStyleSheet(
        QStringLiteral("#frame_Line{border: none; border-left: 1px solid %1;}")
            .arg(ThemeColourRecord::styleColour(heavyPress ? colours.DeviceBorderColor : colours.DeviceRightBgColor)));
    ui->toolButton_SeniorKeys->setVisible(heavyPress);
}

void DCustomKeysPage::updatePressLevelSelector(int layerIndex)
{
    m_nPressLevelSelector = layerIndex;
    m_bPressLevelSelectorSet = true;
    for (KeyFunctionPage *built : m_pages) {
        if (built)
            built->setPressLevelSelectorVisible(layerIndex == 0);
    }
}

// ---------------------------------------------------------------------------------------
// pages
// ---------------------------------------------------------------------------------------

void DCustomKeysPage::onCurIndexChanged_Key(int pageCode)
{
    if (DDataManager::getInstance()->getClickedKeyCode() == -1 && !m_bForceShowPage) {
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }
    showPageOf(pageCode);
}

void DCustomKeysPage::showPageOf(int pageCode)
{
    const KeyFunctionPageRow *row = KeyFunctionPages::rowOfPage(pageCode);
    if (!row)
        return;
    m_nPageCode = row->pageCode;
    m_pKeyButtons->button(pageCode)->setChecked(true);
    KeyFunctionPage *shown = page(row->pageCode);
    ui->stackedWidget_Customize->setCurrentWidget(findChild<QWidget *>(QLatin1String(row->container)));
    shown->loadKeyFunction();
}

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(strChar);

    KeyOperateInfo info;
    KeyRecord::preset(&info);
    bool found = KeyFunctionStore(profilePath(), profileIndex()).read(keyCode, &info);
    if (!found && hasHeavyPress()) {
        KeyRecord::preset(&info);
        found = KeyFunctionStore::heavyPress().read(keyCode, &info);
    }
    if (!found) {
        onCurIndexChanged_Key(KeyPageCode::Default);
        return;
    }
    const int pageCode = KeyFunctionPages::pageOfType(KeyRecord::type(info));
    if (pageCode != KeyPageCode::None)
        onCurIndexChanged_Key(pageCode);
}

void DCustomKeysPage::onClickedCancel()
{
    ui->toolButton_Default->setChecked(true);
    m_bForceShowPage = true;
    onCurIndexChanged_Key(KeyPageCode::Default);
    m_bForceShowPage = false;
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    if (m_nPageCode == KeyPageCode::SeniorKeys)
        page(KeyPageCode::SeniorKeys)->loadKeyFunction();
}

// ---------------------------------------------------------------------------------------
// assigned marks and tips
// ---------------------------------------------------------------------------------------

bool DCustomKeysPage::keyHasHeavyPressFunction(int keyDec) const
{
    if (!hasHeavyPress() || !currentKeyboard()->isHeavyPressEnabled())
        return false;
    KeyOperateInfo info;
    return KeyFunctionStore::heavyPress().read(keyDec, &info, true);
}

bool DCustomKeysPage::keyHasRecordInProfile(int keyDec) const
{
    KeyOperateInfo info;
    return KeyFunctionStore(profilePath(), profileIndex()).read(keyDec, &info, true);
}

void DCustomKeysPage::paintMark(int keyDec, bool heavy, bool visible)
{
    DDataManager *data = DDataManager::getInstance();
    keyboardButCustom *button = KeyboardViewKeys::instance()->getKeyButtonMap().value(keyDec);
    if (!button)
        return;
    const QColor colour = heavy ? data->getHeavyPressKeyColor()
                                : ThemeColourRecord::colour(data->getThemeColors().TextCheckedColor);
    button->setAssignedMarkFillColor(colour);
    button->setAssignedMarkBorderColor(colour);
    button->setAssignedMarkVisible(visible);
    // The picked key's new function is read out as its description.
    if (keyDec == data->getClickedKeyCode())
        keySelectFrame::describeKey(button);
}

void DCustomKeysPage::announceFunction(int keyDec)
{
    if (keyboardButCustom *button = KeyboardViewKeys::instance()->getKeyButtonMap().value(keyDec))
        AccessibleControls::announce(this, keySelectFrame::functionText(button));
}

void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec)
{
    paintMark(keyDec, keyHasHeavyPressFunction(keyDec), true);
}

void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    const bool heavy = keyHasHeavyPressFunction(keyDec);
    const bool inProfile = hasHeavyPress() && currentKeyboard()->isHeavyPressEnabled() && keyHasRecordInProfile(keyDec);
    paintMark(keyDec, heavy, heavy || inProfile);
}

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Operate successful"));
}

void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    if (errorIndex == KeyFunctionPage::StoreRefused) {
        // The store did not take the save: the mark shows what it holds. While the
        // keyboard's profiles are not open there is no profile to take it.
        const int keyDec = DDataManager::getInstance()->getClickedKeyCode();
        const bool heavy = keyHasHeavyPressFunction(keyDec);
        paintMark(keyDec, heavy, heavy || keyHasRecordInProfile(keyDec));
        emit sigSomeMessageTip_CustomKeysPage(isProfileAwaited() ? profileNotReadyText() : QObject::tr("Operate failed"));
        return;
    }
    if (operateType == KeyPageCode::Text && errorIndex == 0)
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Setting failed because the text is empty"));
    else if (operateType == KeyPageCode::Default && errorIndex == 0)
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Please select one Key first"));
    else if (operateType == KeyPageCode::Macro && errorIndex == 0)
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Please select a macro first"));
    else
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Unknow"));
}

void DCustomKeysPage::watchKeyButtons()
{
    for (QAbstractButton *button : m_pKeyButtons->buttons())
        button->installEventFilter(this);
}

bool DCustomKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const int id = button ? m_pKeyButtons->id(button) : -1;
    if (id != -1) {
        if (event->type() == QEvent::Enter)
            showButtonTip(id);
        else if (event->type() == QEvent::Leave && m_pTipPopup)
            m_pTipPopup->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DCustomKeysPage::showButtonTip(int pageCode)
{
    const KeyFunctionPageRow *row = KeyFunctionPages::rowOfPage(pageCode);
    if (!row)
        return;
    if (m_pTipPopup)
        m_pTipPopup->deleteLater();
    m_pTipPopup = DToolTipExplain::showAbove(m_pKeyButtons->button(pageCode), QObject::tr(row->tip));
}

// ---------------------------------------------------------------------------------------
// hooks
// ---------------------------------------------------------------------------------------

void DCustomKeysPage::onMesgStartOrStopHook(bool isStartHook)
{
    GlobalHooks *hooks = GlobalHooks::instance();
    const int mode = !isStartHook                              ? NoHook
                     : m_nPageCode == KeyPageCode::Remap       ? RemapCapture
                     : m_nPageCode == KeyPageCode::Combination ? CombinationCapture
                                                               : NoHook;
    if (mode == NoHook) {
        hooks->stopCapture();
    } else if (!hooks->startCapture(mode)) {
        if (auto *capture = qobject_cast<KeyCapturePage *>(sender()))
            capture->captureRefused();
        emit sigSomeMessageTip_CustomKeysPage(
            QObject::tr("Typed keys cannot be captured: %1. The virtual keyboard still works.")
                .arg(hooks->refusalReason()));
    }
}

void DCustomKeysPage::onKeyboardRecviveStream(const HookKey &key)
{
    const int code = key.keyCode;
    if (!key.down || code == -1)
        return;
    // An armed field takes one key (or one combination); what follows until the keys are up is
    // swallowed.
    auto *capture = qobject_cast<KeyCapturePage *>(page(m_nPageCode));
    if (capture && capture->wantsCapturedKey())
        capture->takeTypedKey(code);
}

// ---------------------------------------------------------------------------------------
// layers, download, texts, theme
// ---------------------------------------------------------------------------------------

void DCustomKeysPage::showLayer(int layer)
{
    if (layer == 0) {
        ui->pushButton_DefaultLayer->setChecked(true);
        ui->pushButton_FnLayer->setChecked(false);
    } else if (layer == 1) {
        ui->pushButton_FnLayer->setChecked(true);
        ui->pushButton_DefaultLayer->setChecked(false);
    }
}

void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    ui->pushButton_DefaultLayer->setChecked(selIndex == 0);
    ui->pushButton_FnLayer->setChecked(selIndex != 0);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    if (m_bDownloading)
        return;
    m_bDownloading = true;
    m_pLoadingMovie->start();
    ui->label_Loading->show();
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::setDownloadFinished()
{
    m_bDownloading = false;
    m_pLoadingMovie->stop();
    ui->label_Loading->hide();
}

void DCustomKeysPage::retranslatePage()
{
    const QString keyChar = ui->label_KeyChar->text();
    ui->retranslateUi(this);
    setCodeTexts();
    ui->label_KeyChar->setText(keyChar);
    ui->label_Loading->setMovie(m_pLoadingMovie);
    for (KeyFunctionPage *page : m_pages) {
        if (page)
            page->retranslatePage();
    }
}

void DCustomKeysPage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord colours = data->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    QFont font12 = data->getThemeFont(1);
    font12.setPointSize(12);
    QFont font10 = font12;
    font10.setPointSize(10);

    ui->frame_Bg01->setStyleSheet(
        QStringLiteral("#frame_Bg01{background-color: %1; border-radius: 0px;}").arg(css(colours.DeviceRightBgColor)));
    for (QFrame *frame : {ui->frame_2, ui->frame_4})
        frame->setStyleSheet(QStringLiteral("#%1{border: 3px solid %2; border-radius: 8px;}")
                                 .arg(frame->objectName(), css(colours.DeviceBorderColor)));
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3}) {
        label->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(css(colours.TextDefaultColor)));
        label->setFont(font12);
    }
    for (QPushButton *button : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer}) {
        // The chosen layer is underlined in the accent: its text alone may differ little from the others.
        button->setStyleSheet(QStringLiteral("QPushButton{color: %1; border: none; border-bottom: 2px solid transparent;"
                                             " background: transparent;}"
                                             "QPushButton:unchecked{color: %1;}"
                                             "QPushButton:hover{color: %2;}"
                                             "QPushButton:pressed{color: %2;}"
                                             "QPushButton:checked{color: %2; border-bottom: 2px solid %3;}")
                                  .arg(css(colours.TextDefaultColor), css(colours.TextCheckedLabelColor),
                                       css(colours.TextCheckedColor)));
        button->setFont(font10);
    }
    ui->label_KeyChar->setStyleSheet(QStringLiteral("QLabel{color: %1; border: 3px solid %2; border-radius: 8px;}")
                                         .arg(css(colours.TextCheckedLabelColor), css(colours.DeviceBorderColor)));
    ui->label_KeyChar->setFont(font12);
    // "text-align: center" keeps icon and text together in the middle also right to left.
    ui->pushButton_Download->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: %3;"
                       " text-align: center;}"
                       "QPushButton:hover{background-color: %2; border: 2px solid %4;}"
                       "QPushButton:pressed{color: %4; background-color: %2; border: 2px solid %4;}")
            .arg(css(colours.DeviceBorderColor), css(colours.DeviceRightBgColor), css(colours.TextDefaultColor),
                 css(colours.TextCheckedColor)));
    ui->pushButton_Download->setFont(font12);
    ui->pushButton_Download->setIcon(ThemeSheets::themedIcon(QStringLiteral(":/images/deviceLed/LightDownSel.png"), colours));
    for (QAbstractButton *button : m_pKeyButtons->buttons())
        ThemeSheets::themePictures(button, colours);
    m_bThemed = true;
    for (int i = 0; i < KeyFunctionPages::Count; ++i) {
        if (m_pages[i])
            m_pages[i]->applyTheme();
    }
}
