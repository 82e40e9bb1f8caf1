#include "DMacroPage.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1050, 690);
    auto *layout = new QVBoxLayout(this);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &DMacroPage::onCloseClicked);
}

DMacroPage::~DMacroPage() = default;

void DMacroPage::setXmlPath(const char *path)
{
    std::memset(m_szXmlPath, 0, sizeof m_szXmlPath);
    if (path)
        std::strncpy(m_szXmlPath, path, sizeof m_szXmlPath - 1);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(keyCode) Q_UNUSED(scCode) Q_UNUSED(flag) Q_UNUSED(hookFlag)
}

void DMacroPage::onCloseClicked()
{
    emit sigMacroPageClose();
    close();
}
