#include "DSettingsDia.h"

#include "app/widgets/AccessibleControls.h"
#include "app/widgets/ThemedDialogs.h"
#include "app/ThemeSheets.h"
#include "platform/TranslucentWindows.h"
#include "ui_DSettingsDia.h"

#include "CbNotice.h"
#include "DAppllication.h"
#include "ProgramLocation.h"
#include "DDataManager.h"
#include "XdgAutostartEntry.h"
#include "ZeblinSettings.h"
#include "firmware/DFirwareInfoShow.h"
#include "platform/ZeblinLog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

namespace {

// Address opened by the About link when the default settings name none.
const char kDefaultCompanyLink[] = "https://www.example.com/";

} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent), ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    setFixedSize(700, 500);

    setFixedTexts();

    // Built but not offered: application update, feedback and support, and the whole
    // theme section.
    ui->frame_15->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    m_pPageGroup = new QButtonGroup(this);
    m_pPageGroup->setExclusive(true);
    m_pPageGroup->addButton(ui->pushButton_General, 0);
    m_pPageGroup->addButton(ui->pushButton_About, 1);
    connect(m_pPageGroup, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_pNotice = new CbNotice(this);
    m_pNotice->setFontPixelSize(16);

    DDataManager *data = DDataManager::getInstance();
    m_strUserConfigFile = data->getUserConfigPath() + QLatin1Char('/') + ZeblinSettings::userConfigFileName();
    openUserSettings();
    QSettings reader(m_strUserConfigFile, QSettings::IniFormat);
    ZeblinSettings::prepareIni(reader);

    ui->checkBox_AutoStart->setChecked(ZeblinSettings::readBool(reader, QStringLiteral("AutoStart/isAutoStart"), false));
    ui->checkBox_Close->setChecked(ZeblinSettings::readBool(reader, QStringLiteral("CloseToTray/isCloseToTray"), false));

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    m_strKorean = QString::fromUtf8("한국어");
    m_strRussian = QString::fromUtf8("Русский");
    m_strSpanish = QString::fromUtf8("Español");
    m_strPortuguese = QString::fromUtf8("Português");
    m_strGerman = QString::fromUtf8("Deutsch");
    m_strItalian = QString::fromUtf8("Italiano");
    m_strPolish = QString::fromUtf8("Polski");
    m_strFrench = QString::fromUtf8("Français");
    m_strArabic = QString::fromUtf8("\u00a0عربي ،");
    m_strUkrainian = QString::fromUtf8("Україна");
    m_strCzech = QString::fromUtf8("Čeština");
    const QMap<int, QString> names = languageNames();
    // The box's own order, by language number.
    for (int language : {1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14, 15})
        ui->comboBox_Language->addItem(names.value(language));
    fillThemeBox();

    const int language = ZeblinSettings::readInt(reader, QStringLiteral("Language/selectLanguageIndex"), -1);
    const int entry = ui->comboBox_Language->findText(names.value(language, names.value(1)));
    ui->comboBox_Language->setCurrentIndex(entry < 0 ? 0 : entry);

    m_nThemeIndex = ZeblinSettings::readInt(reader, QStringLiteral("Theme/selectThemeIndex"), 0);
    selectThemeEntry(m_nThemeIndex);

    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);
    ui->checkBox_UsingBgImage->setChecked(data->isBgImageUsing());

    loadAboutPage();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    ui->frame_LogoSet->installEventFilter(this);
    applyTheme();
}

DSettingsDia::~DSettingsDia()
{
    delete m_pUserSettings;
    delete ui;
}

QMap<int, QString> DSettingsDia::languageNames() const
{
    return {{1, QString::fromUtf8("简体中文")}, {2, QString::fromUtf8("繁體中文")},
            {3, QStringLiteral("English")},     {4, QString::fromUtf8("日本語")},
            {5, m_strKorean},                    {6, m_strRussian},
            {7, m_strArabic},                    {8, m_strSpanish},
            {9, m_strPortuguese},                {10, m_strGerman},
            {11, m_strItalian},                  {12, m_strPolish},
            {13, m_strFrench},                   {14, m_strUkrainian},
            {15, m_strCzech}};
}

int DSettingsDia::languageIndexForText(const QString &text) const
{
    const QMap<int, QString> names = languageNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (text.contains(it.value()))
            return it.key();
    }
    return 1;
}

void DSettingsDia::setFixedTexts()
{
    ui->label_Title->setText(tr("Settings"));
    // What taskbars and window lists show: the title the window shows.
    setWindowTitle(ui->label_Title->text());
    ui->pushButton_General->setText(tr("General"));
    ui->pushButton_About->setText(tr("About"));
    ui->label->setText(tr("Language"));
    ui->label_2->setText(tr("Theme"));
    ui->checkBox_UsingBgImage->setText(tr("Background image"));
    ui->label_3->setText(tr("Auto start"));
    ui->checkBox_AutoStart->setText(tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(tr("Close startup to tray"));
    ui->label_4->setText(tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(tr("Firmware upgrade check"));
    ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));
    AccessibleControls::nameComboBox(ui->comboBox_Language, ui->label->text());
    AccessibleControls::nameComboBox(ui->comboBox_Theme, ui->label_2->text());
}

QStringList DSettingsDia::themeNames() const
{
    return {tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
}

void DSettingsDia::fillThemeBox()
{
    QStringList offered = themeNames();
    if (!DDataManager::getInstance()->isUserConfig())
        offered.removeLast();
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItems(offered);
}

void DSettingsDia::selectThemeEntry(int themeIndex)
{
    const QStringList all = themeNames();
    const QString text = (themeIndex >= 0 && themeIndex < all.size()) ? all.at(themeIndex) : all.at(0);
    const int entry = ui->comboBox_Theme->findText(text);
    if (entry >= 0)
        ui->comboBox_Theme->setCurrentIndex(entry);
}

int DSettingsDia::themeIndexForText(const QString &text) const
{
    const QStringList all = themeNames();
    for (int i = 0; i < all.size(); ++i) {
        if (text.contains(all.at(i)))
            return i;
    }
    return 0;
}

void DSettingsDia::openUserSettings()
{
    delete m_pUserSettings;
    m_pUserSettings = new QSettings(m_strUserConfigFile, QSettings::IniFormat);
    ZeblinSettings::prepareIni(*m_pUserSettings);
}

bool DSettingsDia::writeUserValue(const QString &group, const QString &key, const QVariant &value)
{
    // QSettings keeps its first error for good: after a failure, start afresh so that
    // this write is judged on its own.
    if (m_pUserSettings->status() != QSettings::NoError)
        openUserSettings();
    m_pUserSettings->beginGroup(group);
    m_pUserSettings->setValue(key, value);
    m_pUserSettings->endGroup();
    m_pUserSettings->sync();
    if (m_pUserSettings->status() == QSettings::NoError)
        return true;
    qCWarning(zeblinLog).noquote() << "------------------------- *** [DSettingsDia] cannot write" << m_strUserConfigFile
                         << "*** -------------------------";
    return false;
}

bool DSettingsDia::applyAutostartEntry(bool on)
{
    if (on)
        return XdgAutostartEntry::write() && XdgAutostartEntry::exists();
    return XdgAutostartEntry::remove() && !XdgAutostartEntry::exists();
}

void DSettingsDia::loadAboutPage()
{
    QSettings defaults(ZeblinSettings::defaultConfigResource(), QSettings::IniFormat);
    ZeblinSettings::prepareIni(defaults);
    // The version --version prints.
    ui->label_AppVersion->setText(ProgramLocation::version());
    m_strCompanyName =
        ZeblinSettings::readString(defaults, QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName"));
    ui->label_AppName->setText(m_strCompanyName);
    // A comma would split the value into a list, so the file writes "*" for it.
    QString copyright = ZeblinSettings::readString(defaults, QStringLiteral("Copyright/CopyrightStr"), QString());
    ui->label_Copyright->setText(copyright.replace(QLatin1Char('*'), QLatin1Char(',')));
    m_strCompanyLink = ZeblinSettings::readString(defaults, QStringLiteral("CompanyLink/ComLink"),
                                                  QString::fromLatin1(kDefaultCompanyLink));
    ui->label_Link->setVisible(
        ZeblinSettings::readBool(defaults, QStringLiteral("CompanyLinkFrame/showStatus"), false));
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}

QString DSettingsDia::linkText() const
{
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    return tr("<span style=\"font-family:'%1'; font-size:12pt; color:#ff6666;\"></span>"
              "<a href=\"Company|%2|\"><span style=\"font-size:12pt; text-decoration: underline; "
              "color:rgb(%3);\">%2</span></a>")
        .arg(colours.TextFont, m_strCompanyName.toHtmlEscaped(), colours.TextCheckedLabelColor);
}

void DSettingsDia::showNotice(const QString &text)
{
    // Over a free part of the dialog, never over its buttons.
    m_pNotice->showNotice(text, CbNotice::freeCentre(this, m_pNotice->sizeFor(text), rect().center()));
}

void DSettingsDia::showNoUpgradeableDevicesNotice()
{
    ++m_nNoUpgradeNotices;
    showNotice(tr("No upgradeable devices found"));
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutPage();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_strCompanyLink, QUrl::TolerantMode));
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::reject()
{
    on_pushButton_Close_clicked();
}

void DSettingsDia::closeEvent(QCloseEvent *event)
{
    qCDebug(zeblinLog).noquote() << "------------------------- *** [DSettingsDia] closeEvent *** -------------------------";
    // Accepted here: QDialog's own handling would reject() and so announce the close a
    // second time.
    event->accept();
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool on = ui->checkBox_AutoStart->isChecked();
    const bool iniWritten = writeUserValue(QStringLiteral("AutoStart"), QStringLiteral("isAutoStart"), on);
    const bool entryWritten = applyAutostartEntry(on);
    showNotice(iniWritten && entryWritten ? tr("Set config success") : tr("Set config failed"));
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    const bool written =
        writeUserValue(QStringLiteral("CloseToTray"), QStringLiteral("isCloseToTray"), ui->checkBox_Close->isChecked());
    showNotice(written ? tr("Set config success") : tr("Set config failed"));
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString arg1)
{
    const int language = languageIndexForText(arg1);
    writeUserValue(QStringLiteral("Language"), QStringLiteral("selectLanguageIndex"), language);
    DAppllication *app = DAppllication::instance();
    if (!app || !app->setLanguage(language))
        return;

    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemeBox();
    selectThemeEntry(m_nThemeIndex);
    setFixedTexts();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString arg1)
{
    m_nThemeIndex = themeIndexForText(arg1);
    writeUserValue(QStringLiteral("Theme"), QStringLiteral("selectThemeIndex"), m_nThemeIndex);
    reloadTheme();
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    writeUserValue(QStringLiteral("ThemeBgImage"), QStringLiteral("BgImageIsUsing"), on);
    DDataManager::getInstance()->setBgImageUsing(on);
    reloadTheme();
}

void DSettingsDia::reloadTheme()
{
    DDataManager::getInstance()->loadTheme(m_nThemeIndex);
    applyTheme();
    emit sigChangAppTheme(m_nThemeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}

bool DSettingsDia::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A child of this dialog until the dialog itself is deleted.
        DFirwareInfoShow *info = new DFirwareInfoShow(this);
        info->exec();
        return true;
    }
    return QDialog::eventFilter(obj, event);
}

void DSettingsDia::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord c = data->getThemeColors();
    const QFont boldFont = data->getThemeFont(0);
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    ThemeSheets::themePictures(ui->pushButton_Close, c);

    m_pNotice->applyTheme(c);

    // "font: <size>pt '<family>';" for the rules below.
    auto font = [&c](int points) { return QStringLiteral("font: %1pt '%2';").arg(points).arg(c.TextFont); };

    ui->frame_16->setStyleSheet(QStringLiteral("QFrame#frame_16{border: 1px solid %1; background-color: %2; "
                                               "border-radius: 12px;}")
                                    .arg(css(c.TextCheckedColor), css(c.SettingsBgColor)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2; "
                       "border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "QLabel#label_Title{color: %3;}")
            .arg(css(c.SettingsTitleColorStart), css(c.SettingsBorderColor), css(c.TextCheckedLabelColor)));
    ui->frame_LogoSet->setStyleSheet(
        QStringLiteral("QFrame{border-image: url(%1);}").arg(QStringLiteral(":/images/zeblinLogo.png")));
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{background-color: %1; "
                                               "border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;}")
                                    .arg(css(c.SettingsBgColor)));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: none; border-right: 3px solid %1;}").arg(css(c.SettingsBorderColor)));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{border: none; background-color: %1; color: %2; %3}"
                       "QPushButton:hover{background-color: %4;}"
                       "QPushButton:pressed{color: %5; background-color: %6;}"
                       "QPushButton:!checked{color: %2; %3}"
                       "QPushButton:checked{color: %5; background-color: %6;}")
            .arg(css(c.SettingsControlDefaultColor), css(c.TextDefaultColor), font(11), css(c.SettingsControlHoverBgColor),
                 css(c.TextCheckedLabelColor), css(c.SettingsControlSelectedBgColor)));
    ui->page_Settings->setStyleSheet(
        QStringLiteral("QLabel{color: %1; %2}").arg(css(c.TextCheckedLabelColor), font(10))
        + ThemeSheets::comboBoxes(c, c.SettingsControlDefaultColor, c.SettingsBorderColor,
                                  c.SettingsControlSelectedBgColor));
    // The item rules of the sheet (height, hover) need styled delegates in the popups.
    for (QComboBox *box : {ui->comboBox_Language, ui->comboBox_Theme})
        ThemeSheets::styledRows(box);
    const QString checkBoxRules = ThemeSheets::checkBoxes(c);
    ui->frame_7->setStyleSheet(checkBoxRules);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxRules);
    const QString aboutLabel = QStringLiteral("QLabel{color: %1; %2}");
    ui->label_AppName->setStyleSheet(aboutLabel.arg(css(c.TextCheckedLabelColor), font(16)));
    ui->label_APP->setStyleSheet(aboutLabel.arg(css(c.TextCheckedLabelColor), font(12)));
    ui->label_Copyright->setStyleSheet(aboutLabel.arg(css(c.TextCheckedLabelColor), font(10)));
    ui->label_AppVersion->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(css(c.TextCheckedLabelColor)));
    QFont versionFont = boldFont;
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);

    // The hover and pressed backgrounds get a zero alpha: they are see-through.
    const QString actionButton =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; "
                       "color: %3; %4}"
                       "QPushButton:hover{background-color: %5; border: 2px solid %6;}"
                       "QPushButton:pressed{color: %6; background-color: %5; border: 2px solid %6;}")
            .arg(css(c.SettingsControlBorderColor), css(c.SettingsControlDefaultColor), css(c.TextDefaultColor), font(10),
                 ThemeColourRecord::styleColour(c.SettingsControlHoverBgColor, 0), css(c.TextCheckedColor));
    for (QPushButton *button : {ui->pushButton_CheckAppUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
                                ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02})
        button->setStyleSheet(actionButton);

    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
    QFont titleFont = boldFont;
    titleFont.setPointSize(12);
    ui->label_Title->setFont(titleFont);
}
