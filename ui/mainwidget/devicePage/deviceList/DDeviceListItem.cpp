#include "DDeviceListItem.h"
#include "ui_DDeviceListItem.h"

#include "DDataManager.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {

constexpr int EntryWidth = 190;
constexpr int EntryHeight = 140;

} // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFixedSize(EntryWidth, EntryHeight);
    m_pMaskWidget = new QWidget(this);
    m_pMaskWidget->setGeometry(0, 0, width(), height());
    m_pMaskWidget->hide();
    applyTheme();
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

QString DDeviceListItem::deviceNameText(const hidStructInfoAll &info)
{
    QString suffix = QStringLiteral("(OffLine)");
    if (info.isConnected == 1)
        suffix = info.is24G ? QStringLiteral("(2.4G)") : QStringLiteral("(USB)");
    return hidRecordLocalText(info.likeName) + suffix;
}

QSize DDeviceListItem::pictureTargetSize(const QString &modelName)
{
    // The compact and the wireless model use pictures framed for a smaller entry.
    if (modelName == QLatin1String("ZM68HE"))
        return QSize(100, 89);
    if (modelName == QLatin1String("ZK75W"))
        return QSize(51, 91);
    return QSize(EntryWidth - 4, EntryHeight - 4);
}

void DDeviceListItem::setHidInfo(hidStructInfoAll info)
{
    m_hidStuInfo = info;
    if (hidRecordLocalText(m_hidStuInfo.productName).isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setText(hidRecordText(m_hidStuInfo.productName));
    }
    ui->label_DeviceName->setText(deviceNameText(m_hidStuInfo));
    showPicture();
    setOnlineState(m_hidStuInfo.isConnected);
}

void DDeviceListItem::showPicture()
{
    const QString model = hidRecordText(m_hidStuInfo.modelName);
    const QString file = DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_")
        + model + QStringLiteral(".png");
    const QPixmap picture(file);
    if (picture.isNull()) {
        ui->label_DeviceImage->clear();
        return;
    }
    ui->label_DeviceImage->setPixmap(
        picture.scaled(pictureTargetSize(model), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void DDeviceListItem::setOnlineState(int state)
{
    m_nOnlineState = state;
    m_hidStuInfo.isConnected = state;
    const bool autoShow = DDataManager::getInstance()->getHidListAutoShow();
    if (state != 0) {
        m_pMaskWidget->hide();
        if (autoShow)
            show();
        return;
    }
    m_pMaskWidget->setObjectName(QStringLiteral("widget"));
    m_pMaskWidget->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    m_pMaskWidget->show();
    m_pMaskWidget->raise();
    setSelected(false);
    if (autoShow)
        hide();
}

void DDeviceListItem::setSelected(bool selected)
{
    m_bSelected = selected;
    const QString sheet = selected
        ? QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid rgb(%1, 255); } "
                         "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }")
        : QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid rgb(%1, 0); } "
                         "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }");
    ui->frame_DeviceImageBg->setStyleSheet(sheet.arg(m_strThemeColor));
}

void DDeviceListItem::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord colours = data->getThemeColors();
    m_strThemeColor = colours.TextCheckedColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}")
                                 .arg(colours.DeviceListAreaDefaultBgColor));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{ color: rgb(%1);}").arg(colours.TextCheckedColor));
    QFont bold = data->getThemeFont(0);
    bold.setPointSize(11);
    ui->label_ProductName->setFont(bold);
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{ color: rgb(%1);}").arg(colours.TextDefaultColor));
    QFont normal = data->getThemeFont(1);
    normal.setPointSize(12);
    ui->label_DeviceName->setFont(normal);
    setSelected(m_bSelected);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigHidItemMouseClicked(m_hidStuInfo);
    QWidget::mousePressEvent(event);
}

void DDeviceListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pMaskWidget->setGeometry(0, 0, width(), height());
}
