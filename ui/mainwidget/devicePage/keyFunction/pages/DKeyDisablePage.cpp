#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyDisablePage.h"

#include "ui_DKeyDisablePage.h"

#include "KeyPageStyle.h"

#include "app/DDataManager.h"
#include "app/ThemeColourRecord.h"
#include "app/keyfunction/KeyFunctionType.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::Disable, parent)
    , ui(new Ui::DKeyDisablePage)
{
    ui->setupUi(this);
    retranslatePage();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    ui->label_KeyChar->setText(keyName());
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    saveKeyFunction(KeyFunctionType::Disable, 1, 1, QByteArrayLiteral("-1"));
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DKeyDisablePage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label_3->setText(QObject::tr("Disable"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    ui->label_KeyChar->setText(keyName());
    KeyPageStyle::fitButtonWidths({ui->pushButton_OK, ui->pushButton_Cancel});
}

void DKeyDisablePage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord c = data->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    QFont font = data->getThemeFont(1);
    font.setPointSize(12);

    // The form's frames only group the rows: no frame lines (the key name draws its own border).
    // The form's layout has already polished the children with the form's sheet; a new sheet
    // reaches them only once the page itself is polished.
    ensurePolished();
    setStyleSheet(QStringLiteral("QFrame{border: none;}"));
    ui->label_3->setStyleSheet(QStringLiteral("color: %1;").arg(css(c.TextDefaultColor)));
    ui->label_KeyChar->setStyleSheet(QStringLiteral("color: %1; border: 3px solid %2; border-radius: 8px;")
                                         .arg(css(c.TextCheckedLabelColor), css(c.DeviceBorderColor)));
    const QString buttons =
        QStringLiteral("QPushButton{border-radius: 8px; border: 3px solid %1; background-color: %2; color: %3;}"
                       "QPushButton:hover{background-color: %2; border: 3px solid %4; border-radius: 8px;}"
                       "QPushButton:pressed{color: %4; background-color: %2; border: 3px solid %4; border-radius: 8px;}")
            .arg(css(c.DeviceBorderColor), css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor));
    ui->frame->setStyleSheet(buttons);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->label_KeyChar),
                       static_cast<QWidget *>(ui->pushButton_OK), static_cast<QWidget *>(ui->pushButton_Cancel)})
        w->setFont(font);
    KeyPageStyle::fitButtonWidths({ui->pushButton_OK, ui->pushButton_Cancel});
}
