#include "DProfileMenuToolWidget.h"
#include "ui_DProfileMenuToolWidget.h"

#include "DDataManager.h"

#include <QEvent>

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DProfileMenuToolWidget)
{
    ui->setupUi(this);
    retranslate();
    for (QLabel *label : {ui->label_CreateNew, ui->label_Delete, ui->label_Export, ui->label_Import,
                          ui->label_ModifyNanme})
        label->installEventFilter(this);
    applyTheme();
}

DProfileMenuToolWidget::~DProfileMenuToolWidget()
{
    delete ui;
}

void DProfileMenuToolWidget::retranslate()
{
    ui->retranslateUi(this);
    ui->label_CreateNew->setText(tr("Create"));
    ui->label_Delete->setText(tr("Delete"));
    ui->label_Export->setText(tr("Export"));
    ui->label_Import->setText(tr("Import"));
    ui->label_ModifyNanme->setText(tr("Modify Name"));
}

void DProfileMenuToolWidget::applyTheme()
{
    setStyleSheet(themeSheet());
}

QString DProfileMenuToolWidget::themeSheet()
{
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    // "bold", not the weight 75 of the toolkit's font: in a style sheet a number is a CSS weight
    // (75 draws a hairline face whose thin strokes never reach the text colour).
    return QStringLiteral("QLabel{color: %1; font: bold 10pt \"%5\"; background-color: %2;}"
                          "QLabel:hover{background-color: %3;}"
                          "QLabel:pressed{background-color: %4;}")
        .arg(css(colours.MacroListItemTextColor), css(colours.MacroLeftBgColor), css(colours.MacroListItemHoverColor),
             css(colours.MacroListItemSelectedColor), colours.TextFont);
}

bool DProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool isItem = watched == ui->label_CreateNew || watched == ui->label_Delete
                            || watched == ui->label_Export || watched == ui->label_Import
                            || watched == ui->label_ModifyNanme;
        if (isItem) {
            emit sigCloseMenuWidow();
            if (watched == ui->label_CreateNew)
                emit sigProfileCreate();
            else if (watched == ui->label_Export)
                emit sigProfileExport();
            else if (watched == ui->label_Import)
                emit sigProfileImport();
            else if (watched == ui->label_Delete)
                emit sigProfileDelete();
            else if (watched == ui->label_ModifyNanme)
                emit sigProfileModifyName();
        }
    }
    return QWidget::eventFilter(watched, event);
}
