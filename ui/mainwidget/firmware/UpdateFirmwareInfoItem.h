#pragma once
// One row of the update dialog: a device's names and its current and new firmware versions,
// the Update button, the progress and the end of its update. Update sends the keyboard the
// report that restarts it into its bootloader and tells the dialog; the row never decides
// success or failure.

#include "device/MainHidInterFace.h"
#include "device/hidStructInfoAll.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class UpdateFirmwareInfoItem;
}

class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    void setInfo(hidStructInfoAll info, MainHidInterFace *hid, QString serialNumber);
    void setUpdateEnabled(bool enabled);
    void showProgress(int percent);
    // "Complete", and the version written to the device as its current one (or the one
    // it reported since it came back).
    void showUpgradeSuc();
    void showUpgradeFailed();
    // A device arrived: when it is of this row's model and connection and this row's update
    // runs or has completed, it is the updated device back, and the version it reports is
    // shown as the current one once the update completed.
    void deviceReturned(const hidStructInfoAll &record);
    bool isComplete() const;

    // Null once the device's link has gone.
    MainHidInterFace *getHidInterface() const { return m_pHidInterface.data(); }
    QString getHidPath() const { return m_strHidPath; }
    QString getSerialNumber() const { return m_strSerialNumber; }
    QString getHidModel() const { return m_strModel; }
    int getUsbOrDongle() const { return m_nUsbOrDongle; }
    QString newFirmwareVersion() const { return m_strNewVersion; }
    bool isUpdateStarted() const { return m_bUpdateStarted; }
    // Product name, a blank and device name, as the row's tip gives it whole.
    QString deviceName() const { return m_strName; }

signals:
    void sigStartUpgradeing();

private slots:
    void on_pushButton_Update_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitName();
    void setNameLines(int lines);
    void showCurrentVersion(const QString &version);

    Ui::UpdateFirmwareInfoItem *ui;
    // The device link owns the interface; the guard tells when it is gone.
    QPointer<MainHidInterFace> m_pHidInterface;
    QString m_strHidPath;
    QString m_strSerialNumber;
    QString m_strModel;
    int m_nUsbOrDongle = 0;
    QString m_strNewVersion;
    // The version the updated device reported when it came back during or after the update.
    QString m_strReportedVersion;
    QString m_strName;
    int m_nameLines = 1;
    bool m_bUpdateStarted = false;
};
