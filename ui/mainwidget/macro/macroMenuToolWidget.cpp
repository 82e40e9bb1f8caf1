#include "macroMenuToolWidget.h"
#include "ui_macroMenuToolWidget.h"

#include "DProfileMenuToolWidget.h"
#include "app/widgets/MenuItemLabel.h"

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
    MenuItemLabel::assignMnemonics(items());
    for (MenuItemLabel *item : items()) {
        item->installEventFilter(this);
        connect(item, &MenuItemLabel::triggered, this, [this, item] { choose(item); });
    }
    setAccessibleName(QObject::tr("Macro menu"));

    setStyleSheet(DProfileMenuToolWidget::themeSheet());
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

QList<MenuItemLabel *> macroMenuToolWidget::items() const
{
    return {ui->label_Export, ui->label_Delete, ui->label_ModifyNanme};
}

void macroMenuToolWidget::focusFirstItem()
{
    ui->label_Export->setFocus(Qt::PopupFocusReason);
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button chooses, on its release.
    if (event->type() == QEvent::MouseButtonRelease)
        choose(watched);
    return QWidget::eventFilter(watched, event);
}

void macroMenuToolWidget::choose(QObject *item)
{
    if (!items().contains(qobject_cast<MenuItemLabel *>(item)))
        return;
    emit sigCloseMenuWidow();
    if (item == ui->label_Export)
        emit sigMacroExport();
    else if (item == ui->label_Delete)
        emit sigMacroDelete();
    else
        emit sigMacroModifyNanme();
}
