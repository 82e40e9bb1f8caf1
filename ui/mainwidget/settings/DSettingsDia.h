#pragma once
// The settings dialog (stand-in): a frameless, translucent dialog of 700 x 500 that
// deletes itself when closed, with the five signals the main window connects. The dialog
// itself replaces this file.

#include <QDialog>

class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    // Toast "No upgradeable devices found" (the manual firmware check found nothing).
    void showNoUpgradeableDevicesNotice();
    int noUpgradeableNoticeCount() const { return m_nNoUpgradeNotices; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

public slots:
    void on_pushButton_Close_clicked();
    void reject() override;

private:
    int m_nNoUpgradeNotices = 0;
};
