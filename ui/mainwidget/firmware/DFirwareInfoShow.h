#pragma once
// The hidden "Firmware Info" dialog (a double-click on the settings dialog's logo): one row
// per distinct firmware identity of the attached devices, in identity order, loaded once
// 200 ms after construction. It only reads.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class DFirwareInfoItem;
class QVBoxLayout;

namespace Ui {
class DFirwareInfoShow;
}

class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    void fillInfoRows(QMap<QString, QString> listing);
    void clearInfoRows();

    // The rows shown, top to bottom, and their identity lines.
    QList<DFirwareInfoItem *> rowItems() const;
    QStringList rows() const;

private slots:
    void onLoadingFirmwareInfo();

private:
    Ui::DFirwareInfoShow *ui;
    QVBoxLayout *m_pRowsLayout = nullptr;
};
