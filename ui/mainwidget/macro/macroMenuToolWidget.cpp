#include "macroMenuToolWidget.h"
#include "ui_macroMenuToolWidget.h"

#include "DDataManager.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    // Looked up in the general context, as the other menus' entries are.
    ui->label_Export->setText(QObject::tr("Export"));
    ui->label_Delete->setText(QObject::tr("Delete"));
    ui->label_ModifyNanme->setText(QObject::tr("Modify Name"));
    for (QLabel *label : {ui->label_Export, ui->label_Delete, ui->label_ModifyNanme})
        label->installEventFilter(this);

    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    setStyleSheet(QStringLiteral("QLabel{color: %1; font: 75 10pt \"%5\"; background-color: %2;}"
                                 "QLabel:hover{background-color: %3;}"
                                 "QLabel:pressed{background-color: %4;}")
                      .arg(css(colours.MacroListItemTextColor), css(colours.MacroLeftBgColor),
                           css(colours.MacroListItemHoverColor), css(colours.MacroListItemSelectedColor),
                           colours.TextFont));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == ui->label_Export || watched == ui->label_Delete || watched == ui->label_ModifyNanme)) {
        emit sigCloseMenuWidow();
        if (watched == ui->label_Export)
            emit sigMacroExport();
        else if (watched == ui->label_Delete)
            emit sigMacroDelete();
        else
            emit sigMacroModifyNanme();
    }
    return QWidget::eventFilter(watched, event);
}
