#include "DKeyCalibrationExplainDia.h"
#include "ui_DKeyCalibrationExplainDia.h"

#include <QLabel>

DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int type, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyCalibrationExplainDia)
{
    ui->setupUi(this);
    switch (type) {
    case 0:
        ui->stackedWidget->setCurrentWidget(ui->page_1);
        ui->label_1->setText(QObject::tr("1.Into key calibration mode first;"));
        ui->label_2->setText(QObject::tr("2.Select one key;"));
        ui->label_3->setText(QObject::tr("3.Clicked \"Start calibration\";"));
        ui->label_4->setText(QObject::tr("4.Press the selected key;"));
        ui->label_5->setText(QObject::tr("5.Return key calibration results;"));
        break;
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->page_2);
        ui->label_6->setText(
            QObject::tr("When enabled, the quick trigger will only terminate when you completely release the button.")
            + QLatin1Char('\n')
            + QObject::tr("When disabled, the key is released until the axis triggers the travel and terminates the "
                          "quick trigger."));
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->page_3);
        ui->label_7->setText(QObject::tr("Set the required press key duration for triggering."));
        break;
    case 3:
        ui->stackedWidget->setCurrentWidget(ui->page_4);
        ui->label_8->setText(
            QObject::tr("When all keys calibration is enabled, please press all keys to complete the calibration."));
        break;
    default:
        ui->stackedWidget->setCurrentIndex(0);
        break;
    }
}

DKeyCalibrationExplainDia::~DKeyCalibrationExplainDia()
{
    delete ui;
}

int DKeyCalibrationExplainDia::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

QList<QLabel *> DKeyCalibrationExplainDia::shownLabels() const
{
    return ui->stackedWidget->currentWidget()->findChildren<QLabel *>();
}
