#include "DChangProfilePage.h"
#include "ui_DChangProfilePage.h"

#include "KeyPageStyle.h"
#include "app/DDataManager.h"
#include "app/ThemeSheets.h"
#include "app/widgets/AccessibleControls.h"

#include <QSignalBlocker>

#include <vector>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::SwitchProfile, parent)
    , ui(new Ui::DChangProfilePage)
{
    ui->setupUi(this);
    retranslatePage();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

void DChangProfilePage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();

    const QSignalBlocker block(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    std::vector<IndexNamePair> profiles;
    CZeblinXML_SelectProFileAllNodes(store().path(), &profiles);
    for (const IndexNamePair &p : profiles)
        ui->comboBox_Profile->addItem(QString::fromStdString(p.name), QString::fromStdString(p.index));
    ui->comboBox_Profile->setCurrentIndex(0);

    KeyOperateInfo info;
    if (!readRecord(&info) || KeyRecord::type(info) != KeyFunctionType::SwitchProfile)
        return;
    // By number: two profiles may carry the same name.
    const int target = KeyRecord::dataNumber(info);
    for (int i = 0; i < ui->comboBox_Profile->count(); ++i) {
        if (KeyRecord::toNumber(ui->comboBox_Profile->itemData(i).toString().toLatin1()) == target) {
            ui->comboBox_Profile->setCurrentIndex(i);
            break;
        }
    }
}

void DChangProfilePage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label_2->setText(QObject::tr("Assign Profile"));
    AccessibleControls::nameComboBox(ui->comboBox_Profile, ui->label_2->text());
}

void DChangProfilePage::applyTheme()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    ui->label_2->setStyleSheet(KeyPageStyle::labelSheet(c) + QStringLiteral(" font-size: 11pt; font-weight: bold;"));
    ui->comboBox_Profile->setStyleSheet(
        ThemeSheets::comboBoxes(c, c.DeviceRightBgColor, c.DeviceBorderColor, c.DeviceListAreaDefaultBgColor));
    ThemeSheets::styledRows(ui->comboBox_Profile);
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int target = KeyRecord::toNumber(ui->comboBox_Profile->itemData(index).toString().toLatin1());
    saveKeyFunction(KeyFunctionType::SwitchProfile, 1, 1, QByteArray::number(target));
}
