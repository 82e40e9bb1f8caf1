#pragma once
// The hidden "Firmware Info" dialog (stand-in): 350 x 370, one row per HID device with
// its firmware texts, filled 200 ms after construction. The dialog itself replaces this
// file.

#include <QDialog>

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

public slots:
    void onLoadingFirmwareInfo();
};
