#include "DProfileMenuToolWidget.h"
#include "ui_DProfileMenuToolWidget.h"

#include "DDataManager.h"
#include "app/widgets/MenuItemLabel.h"

#include <QEvent>

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DProfileMenuToolWidget)
{
    ui->setupUi(this);
    retranslate();
    for (MenuItemLabel *item : items()) {
        item->installEventFilter(this);
        connect(item, &MenuItemLabel::triggered, this, [this, item] { choose(item); });
    }
    setAccessibleName(QObject::tr("Profile menu"));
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
    MenuItemLabel::assignMnemonics(items());
}

QList<MenuItemLabel *> DProfileMenuToolWidget::items() const
{
    return {ui->label_CreateNew, ui->label_Delete, ui->label_Export, ui->label_Import, ui->label_ModifyNanme};
}

void DProfileMenuToolWidget::focusFirstItem()
{
    ui->label_CreateNew->setFocus(Qt::PopupFocusReason);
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
                          "QLabel:hover, QLabel:focus{background-color: %3;}"
                          "QLabel:pressed{background-color: %4;}")
        .arg(css(colours.MacroListItemTextColor), css(colours.MacroLeftBgColor), css(colours.MacroListItemHoverColor),
             css(colours.MacroListItemSelectedColor), colours.TextFont);
}

bool DProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button chooses, on its release.
    if (event->type() == QEvent::MouseButtonRelease)
        choose(watched);
    return QWidget::eventFilter(watched, event);
}

void DProfileMenuToolWidget::choose(QObject *item)
{
    if (!items().contains(qobject_cast<MenuItemLabel *>(item)))
        return;
    emit sigCloseMenuWidow();
    if (item == ui->label_CreateNew)
        emit sigProfileCreate();
    else if (item == ui->label_Export)
        emit sigProfileExport();
    else if (item == ui->label_Import)
        emit sigProfileImport();
    else if (item == ui->label_Delete)
        emit sigProfileDelete();
    else if (item == ui->label_ModifyNanme)
        emit sigProfileModifyName();
}
