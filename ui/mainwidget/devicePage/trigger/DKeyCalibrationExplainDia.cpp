#include "DKeyCalibrationExplainDia.h"
#include "ui_DKeyCalibrationExplainDia.h"

#include <QLabel>

DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int type, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyCalibrationExplainDia)
{
    ui->setupUi(this);
    const QStringList lines = texts(type);
    QList<QLabel *> labels;
    switch (type) {
    case 0:
        ui->stackedWidget->setCurrentWidget(ui->page_1);
        labels = {ui->label_1, ui->label_2, ui->label_3, ui->label_4, ui->label_5};
        break;
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->page_2);
        labels = {ui->label_6};
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->page_3);
        labels = {ui->label_7};
        break;
    case 3:
        ui->stackedWidget->setCurrentWidget(ui->page_4);
        labels = {ui->label_8};
        break;
    default:
        ui->stackedWidget->setCurrentIndex(0);
        break;
    }
    for (int i = 0; i < labels.size() && i < lines.size(); ++i)
        labels.at(i)->setText(lines.at(i));
}

QStringList DKeyCalibrationExplainDia::texts(int type)
{
    switch (type) {
    case 0:
        return {QObject::tr("1.Into key calibration mode first;"), QObject::tr("2.Select one key;"),
                QObject::tr("3.Clicked \"Start calibration\";"), QObject::tr("4.Press the selected key;"),
                QObject::tr("5.Return key calibration results;")};
    case 1:
        return {QObject::tr("When enabled, the quick trigger will only terminate when you completely release the button.")
                + QLatin1Char('\n')
                + QObject::tr("When disabled, the key is released until the axis triggers the travel and terminates the "
                              "quick trigger.")};
    case 2:
        return {QObject::tr("Set the required press key duration for triggering.")};
    case 3:
        return {QObject::tr("When all keys calibration is enabled, please press all keys to complete the calibration.")};
    default:
        return {};
    }
}

QString DKeyCalibrationExplainDia::text(int type)
{
    return texts(type).join(QLatin1Char('\n'));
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
