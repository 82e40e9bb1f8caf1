#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui_DCustomLightListItem.h"

#include "DDataManager.h"
#include "ThemeColourRecord.h"
#include "device/CurrentKeyboard.h"
#include "sdk/ZeblinSdkXml.h"

#include <QMouseEvent>

namespace {

constexpr int StoredNameBytes = 63;

const char UsingText[] = "Using";

// The name as the store keeps it: at most 63 bytes of UTF-8, cut before a character that
// would not fit whole.
QString storedName(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= StoredNameBytes)
        return name;
    int end = StoredNameBytes;
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

// A theme colour text ("r,g,b" or "r,g,b,a") as the inside of rgb(); empty stays empty.
QString rgbText(const QString &colour)
{
    const QStringList parts = colour.split(QLatin1Char(','));
    return parts.size() >= 3 ? QStringList(parts.mid(0, 3)).join(QLatin1Char(',')) : colour;
}

} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

void DCustomLightListItem::applyTheme()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    m_strTextColor = rgbText(c.TextDefaultColor);
    m_strSelectedTextColor = rgbText(c.TextCheckedLabelColor);
    m_strBorderColor = rgbText(c.DeviceBorderColor);
    m_strBackgroundColor = rgbText(c.DeviceRightBgColor);
    m_strSelectedColor = rgbText(c.MacroListItemSelectedColor);
    m_strHoverColor = rgbText(c.MacroListItemHoverColor);
    m_strFontFamily = c.TextFont;
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("QLineEdit{color: rgb(%1); background-color: rgb(%2); border: 1px solid rgb(%3);}"
                       "QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(%4);}")
            .arg(m_strTextColor, m_strBackgroundColor, m_strBorderColor, rgbText(c.TextCheckedColor)));
    setSelectedStyle(m_bSelected);
}

void DCustomLightListItem::setCustomLightInfo(QString index, QString name, QString usingStatus, int usingFlagIndex)
{
    m_strIndex = index;
    m_strName = name;
    m_strUsingStatus = usingStatus;
    m_nUsingFlagIndex = usingFlagIndex;
    ui->checkBox->setChecked(usingStatus == QLatin1String(UsingText));
    ui->label_CustomItemName->setText(name);
    nameUseBox();
}

void DCustomLightListItem::nameUseBox()
{
    ui->checkBox->setAccessibleName(QObject::tr("Use %1").arg(m_strName));
}

void DCustomLightListItem::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameUseBox();
}

void DCustomLightListItem::setSelectedStyle(bool selected)
{
    m_bSelected = selected;
    const QString label = QStringLiteral("QLabel#label_CustomItemName{color: rgb(%1); font: 9pt \"%2\";}");
    if (selected) {
        ui->frame_5->setStyleSheet(
            QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50); background-color: rgb(%1); }")
                .arg(m_strSelectedColor));
        ui->label_CustomItemName->setStyleSheet(label.arg(m_strSelectedTextColor, m_strFontFamily));
    } else {
        ui->frame_5->setStyleSheet(
            QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 0px solid rgb(50,50,50); background-color: rgb(%1); }"
                           " QFrame#frame_5:hover{ background-color: rgb(%2); }")
                .arg(m_strBackgroundColor, m_strHoverColor));
        ui->label_CustomItemName->setStyleSheet(label.arg(m_strTextColor, m_strFontFamily));
    }
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    const QSignalBlocker block(ui->checkBox);
    ui->checkBox->setChecked(checked);
}

bool DCustomLightListItem::isUsingChecked() const
{
    return ui->checkBox->isChecked();
}

bool DCustomLightListItem::isEditingName() const
{
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigCustomLightItemMouseClicked(m_strIndex, m_strName);
    QWidget::mousePressEvent(event);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    ui->lineEdit_CustomItemName->setText(m_strName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    event->accept();
}

void DCustomLightListItem::on_checkBox_clicked()
{
    if (!ui->checkBox->isChecked()) {
        // A preset leaves its use slot only when another takes it.
        setUsingChecked(true);
        return;
    }
    emit sigCustomLightUsingStatus(true);
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString text = ui->lineEdit_CustomItemName->text();
    if (text.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    const QByteArray node = m_strIndex.toLatin1();
    const QByteArray name = text.toUtf8();
    // A name the store did not take leaves the field open.
    if (!m_keyboard || !m_keyboard->hasSettingsProfile()
        || !(CZeblinXML_ModifyProFileCustomLightNodeName(m_keyboard->settingsPathData(),
                                                         m_keyboard->settingsIndexText().constData(), node.constData(),
                                                         name.constData())
             & 0xFF))
        return;
    m_strName = storedName(text);
    ui->label_CustomItemName->setText(m_strName);
    nameUseBox();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
