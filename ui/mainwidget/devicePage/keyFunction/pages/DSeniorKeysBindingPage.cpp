#include "ui/mainwidget/devicePage/keyFunction/pages/DSeniorKeysBindingPage.h"

#include "ui_DSeniorKeysBindingPage.h"

#include "app/DDataManager.h"
#include "app/ThemeColourRecord.h"
#include "app/ThemeSheets.h"
#include "app/widgets/AccessibleControls.h"
#include "app/keyfunction/KeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/SeniorKeyEntries.h"

#include <QSignalBlocker>

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::SeniorKeys, parent)
    , ui(new Ui::DSeniorKeysBindingPage)
{
    ui->setupUi(this);
    retranslatePage();
    connect(ui->comboBox_SeniorKeys, QOverload<int>::of(&QComboBox::activated), this,
            &DSeniorKeysBindingPage::onComboxActivated);
}

DSeniorKeysBindingPage::~DSeniorKeysBindingPage()
{
    delete ui;
}

void DSeniorKeysBindingPage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    char path[KeyFunctionStore::PathBufferSize] = {};
    DDataManager::getInstance()->getSeniorKeyXmlPath(path);

    const QSignalBlocker blocker(ui->comboBox_SeniorKeys);
    ui->comboBox_SeniorKeys->clear();
    for (const SeniorKeyEntry &entry : SeniorKeyEntries::read(path))
        ui->comboBox_SeniorKeys->addItem(entry.name, QString::number(entry.id));

    // The bound advanced key is found by its id: two advanced keys may share a name.
    int current = 0;
    KeyOperateInfo info;
    if (readRecord(&info)) {
        const int found = ui->comboBox_SeniorKeys->findData(QString::number(KeyRecord::dataNumber(info)));
        if (found >= 0)
            current = found;
    }
    ui->comboBox_SeniorKeys->setCurrentIndex(ui->comboBox_SeniorKeys->count() ? current : -1);
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    if (index < 0)
        return;
    const int id = ui->comboBox_SeniorKeys->itemData(index).toString().toInt();
    saveKeyFunction(KeyFunctionType::SeniorKey, 1, 1, QByteArray::number(id));
}

void DSeniorKeysBindingPage::retranslatePage()
{
    ui->label_2->setText(QObject::tr("Senior Keys"));
    // Named as its label says, also while it holds no record to show.
    AccessibleControls::nameComboBox(ui->comboBox_SeniorKeys, ui->label_2->text());
}

void DSeniorKeysBindingPage::applyTheme()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    // The frame only groups the title and the list, as on the other key pages: no frame lines
    // in the style's own colours.
    ui->frame_44->setStyleSheet(QStringLiteral("QFrame#frame_44{border: none;}"));
    ui->label_2->setStyleSheet(
        QStringLiteral("color: %1; font: 12pt \"%2\";").arg(css(c.TextDefaultColor), c.TextFont));
    ui->comboBox_SeniorKeys->setStyleSheet(ThemeSheets::themedPictures(c,
        QStringLiteral("QComboBox{background-color: %1; border: 1px solid %2; color: %3; font: 10pt \"%5\"; "
                       "padding-left: 5px; border-radius: 4px;}"
                       "QComboBox:hover{border: 1px solid %4;}"
                       "QComboBox QAbstractItemView{outline: 0px; background-color: %1; color: %3; "
                       "selection-background-color: %6; selection-color: %7;}"
                       "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
                       "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; border: none;}"
                       "QComboBox::down-arrow{width: 14px; height: 14px; image: url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}")
            .arg(css(c.DeviceRightBgColor), css(c.DeviceBorderColor), css(c.TextDefaultColor), css(c.TextCheckedColor),
                 c.TextFont, css(c.DeviceListAreaDefaultBgColor), css(c.TextCheckedLabelColor))));
}
