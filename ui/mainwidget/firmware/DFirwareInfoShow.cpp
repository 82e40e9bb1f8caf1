#include "DFirwareInfoShow.h"

#include <QTimer>

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent, (Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint)
{
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    QTimer::singleShot(200, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow() = default;

void DFirwareInfoShow::onLoadingFirmwareInfo() {}
