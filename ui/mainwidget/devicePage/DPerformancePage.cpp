#include "DPerformancePage.h"
#include "ui_DPerformancePage.h"

#include "DDataManager.h"
#include "KeyboardPropertiesLauncher.h"
#include "app/BoundedWait.h"
#include "app/ThemeSheets.h"
#include "device/reports/SettingsReports.h"
#include "sdk/ZeblinSdkXml.h"

#include <QIntValidator>
#include <QRegularExpression>

#include <cstdlib>
#include <cstring>

namespace {


const char *flagText(bool on)
{
    return on ? "1" : "0";
}

} // namespace

DPerformancePage::DPerformancePage(QWidget *parent)
    : DeviceTab(parent)
    , ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setTexts();
    m_pLightValidator = new QIntValidator(LightSleepMin, LightSleepMax, this);
    // Times below KeyboardSleepMin pass the field: sendSleepTimes refuses them with its own
    // text. The field bounds only what that does not (the keyboard's 16-bit fields).
    m_pKeyboardValidator = new QIntValidator(0, KeyboardSleepMax, this);
    ui->lineEdit_LightSleep->setValidator(m_pLightValidator);
    ui->lineEdit_KeyboardSleep->setValidator(m_pKeyboardValidator);
    ui->pushButton_Restore->hide();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}


void DPerformancePage::setTexts()
{
    ui->label->setText(tr("If Win Lock is on:"));
    ui->checkBox_disableWindowsKey->setText(tr("Disable Windows key"));
    ui->checkBox_disableSHIFT_TAB->setText(tr("Disable SHIFT+TAB"));
    ui->checkBox_disableALT_TAB->setText(tr("Disable ALT+TAB"));
    ui->checkBox_disableALT_F4->setText(tr("Disable ALT+F4"));
    ui->label_2->setText(tr("Light into sleep:"));
    ui->label_3->setText(tr("Second"));
    ui->label_5->setText(tr("Keyboard into sleep:"));
    ui->label_4->setText(tr("Minute"));
    ui->checkBox_ProhibitSleep->setText(tr("Prohibit Sleep"));
    ui->pushButton_SubmitSleepTime->setText(tr("Submit"));
    ui->pushButton_keyboardProperties->setText(tr("Keyboard properties"));
    ui->pushButton_Restore->setText(tr("Reset current profile"));
    // The fields are named by the labels before them.
    static const QRegularExpression colon(QStringLiteral("[:\uFF1A]\\s*$"));
    ui->lineEdit_LightSleep->setAccessibleName(ui->label_2->text().remove(colon));
    ui->lineEdit_KeyboardSleep->setAccessibleName(ui->label_5->text().remove(colon));
}

DPerformancePage::ProfileSettings DPerformancePage::readProfileSettings() const
{
    ProfileSettings settings;
    const QByteArray index = settingsIndexText();
    char flags[4][8];
    for (auto &slot : flags)
        std::strcpy(slot, "0");
    CZeblinXML_GetProFileFunctionInfo(settingsPath(), index.constData(), flags);
    for (auto &slot : flags)
        slot[7] = '\0';
    settings.altTab = std::atoi(flags[0]) != 0;
    settings.altF4 = std::atoi(flags[1]) != 0;
    settings.shiftTab = std::atoi(flags[2]) != 0;
    settings.win = std::atoi(flags[3]) != 0;

    int times[2] = {settings.lightSeconds, settings.keyboardMinutes};
    CZeblinXML_GetProFileIntoSleepTimeInfo(settingsPath(), index.constData(), times);
    settings.lightSeconds = times[0];
    settings.keyboardMinutes = times[1];
    return settings;
}

bool DPerformancePage::offersSleepTimes() const
{
    const CurrentKeyboard *keyboard = currentKeyboard();
    const int deviceType = keyboard ? keyboard->deviceType() : 1;
    return !(deviceType == CurrentKeyboard::HallEffectDeviceType || deviceType == 5);
}

void DPerformancePage::loadPerformanceConfig()
{
    const ProfileSettings settings = readProfileSettings();
    ui->checkBox_disableALT_TAB->setChecked(settings.altTab);
    ui->checkBox_disableALT_F4->setChecked(settings.altF4);
    ui->checkBox_disableSHIFT_TAB->setChecked(settings.shiftTab);
    ui->checkBox_disableWindowsKey->setChecked(settings.win);
    ui->lineEdit_LightSleep->setText(QString::number(settings.lightSeconds));
    ui->lineEdit_KeyboardSleep->setText(QString::number(settings.keyboardMinutes));

    const CurrentKeyboard *keyboard = currentKeyboard();
    const bool prohibit = keyboard && keyboard->prohibitSleepStatus() != 0;
    ui->lineEdit_KeyboardSleep->setReadOnly(prohibit);
    ui->checkBox_ProhibitSleep->setChecked(prohibit);

    if (keyboard && keyboard->offersProhibitSleep()) {
        ui->frame_ProhibitSleep->show();
    } else {
        ui->frame_ProhibitSleep->hide();
        ui->lineEdit_KeyboardSleep->setReadOnly(false);
    }

    ui->frame_Center->setVisible(offersSleepTimes());
}

void DPerformancePage::putProfileOnKeyboard()
{
    if (!hasKeyboard() || !hasSettingsProfile())
        return;
    const ProfileSettings settings = readProfileSettings();
    sendWinLock(settings.win ? 1 : 0, settings.shiftTab ? 1 : 0, settings.altTab ? 1 : 0, settings.altF4 ? 1 : 0);
    if (!offersSleepTimes())
        return;
    const int light = settings.lightSeconds;
    const int minutes = settings.keyboardMinutes;
    if (light < LightSleepMin || light > LightSleepMax || minutes < KeyboardSleepMin || minutes > KeyboardSleepMax
        || light > minutes * 60)
        return;
    // Nothing is waited for or stored: the times are the profile's already.
    currentKeyboard()->sendSleepTimes(light, minutes * 60, currentKeyboard()->prohibitSleepStatus() != 0 ? 1 : 0);
}

void DPerformancePage::retranslatePage()
{
    ui->retranslateUi(this);
    setTexts();
    loadPerformanceConfig();
}

void DPerformancePage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord c = data->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    const QFont normal = data->getThemeFont(1);

    const QString frameSheet = QStringLiteral("QFrame#%1{border: 3px solid %2; border-radius: 8px;}");
    ui->frame_Left->setStyleSheet(frameSheet.arg(QStringLiteral("frame_Left"), css(c.DeviceBorderColor)));
    ui->frame_Center->setStyleSheet(frameSheet.arg(QStringLiteral("frame_Center"), css(c.DeviceBorderColor)));

    ui->frame_4->setStyleSheet(ThemeSheets::checkBoxes(c));

    const QString labelSheet = QStringLiteral("color: %1;").arg(css(c.TextDefaultColor));
    QFont font11 = normal;
    font11.setPointSize(11);
    QFont font10 = normal;
    font10.setPointSize(10);
    for (QLabel *label : {ui->label, ui->label_2, ui->label_5}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font11);
    }
    for (QLabel *label : {ui->label_3, ui->label_4}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font10);
    }

    const QString editSheet =
        QStringLiteral("QLineEdit{color: %2; font: 8pt \"%4\"; background-color: %1;"
                       " border: 1px solid %5; border-radius: 4px;}"
                       "QLineEdit:hover, QLineEdit:focus{border: 1px solid %3;}")
            .arg(css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor), c.TextFont,
                 css(c.DeviceBorderColor));
    ui->lineEdit_LightSleep->setStyleSheet(editSheet);
    ui->lineEdit_KeyboardSleep->setStyleSheet(editSheet);

    // "text-align: center" keeps icon and text together in the middle also right to left.
    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: %3;"
                       " text-align: center;}"
                       "QPushButton:hover{background-color: %4; border: 2px solid %6;}"
                       "QPushButton:pressed{color: %6; background-color: %5; border: 2px solid %6;}")
            .arg(css(c.DeviceBorderColor), css(c.DeviceRightBgColor), css(c.TextDefaultColor),
                 css(c.DeviceRightBgColor), css(c.DeviceRightBgColor), css(c.TextCheckedColor));
    for (QPushButton *button : {ui->pushButton_SubmitSleepTime, ui->pushButton_Restore,
                                ui->pushButton_keyboardProperties}) {
        button->setStyleSheet(buttonSheet);
        button->setFont(font11);
    }
}

void DPerformancePage::saveWinLockFlags(QAbstractButton *clicked)
{
    if (isProfileAwaited()) {
        clicked->setChecked(!clicked->isChecked());
        emit sigSomeMessageTip_PerformancePage(profileNotReadyText());
        return;
    }
    const bool win = ui->checkBox_disableWindowsKey->isChecked();
    const bool shiftTab = ui->checkBox_disableSHIFT_TAB->isChecked();
    const bool altTab = ui->checkBox_disableALT_TAB->isChecked();
    const bool altF4 = ui->checkBox_disableALT_F4->isChecked();
    const QByteArray index = settingsIndexText();
    CZeblinXML_AddProFileFunctionInfo(settingsPath(), index.constData(), flagText(altTab), flagText(altF4),
                                      flagText(shiftTab), flagText(win));
    sendWinLock(win ? 1 : 0, shiftTab ? 1 : 0, altTab ? 1 : 0, altF4 ? 1 : 0);
}

void DPerformancePage::sendWinLock(int win, int shiftTab, int altTab, int altF4)
{
    send(SettingsReports::winLock(win, shiftTab, altTab, altF4), SettingsReports::WinLockFailedLine);
    emit sigLockWinKeyAbout(win, shiftTab, altTab, altF4);
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    saveWinLockFlags(ui->checkBox_disableALT_TAB);
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveWinLockFlags(ui->checkBox_disableALT_F4);
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveWinLockFlags(ui->checkBox_disableSHIFT_TAB);
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveWinLockFlags(ui->checkBox_disableWindowsKey);
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    if (!KeyboardPropertiesLauncher().launch())
        emit sigSomeMessageTip_PerformancePage(tr("No keyboard settings program was found"));
}

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    // The fields may hold, while the user types, an empty text or a number beyond the
    // range; such a value is refused here, so that both times always fit the keyboard's
    // 16-bit fields. A keyboard time that is too short goes on to sendSleepTimes.
    QString lightText = ui->lineEdit_LightSleep->text();
    QString keyboardText = ui->lineEdit_KeyboardSleep->text();
    int pos = 0;
    if (m_pLightValidator->validate(lightText, pos) != QValidator::Acceptable) {
        emit sigSomeMessageTip_PerformancePage(
            tr("Light sleep time must be between %1 and %2 seconds").arg(LightSleepMin).arg(LightSleepMax));
        return;
    }
    pos = 0;
    if (m_pKeyboardValidator->validate(keyboardText, pos) != QValidator::Acceptable) {
        emit sigSomeMessageTip_PerformancePage(
            tr("Keyboard sleep time must be between %1 and %2 minutes").arg(KeyboardSleepMin).arg(KeyboardSleepMax));
        return;
    }
    const int light = lightText.toInt();
    const int keyboard = keyboardText.toInt() * 60;
    const int prohibit = ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0;
    emit sigLightAndKeyboardSleepTime(light, keyboard, prohibit);
    sendSleepTimes(light, keyboard, prohibit);
}

void DPerformancePage::sendSleepTimes(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    // Without a keyboard the tab is not shown (the device page says that none is there).
    if (!hasKeyboard())
        return;
    if (lightSleepTime > keyboardSleepTime) {
        emit sigSomeMessageTip_PerformancePage(
            QObject::tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < ShortestKeyboardSleepSeconds) {
        emit sigSomeMessageTip_PerformancePage(QObject::tr("Keyboard enters sleep time is too short"));
        return;
    }
    if (isProfileAwaited()) {
        emit sigSomeMessageTip_PerformancePage(profileNotReadyText());
        return;
    }
    CurrentKeyboard *keyboard = currentKeyboard();
    const QByteArray path = keyboard->settingsPath();
    const QByteArray index = keyboard->settingsIndexText();
    // Taken only when the keyboard they were sent to says so while it is still the current
    // one: the wait ends when it goes away or another one becomes current.
    const DDeviceKeyboardLink *sentTo = keyboard->link();
    bool taken = false;
    bool left = false;
    const QMetaObject::Connection waits[] = {
        connect(keyboard, &CurrentKeyboard::sleepTimesTaken, this, [&taken] { taken = true; }),
        connect(keyboard, &CurrentKeyboard::wentAway, this, [&left] { left = true; }),
        connect(keyboard, &CurrentKeyboard::changed, this, [&] { left = left || keyboard->link() != sentTo; }),
    };
    if (keyboard->sendSleepTimes(lightSleepTime, keyboardSleepTime, prohibitSleepStatus))
        BoundedWait::until(SleepAckWaitMs, [&] { return taken || left; });
    for (const QMetaObject::Connection &wait : waits)
        disconnect(wait);
    if (!taken || left) {
        emit sigSomeMessageTip_PerformancePage(QObject::tr("Sleep time set failed"));
        return;
    }
    keyboard->setProhibitSleepStatus(prohibitSleepStatus);
    CZeblinXML_SetProFileIntoSleepTimeInfo(path.constData(), index.constData(), lightSleepTime, keyboardSleepTime / 60);
    emit sigSomeMessageTip_PerformancePage(QObject::tr("Sleep time has been set"));
}

void DPerformancePage::resetKeyboard()
{
    const bool toKeyboard = currentKeyboard() && currentKeyboard()->link();
    const CurrentKeyboard::WriteTicket ticket =
        toKeyboard ? sendReported(SettingsReports::reset(), SettingsReports::ResetFailedLine) : CurrentKeyboard::WriteTicket();
    if (ticket)
        m_resetsAwaited.insert(ticket);
    else
        emit sigSomeMessageTip_PerformancePage(toKeyboard ? QObject::tr("Operate failed") : QObject::tr("Operate successful"));
}

void DPerformancePage::keyboardReportWritten(CurrentKeyboard::WriteTicket ticket, bool written)
{
    if (m_resetsAwaited.remove(ticket))
        emit sigSomeMessageTip_PerformancePage(written ? QObject::tr("Operate successful") : QObject::tr("Operate failed"));
}
