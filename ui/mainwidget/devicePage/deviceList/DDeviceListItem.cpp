#include "DDeviceListItem.h"
#include "ui_DDeviceListItem.h"

#include "DDataManager.h"
#include "DeviceListAccessible.h"
#include "app/widgets/AccessibleControls.h"

#include <QAccessible>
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
    DeviceListAccessible::install();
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

namespace {

QString connectionText(const hidStructInfoAll &info)
{
    if (info.isConnected != 1)
        return QStringLiteral("(OffLine)");
    return info.is24G ? QStringLiteral("(2.4G)") : QStringLiteral("(USB)");
}

} // namespace

QString DDeviceListItem::deviceNameText(const hidStructInfoAll &info)
{
    return hidRecordLocalText(info.likeName) + connectionText(info);
}

QSize DDeviceListItem::pictureTargetSize(const QString &)
{
    // Every model's picture shows the whole keyboard from above: all fit the entry alike.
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
    fitDeviceNameFont();
    showPicture();
    setOnlineState(m_hidStuInfo.isConnected);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

QString DDeviceListItem::accessibleText() const
{
    const QString product = hidRecordLocalText(m_hidStuInfo.productName);
    const QString device = hidRecordLocalText(m_hidStuInfo.likeName);
    QStringList parts;
    if (!product.isEmpty() && product != device)
        parts << product;
    parts << device << connectionText(m_hidStuInfo);
    return parts.join(QLatin1Char(' '));
}

void DDeviceListItem::choose()
{
    emit sigHidItemMouseClicked(m_hidStuInfo);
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
    const bool changed = selected != m_bSelected;
    m_bSelected = selected;
    if (changed) {
        // Screen readers hear the selection move; while the list has the focus, the focus
        // moves with it.
        AccessibleControls::selectionChanged(this);
        const QWidget *list = DeviceListAccessible::listOf(this);
        if (selected && list && list->hasFocus() && isVisible()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    // A selected entry has its frame in the theme colour; an unselected one only on hover.
    const QString sheet = QStringLiteral("QFrame#frame_DeviceImageBg{ border: 1px solid %1; } "
                                         "QFrame#frame_DeviceImageBg:hover{ border: 1px solid %2; }")
                              .arg(ThemeColourRecord::styleColour(m_strThemeColor, selected ? 255 : 0),
                                   ThemeColourRecord::styleColour(m_strThemeColor));
    ui->frame_DeviceImageBg->setStyleSheet(sheet);
}

void DDeviceListItem::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord colours = data->getThemeColors();
    m_strThemeColor = colours.TextCheckedColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: %1;}")
                                 .arg(ThemeColourRecord::styleColour(colours.DeviceListAreaDefaultBgColor)));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{ color: %1;}")
            .arg(ThemeColourRecord::styleColour(colours.TextCheckedLabelColor)));
    QFont bold = data->getThemeFont(0);
    bold.setPointSize(11);
    ui->label_ProductName->setFont(bold);
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{ color: %1;}")
            .arg(ThemeColourRecord::styleColour(colours.TextDefaultColor)));
    fitDeviceNameFont();
    setSelected(m_bSelected);
}

void DDeviceListItem::fitDeviceNameFont()
{
    // The normal theme font at 12 points, smaller (down to 8) when the name would not fit.
    QLabel *label = ui->label_DeviceName;
    QFont font = DDataManager::getInstance()->getThemeFont(1);
    for (int points = 12; points >= 8; --points) {
        font.setPointSize(points);
        label->setFont(font);
        if (label->fontMetrics().horizontalAdvance(label->text()) <= EntryWidth - 8)
            break;
    }
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    choose();
    QWidget::mousePressEvent(event);
}

void DDeviceListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pMaskWidget->setGeometry(0, 0, width(), height());
}
