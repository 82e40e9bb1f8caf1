#pragma once
// The settings and about box: language, autostart, close-to-tray, a firmware check by
// hand and the About page (a theme section is built but kept hidden). Choices are
// written at once into the user ini; the main window learns through the signals what it
// has to do in turn. The dialog deletes itself when it closes.

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class CbNotice;
class QButtonGroup;
class QCloseEvent;
class QSettings;

namespace Ui {
class DSettingsDia;
}

class DSettingsDia : public QDialog
{
    Q_OBJECT

public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    // Toast "No upgradeable devices found": the main window's firmware check started
    // from here found nothing.
    void showNoUpgradeableDevicesNotice();
    // How often that toast was asked for.
    int noUpgradeableNoticeCount() const { return m_nNoUpgradeNotices; }

    // Restyles the dialog from the current theme.
    void applyTheme();

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Close_clicked();
    void on_comboBox_Language_currentIndexChanged(QString arg1);
    void on_comboBox_Theme_currentIndexChanged(QString arg1);
    void on_pushButton_UpgradeCheck_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckAppUpdate_clicked();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void setFixedTexts();
    // Language number -> entry text of the language box.
    QMap<int, QString> languageNames() const;
    // The language number of an entry text; 1 when none matches.
    int languageIndexForText(const QString &text) const;
    // The translated theme names the theme box offers.
    QStringList themeNames() const;
    void fillThemeBox();
    void selectThemeEntry(int themeIndex);
    int themeIndexForText(const QString &text) const;
    void reloadTheme();
    void loadAboutPage();
    QString linkText() const;
    void openUserSettings();
    // Writes one value into the user ini and tells whether it reached the file.
    bool writeUserValue(const QString &group, const QString &key, const QVariant &value);
    // Creates or removes the desktop autostart entry; true when the file is as asked.
    bool applyAutostartEntry(bool on);
    void showNotice(const QString &text);

    Ui::DSettingsDia *ui = nullptr;
    CbNotice *m_pNotice = nullptr;
    QString m_strKorean;
    QString m_strRussian;
    QString m_strSpanish;
    QString m_strPortuguese;
    QString m_strGerman;
    QString m_strItalian;
    QString m_strPolish;
    QString m_strFrench;
    QString m_strArabic;
    QString m_strUkrainian;
    QString m_strCzech;
    QString m_strCompanyLink;
    QString m_strCompanyName;
    QString m_strUserConfigFile;
    QSettings *m_pUserSettings = nullptr;
    int m_nThemeIndex = 0;
    QButtonGroup *m_pPageGroup = nullptr;
    int m_nNoUpgradeNotices = 0;
};
