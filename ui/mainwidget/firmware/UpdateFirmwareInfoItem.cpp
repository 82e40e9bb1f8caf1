#include "UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "app/DDataManager.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "device/reports/FirmwareReports.h"

#include <QFontMetrics>

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));

    ui->label->setText(QObject::tr("Product name:"));
    ui->label_3->setText(QObject::tr("Update progress:"));
    ui->label_2->setText(QObject::tr("Current version:"));
    ui->label_5->setText(QObject::tr("New version:"));
    ui->pushButton_Update->setText(QObject::tr("Update"));
    ui->label_SuccessfulTip->setText(QObject::tr("Complete"));

    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    ui->frame_Bg110->setStyleSheet(
        QStringLiteral("#frame_Bg110{border:none; border-bottom:2px solid rgb(%1);}"
                       "QLabel{color:rgb(%2); font-weight:75; font-size:12pt; font-family:\"%3\";}")
            .arg(theme.UpgradeItemBorderColor, theme.TextCheckedColor, theme.TextFont));
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color:rgb(%1); border:none; border-radius:6px;}"
                       "QProgressBar::chunk{background-color:rgb(%2); border-radius:6px;}")
            .arg(theme.UpgradeProgressBarTopColor, theme.UpgradeProgressBarBottomColor));
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2);"
                       " color:rgb(%3); font-weight:75; font-size:10pt; font-family:\"%4\";}"
                       "QPushButton:hover{background-color:rgb(%2); border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5); background-color:rgb(%2); border:2px solid rgb(%5);}"
                       "QPushButton:disabled{color:rgba(%3,0.4); border:2px solid rgba(%1,0.4);}")
            .arg(theme.DeviceBorderColor, theme.UpgradeBgColor, theme.TextDefaultColor, theme.TextFont,
                 theme.TextCheckedColor));
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::setInfo(hidStructInfoAll info, MainHidInterFace *hid, QString serialNumber)
{
    m_pHidInterface = hid;
    m_strHidPath = hidRecordText(info.hidPath);
    m_strSerialNumber = serialNumber;
    m_strModel = hidRecordText(info.modelName);
    m_nUsbOrDongle = info.is24G;
    m_strNewVersion = hidRecordText(info.newFirmwareVersion);
    // Product name, a blank, device name; on two lines when one is wider than the label's
    // column, so nothing is cut.
    const QString product = hidRecordText(info.productName);
    const QString device = hidRecordText(info.likeName);
    const QString oneLine = product + QLatin1Char(' ') + device;
    const QFontMetrics metrics(ui->label_HidLikeName->font());
    ui->label_HidLikeName->setText(metrics.horizontalAdvance(oneLine) <= ui->label_HidLikeName->minimumWidth()
                                       ? oneLine
                                       : product + QLatin1Char('\n') + device);
    ui->label_OldVer->setText(hidRecordText(info.firmwareVersion));
    ui->label_NewVer->setText(m_strNewVersion);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::showProgress(int percent)
{
    ui->progressBar->setValue(percent);
    ui->progressBar->update();
    ui->label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeSuc()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_bUpdateStarted = false;
}

void UpdateFirmwareInfoItem::showUpgradeFailed()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    m_bUpdateStarted = false;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_bUpdateStarted)
        return;
    m_bUpdateStarted = true;
    const Report report = FirmwareReports::enterBootloader();
    DDeviceHidCmdSend::write(m_pHidInterface.data(), report.data(), "USB serial port [Into firmware] Failed ...");
    emit sigStartUpgradeing();
}
