#include "ui/mainwidget/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui_DSeniorKeysRecordExplainDia.h"

#include "app/DDataManager.h"

#include <QCoreApplication>

DSeniorKeysRecordExplainDia::DSeniorKeysRecordExplainDia(int type, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSeniorKeysRecordExplainDia)
{
    ui->setupUi(this);
    // The form's light grey text in the theme's text colour and font, so that it reads on
    // every theme's pop-up background.
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QLabel{font: 10pt \"%1\"; color: %2;}")
                      .arg(colours.TextFont, ThemeColourRecord::styleColour(colours.TextDefaultColor)));
    switch (type) {
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->page_Explain01);
        ui->label_KeyRecordExplain->setText(text(type));
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->page_Explain02);
        ui->label_DksMtTglExplain->setText(text(type));
        break;
    case 3:
        ui->stackedWidget->setCurrentWidget(ui->page_Explain03);
        break;
    default:
        ui->stackedWidget->setCurrentIndex(0);
        break;
    }
}

QString DSeniorKeysRecordExplainDia::text(int type)
{
    switch (type) {
    case 1:
        return QCoreApplication::translate("QObject", "When \"Single Key\" is selected, simply click a certain key to complete key configuration;")
               + QStringLiteral("\n")
               + QCoreApplication::translate("QObject", "When \"Key Combination\" is selected, at least one combination key and one other key need "
                          "to be selected to complete the input of the combination key, such as L_Shift+A or "
                          "L_Shift+L_Ctrl+A;");
    case 2:
        return QStringLiteral("DKS:\n")
               + QCoreApplication::translate("QObject", "The key can achieve four functions: 1 to 4 functions can be bound according to four "
                          "different pressing degrees.")
               + QStringLiteral("\nMT:\n")
               + QCoreApplication::translate("QObject", "The key have two functions: holding down the key is one type, and clicking the key is one "
                          "type.")
               + QStringLiteral("\nTGL:\n") + QCoreApplication::translate("QObject", "Click this key to switch continuous triggering on or off.");
    default:
        return QString();
    }
}

DSeniorKeysRecordExplainDia::~DSeniorKeysRecordExplainDia()
{
    delete ui;
}
