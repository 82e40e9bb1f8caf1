#include "DSeniorKeysPage.h"

#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"

#include <QPushButton>
#include <QVBoxLayout>

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(930, 590);
    auto *layout = new QVBoxLayout(this);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &DSeniorKeysPage::onCloseClicked);
}

DSeniorKeysPage::~DSeniorKeysPage() = default;

void DSeniorKeysPage::onCloseClicked()
{
    emit sigSeniorKeysPageClose();
    close();
}
