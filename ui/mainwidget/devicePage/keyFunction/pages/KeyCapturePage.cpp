#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h"

#include "app/DDataManager.h"
#include "app/hooks/GlobalHooks.h"
#include "app/widgets/AccessibleControls.h"
#include "app/keys/KeyTables.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/CaptureArming.h"
#include "app/widgets/FocusFrame.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QFrame *centredRow(const char *frameName, QWidget *content, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(frameName));
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    content->setParent(frame);
    layout->addWidget(content);
    layout->addStretch();
    return frame;
}

} // namespace

KeyCapturePage::KeyCapturePage(int pageCode, int keyboardMode, const FormNames &names, QWidget *parent)
    : KeyFunctionPage(pageCode, parent)
{
    resize(463, 177);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(9);
    layout->setContentsMargins(3, 3, 3, 3);

    m_pSelectorFrame = new QFrame(this);
    m_pSelectorFrame->setObjectName(QStringLiteral("frame_Top2"));
    auto *selector = new QHBoxLayout(m_pSelectorFrame);
    selector->setContentsMargins(0, 0, 0, 0);
    selector->addStretch();
    m_pLightPress = new QRadioButton(m_pSelectorFrame);
    m_pLightPress->setObjectName(QStringLiteral("radioButton_LightPress"));
    m_pHeavyPress = new QRadioButton(m_pSelectorFrame);
    m_pHeavyPress->setObjectName(QStringLiteral("radioButton_HeavyPress"));
    selector->addWidget(m_pLightPress);
    selector->addWidget(m_pHeavyPress);
    layout->addWidget(m_pSelectorFrame);

    m_pTitle = new QLabel;
    m_pTitle->setObjectName(QLatin1String(names.titleLabel));
    m_pTitle->setMinimumHeight(30);
    m_pTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(centredRow(names.titleFrame, m_pTitle, this));

    m_pField = new QLineEdit;
    m_pField->setObjectName(QLatin1String(names.field));
    m_pField->setMinimumSize(200, 26);
    m_pField->setAlignment(Qt::AlignCenter);
    // The field shows what was captured or picked; typing never edits it.
    m_pField->setReadOnly(true);
    layout->addWidget(centredRow(names.fieldFrame, m_pField, this));
    layout->addStretch();

    setFocusPolicy(Qt::StrongFocus);
    // The focus given to the page goes to its field, and Tab goes from the key type chosen
    // straight to the field.
    setFocusProxy(m_pField);
    setMouseTracking(true);
    m_pField->installEventFilter(this);

    m_pKeyboardTool = new DVirtualKeyboardTool(keyboardMode, this);
    connect(m_pKeyboardTool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &KeyCapturePage::onSoftKeyboardClicked_VirtualKB);
    m_pKeyboardTool->setWindowOpacity(1.0);

    m_pPopup = new ArrowWidget(1, this);
    connect(m_pPopup, &ArrowWidget::sigArrowWidgetHide, this, &KeyCapturePage::onArrowWidgetHide);
    m_pPopup->setWindowOpacity(1.0);
    m_pPopup->setWidgetSize(1050, 345);
    m_pPopup->setArrowStartX(350);
    m_pPopup->setCenterWidget(m_pKeyboardTool);
    m_pPopup->installEventFilter(this);
    connect(GlobalHooks::instance(), &GlobalHooks::captureKey, this, &KeyCapturePage::onHookKey);

    m_pPressLevels = new QButtonGroup(this);
    m_pPressLevels->addButton(m_pLightPress, 0);
    m_pPressLevels->addButton(m_pHeavyPress, 1);
    m_pLightPress->setChecked(true);
    connect(m_pPressLevels, &QButtonGroup::idClicked, this,
            &KeyCapturePage::onCurIndexChanged_ModeSel);
}

KeyCapturePage::~KeyCapturePage() = default;

void KeyCapturePage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    m_keyNames = KeyTables::current().names();
    m_bRecordFound = false;
    m_pLightPress->setChecked(true);
    onCurIndexChanged_ModeSel(0);
    if (!isHeavyPressSupported() || !m_bPressLevelSelectorShown) {
        m_pSelectorFrame->hide();
        return;
    }
    m_pSelectorFrame->show();
    if (!m_bRecordFound) {
        m_pHeavyPress->setChecked(true);
        onCurIndexChanged_ModeSel(1);
    }
    if (!m_bRecordFound) {
        m_pLightPress->setChecked(true);
        onCurIndexChanged_ModeSel(0);
    }
}

void KeyCapturePage::onCurIndexChanged_ModeSel(int selIndex)
{
    usePressLevel(selIndex != 0);
    clearEntry();
    m_pField->clear();
    KeyOperateInfo info;
    if (readRecord(&info) && showRecord(info))
        m_bRecordFound = true;
}

void KeyCapturePage::showText(const QString &text)
{
    m_pField->clear();
    m_pField->setMaxLength(qMax(1, text.size()));
    m_pField->setText(text);
}

void KeyCapturePage::showTakenText(const QString &text)
{
    showText(text);
    AccessibleControls::announce(m_pField, text);
}

void KeyCapturePage::setPressLevelSelectorVisible(bool visible)
{
    Q_UNUSED(visible)
    m_pSelectorFrame->hide();
    m_bPressLevelSelectorShown = false;
}

bool KeyCapturePage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (watched == m_pField) {
        if (press && m_pPopup->isPopupShown())
            m_bFieldPressed = true;
        if (CaptureArming::isArmingEvent(event)) {
            const bool byKey = type == QEvent::KeyPress;
            arm(byKey ? Qt::TabFocusReason : Qt::MouseFocusReason);
            if (byKey)
                return true;
        } else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
                   && m_pPopup->isPopupShown()) {
            // The field has the keyboard while the pop-up stays open after a click on it.
            closePopup(true);
            return true;
        } else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down
                   && !(static_cast<QKeyEvent *>(event)->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier))
                   && !m_pPopup->isPopupShown()) {
            // Down (as on a list box) opens the on-screen keyboard alone, unarmed, for a key the
            // physical keyboard cannot type (Fn): the arrows walk it and Return picks.
            openPopup(Qt::TabFocusReason);
            return true;
        }
    } else if (watched == m_pPopup) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            closePopup(true);
            return true;
        }
        if (type == QEvent::WindowDeactivate && m_bFieldPressed) {
            // The click on the field made its window the active one: the pop-up stays for the
            // capture that click armed.
            m_bFieldPressed = false;
            if (QApplication::activeWindow() == window())
                return true;
        }
        if (type == QEvent::Hide)
            closePopup();
    } else if (press && m_pPopup->isPopupShown() && watched->isWidgetType()) {
        // A press anywhere else in the program closes the pop-up; one on the field arms it.
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() != m_pPopup && widget != m_pField)
            closePopup();
        if (widget != m_pField)
            m_bFieldPressed = false;
    }
    return KeyFunctionPage::eventFilter(watched, event);
}

void KeyCapturePage::openPopup(Qt::FocusReason reason)
{
    m_pPopup->setPopupShown(true);
    popupOpened();
    const QPoint anchor = m_pField->mapToGlobal(QPoint(m_pField->width() / 2, m_pField->height()));
    m_pPopup->move(anchor - QPoint(357, 375));
    m_pPopup->show();
    m_pPopup->activateWindow();
    m_pKeyboardTool->keyboard()->focusKey(reason);
    qApp->installEventFilter(this);
}

void KeyCapturePage::arm(Qt::FocusReason reason)
{
    if (m_bArmed)
        return;
    if (!m_pPopup->isPopupShown())
        openPopup(reason);
    m_bArmed = true;
    m_bTaken = false;
    emit sigMesgStartOrStopHook(true);
    // Unless the host could not start the capture (captureRefused): then the on-screen
    // keyboard stays open for a pick.
    if (m_bArmed)
        CaptureArming::setArmedLook(m_pField, true);
}

void KeyCapturePage::captureRefused()
{
    m_bArmed = false;
    m_bTaken = false;
    CaptureArming::setArmedLook(m_pField, false);
}

void KeyCapturePage::disarm()
{
    if (!m_bArmed)
        return;
    m_bArmed = false;
    m_bTaken = false;
    CaptureArming::setArmedLook(m_pField, false);
    emit sigMesgStartOrStopHook(false);
}

void KeyCapturePage::captureDone()
{
    if (!m_bArmed)
        return;
    m_bTaken = true;
    // A key from the hook is still down (it is in the held-key table while it is handed on).
    if (GlobalHooks::heldKeyCount() == 0)
        disarm();
}

void KeyCapturePage::takeTypedKey(int keyDec)
{
    applyCapturedKey(keyDec);
    // Taken with every key up: disarmed at once, and no release is left to close the pop-up.
    if (!m_bArmed)
        closePopup(true);
}

void KeyCapturePage::onHookKey(const HookKey &key)
{
    if (!(m_bArmed && m_bTaken && !key.down && GlobalHooks::heldKeyCount() == 0))
        return;
    // A key typed was taken and is up: the on-screen keyboard closes and the field has the
    // keyboard again, so Tab goes on from it, however the field was armed.
    disarm();
    closePopup(true);
}

void KeyCapturePage::closePopup(bool giveFocusBack)
{
    if (!m_pPopup->isPopupShown())
        return;
    qApp->removeEventFilter(this);
    disarm();
    popupClosed();
    m_pPopup->setPopupShown(false);
    m_bFieldPressed = false;
    m_pPopup->hide();
    if (giveFocusBack) {
        window()->activateWindow();
        // A key brought it back (Escape, or one the capture took, which the toolkit never
        // sees): framed, also where the field kept the focus from a click.
        FocusFrame::showAfterKey(m_pField);
        m_pField->setFocus(Qt::ShortcutFocusReason);
    }
}

void KeyCapturePage::hideEvent(QHideEvent *event)
{
    closePopup();
    KeyFunctionPage::hideEvent(event);
}

void KeyCapturePage::onArrowWidgetHide()
{
    closePopup();
}

void KeyCapturePage::retranslatePage()
{
    m_pKeyboardTool->retranslatePage();
    m_pPopup->setWindowTitle(m_pKeyboardTool->windowTitle());
    m_pTitle->setText(titleText());
    m_pField->setPlaceholderText(placeholderText());
    fitFieldToPrompt();
    // Named by the page's title; its placeholder is its description.
    m_pField->setAccessibleName(titleText());
    // The page takes the focus too (a stop of the Tab order): a screen reader reads its title.
    setAccessibleName(titleText());
    m_pLightPress->setText(QObject::tr("Light Press"));
    m_pHeavyPress->setText(QObject::tr("Heavy Press"));
}

// The field is at least as wide as its prompt in its font: long prompts of some languages are
// never cut.
void KeyCapturePage::fitFieldToPrompt()
{
    const int padding = 24; // the frame, the text margins and the border of the sheet
    const int prompt = m_pField->fontMetrics().horizontalAdvance(m_pField->placeholderText()) + padding;
    m_pField->setMinimumWidth(qMax(200, prompt));
}

void KeyCapturePage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord colours = data->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    QFont font = data->getThemeFont(1);
    font.setPointSize(12);
    m_pTitle->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(css(colours.TextDefaultColor)));
    m_pTitle->setFont(font);
    m_pField->setStyleSheet(QStringLiteral("QLineEdit{color: %1; background-color: %2; border: 1px solid %3; "
                                           "border-radius: 4px;}"
                                           "QLineEdit:hover{border: 1px solid %4;}"
                                           "QLineEdit:focus{border: 1px solid %4;}%5")
                                .arg(css(colours.TextDefaultColor), css(colours.DeviceRightBgColor),
                                     css(colours.DeviceBorderColor), css(colours.TextCheckedColor),
                                     CaptureArming::armedRule(css(colours.TextCheckedColor))));
    font.setPointSize(11);
    m_pField->setFont(font);
    fitFieldToPrompt();
    const QColor background = ThemeColourRecord::colour(colours.AllBgColor);
    m_pPopup->setBackgroundColor(background.red(), background.green(), background.blue());
    m_pKeyboardTool->applyTheme();
    m_pSelectorFrame->setStyleSheet(
        QStringLiteral("QRadioButton{color: %1; font: bold 10pt \"%3\";}"
                       "QRadioButton:checked{color: %4;}"
                       "QRadioButton::indicator:checked{background-color: %2; border: 2px solid %2; border-radius: 6px;}")
            .arg(css(colours.TextDefaultColor), css(colours.TextCheckedColor), colours.TextFont,
                 css(colours.TextCheckedLabelColor)));
}
