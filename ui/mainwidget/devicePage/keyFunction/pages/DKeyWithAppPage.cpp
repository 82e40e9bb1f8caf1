#include "DKeyWithAppPage.h"
#include "ui_DKeyWithAppPage.h"

#include "DFileChooser.h"
#include "KeyPageStyle.h"
#include "app/DDataManager.h"

#include <QDir>
#include <QStandardPaths>

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::LaunchApplication, parent)
    , ui(new Ui::DKeyWithAppPage)
{
    ui->setupUi(this);
    retranslatePage();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete ui;
}

void DKeyWithAppPage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    ui->textEdit_appPath->clear();
    KeyOperateInfo info;
    if (readRecord(&info) && KeyRecord::type(info) == KeyFunctionType::LaunchApplication)
        ui->textEdit_appPath->setPlainText(KeyRecord::dataText(info));
}

void DKeyWithAppPage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label_10->setText(QObject::tr("Select App"));
    ui->textEdit_appPath->setPlaceholderText(QObject::tr("Please select the path where your app is located"));
    ui->textEdit_appPath->setAccessibleName(QObject::tr("Application path"));
    ui->pushButton_selectAppPath->setText(QObject::tr("Select application"));
}

void DKeyWithAppPage::applyTheme()
{
    using namespace KeyPageStyle;
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QFrame{border: none;}"));
    ui->label_10->setStyleSheet(labelSheet(c));
    ui->pushButton_selectAppPath->setStyleSheet(buttonSheet(c));
    ui->textEdit_appPath->setStyleSheet(editSheet(c, QStringLiteral("QTextEdit")) + scrollSheet(c));
    ui->label_10->setFont(themeFont(12));
    ui->pushButton_selectAppPath->setFont(themeFont(12));
}

QString DKeyWithAppPage::startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

QString DKeyWithAppPage::shownPath() const
{
    return ui->textEdit_appPath->toPlainText();
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    // Programs here carry no extension, so every file is offered.
    const QString path = DFileChooser::chooseOpenFile(this, tr("Select App"), startFolder(), QStringLiteral("App(*)"));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return;
    m_strAppPath = path;
    m_appFileInfo = info;
    ui->textEdit_appPath->clear();
    ui->textEdit_appPath->append(path);
    saveChosenApp();
}

void DKeyWithAppPage::saveChosenApp()
{
    m_appFileInfo.refresh();
    if (!m_appFileInfo.isFile())
        return;
    saveKeyFunction(KeyFunctionType::LaunchApplication, 1, 1, m_strAppPath.toUtf8());
}
