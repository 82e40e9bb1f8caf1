#include "DFirwareInfoItem.h"
#include "ui_DFirwareInfoItem.h"

#include "app/DDataManager.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    // Text and rule in the theme's colours, so the rows read in light themes too.
    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    const QString label = QStringLiteral("color:rgb(%1); font-weight:normal; font-size:12pt; font-family:\"%2\";")
                              .arg(theme.TextDefaultColor, QString::fromUtf8("微软雅黑"));
    ui->label_HidInfo->setStyleSheet(label);
    ui->label_DataTimeInfo->setStyleSheet(label);
    // Long identities wrap inside the dialog's width.
    ui->label_HidInfo->setWordWrap(true);
    ui->label_DataTimeInfo->setWordWrap(true);
    ui->frame->setStyleSheet(
        QStringLiteral("#frame{border:none; border-bottom:1px solid rgb(%1);}").arg(theme.SettingsBorderColor));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

QString DFirwareInfoItem::shownIdentity(const QString &hidInfo)
{
    const int hyphen = hidInfo.indexOf(QLatin1Char('-'));
    return hyphen < 0 ? hidInfo : hidInfo.mid(hyphen + 1);
}

void DFirwareInfoItem::setInfo(QString hidInfo, QString dateTime)
{
    ui->label_HidInfo->setText(shownIdentity(hidInfo));
    ui->label_DataTimeInfo->setText(dateTime);
}

QString DFirwareInfoItem::infoText() const
{
    return ui->label_HidInfo->text();
}

QString DFirwareInfoItem::dateTimeText() const
{
    return ui->label_DataTimeInfo->text();
}
