#include "DDevicePage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pFrameLeft = new QFrame(this);
    m_pFrameLeft->setObjectName(QStringLiteral("frame_left"));
    m_pFrameLeft->setFixedWidth(231);
    auto *left = new QVBoxLayout(m_pFrameLeft);
    auto *title = new QLabel(tr("Device List"), m_pFrameLeft);
    title->setObjectName(QStringLiteral("label"));
    left->addWidget(title);
    left->addStretch();
    layout->addWidget(m_pFrameLeft);

    m_pLabelTip = new QLabel(tr("Device not connected"), this);
    m_pLabelTip->setObjectName(QStringLiteral("label_Tip"));
    m_pLabelTip->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabelTip, 1);

    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice,
            this, &DDevicePage::onMacroListHaveChangedSendToDevice);
}

DDevicePage::~DDevicePage() = default;

void DDevicePage::hidDeviceConnectChanging(int changeCode, QString path)
{
    Q_UNUSED(path)
    if (changeCode == HidChangeRemoval)
        emit sigIntoOrRemoveHidOver();
}

void DDevicePage::setHidListVisible(bool visible)
{
    m_pFrameLeft->setVisible(visible);
}

void DDevicePage::retranslatePage()
{
    if (auto *title = m_pFrameLeft->findChild<QLabel *>(QStringLiteral("label")))
        title->setText(tr("Device List"));
    m_pLabelTip->setText(tr("Device not connected"));
}

void DDevicePage::applyTheme() {}

void DDevicePage::stopPcLightingIfRunning() {}

void DDevicePage::startPcLighting() {}

void DDevicePage::stopPcLighting() {}

QMap<QString, DDeviceKeyboardLink *> DDevicePage::getHidLinkMap() const
{
    return {};
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroIndex) Q_UNUSED(strMacroName)
}
