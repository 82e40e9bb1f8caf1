#include "DLoginWidget.h"

#include "ui_DLoginWidget.h"

#include <QIcon>

DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLoginWidget)
{
    ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(QStringLiteral(":/images/zeblinLogo.png")));
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget()
{
    delete ui;
}

void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}
