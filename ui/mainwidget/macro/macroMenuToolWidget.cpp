#include "macroMenuToolWidget.h"
#include "ui_macroMenuToolWidget.h"

#include "DProfileMenuToolWidget.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    // The entries are looked up in the general context.
    ui->label_Export->setText(QObject::tr("Export"));
    ui->label_Delete->setText(QObject::tr("Delete"));
    ui->label_ModifyNanme->setText(QObject::tr("Modify Name"));
    for (QLabel *label : {ui->label_Export, ui->label_Delete, ui->label_ModifyNanme})
        label->installEventFilter(this);

    setStyleSheet(DProfileMenuToolWidget::themeSheet());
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
