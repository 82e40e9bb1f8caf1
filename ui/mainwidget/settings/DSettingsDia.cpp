#include "DSettingsDia.h"

#include <QPushButton>
#include <QVBoxLayout>

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(700, 500);
    auto *layout = new QVBoxLayout(this);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &DSettingsDia::on_pushButton_Close_clicked);
}

DSettingsDia::~DSettingsDia() = default;

void DSettingsDia::showNoUpgradeableDevicesNotice()
{
    ++m_nNoUpgradeNotices;
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::reject()
{
    on_pushButton_Close_clicked();
}
