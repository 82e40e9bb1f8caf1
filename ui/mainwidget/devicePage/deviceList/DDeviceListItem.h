#pragma once
// One entry of the device list: the keyboard's picture, its product name and its device
// name with the connection suffix ("(USB)", "(2.4G)" or "(OffLine)"). An offline entry
// is covered by a dark overlay and hidden while the list shows only connected devices.
// Every mouse press raises sigHidItemMouseClicked with a copy of the entry's record. To a
// screen reader it is an item of the device list (deviceList/DeviceListAccessible).

#include "hidStructInfoAll.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setHidInfo(hidStructInfoAll info);
    hidStructInfoAll getHidInfo() const { return m_hidStuInfo; }
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    void setOnlineState(int state);
    int getOnlineState() const { return m_nOnlineState; }
    void applyTheme();
    // What a screen reader reads for the entry: its keyboard and connection.
    QString accessibleText() const;
    // Chooses the entry as a click does.
    void choose();

    // The text the device-name label shows for a record: its device name and suffix.
    static QString deviceNameText(const hidStructInfoAll &info);
    // The size a model's picture is scaled to fit into.
    static QSize pictureTargetSize(const QString &modelName);

signals:
    void sigHidItemMouseClicked(hidStructInfoAll hidStuInfo);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPicture();
    void fitDeviceNameFont();

    Ui::DDeviceListItem *ui;
    QWidget *m_pMaskWidget = nullptr;
    int m_nOnlineState = 0;
    hidStructInfoAll m_hidStuInfo {};
    QString m_strThemeColor;
    bool m_bSelected = false;
};
