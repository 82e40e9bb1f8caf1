#pragma once
// The update window: one row per device with a newer image, a moving warning at the bottom.
// A row's Update makes it the current row, locks the others and asks the main window to
// flash the device; progress, success and failure come back here (from any thread, as
// queued signals) and go to the current row.

#include "device/hidStructInfoAll.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QString>

#include <atomic>

class CbNotice;
class DDeviceKeyboardLink;
class QVBoxLayout;
class QWindow;
class UpdateFirmwareInfoItem;

namespace Ui {
class DUpdateFirmwareDia;
}

class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void addDeviceItems(QList<hidStructInfoAll> list, QMap<QString, DDeviceKeyboardLink *> links);
    void clearDeviceItems();
    // Callable from a flashing thread.
    void setProgress(int total, int done);
    void reportUpgradeSuccess();
    void reportUpgradeFailure();
    // A device arrived (on the GUI thread): the current row takes it when it is the device
    // it updates, back from its bootloader.
    void deviceArrived(const hidStructInfoAll &record);

    QList<UpdateFirmwareInfoItem *> items() const { return m_itemList; }
    UpdateFirmwareInfoItem *currentItem() const { return m_pCurrentItem; }
    CbNotice *notice() const { return m_pNotice; }
    // The percentage single precision gives for done of total (truncated toward zero).
    static int percentOf(int total, int done);

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

public slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

public:
    // Escape takes the close button's way, so the main window lets a new dialog open.
    void reject() override;
    // While a device is written the window stays: Close and Escape do nothing.
    void setCloseLocked(bool locked) { m_bCloseLocked = locked; }
    bool isCloseLocked() const { return m_bCloseLocked; }

protected:
    // The window takes the focus when it opens (also over the settings dialog after a
    // manual check), so Escape and the keyboard reach it at once; while it is shown, an
    // activation that lands on a window it blocks comes back to it.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void emitCloseOnce();
    void takeBackActivation(QWindow *now);

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_pItemLayout = nullptr;
    UpdateFirmwareInfoItem *m_pCurrentItem = nullptr;
    QList<UpdateFirmwareInfoItem *> m_itemList;
    CbNotice *m_pNotice = nullptr;
    std::atomic<int> m_nLastProgress{-1};
    bool m_bCloseSent = false;
    bool m_bCloseLocked = false;
    QMetaObject::Connection m_reclaimActivation;
};
