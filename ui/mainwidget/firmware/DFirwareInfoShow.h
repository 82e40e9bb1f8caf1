#pragma once
// The hidden "Firmware Info" dialog: 350 x 370, one row per attached HID device with the
// firmware texts the SDK reports for it, filled 200 ms after construction. Opened with
// exec() from the settings dialog's title logo.

#include <QDialog>
#include <QStringList>

class QListWidget;

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    // The rows shown, one per device.
    QStringList rows() const;

public slots:
    void onLoadingFirmwareInfo();

private:
    QListWidget *m_pList = nullptr;
};
