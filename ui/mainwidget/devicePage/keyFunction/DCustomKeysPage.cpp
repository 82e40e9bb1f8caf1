#include "DCustomKeysPage.h"

#include "DDataManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

#include <cstring>

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DCustomKeysPage"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addStretch();

    m_pLoadingLabel = new QLabel(this);
    m_pLoadingLabel->setObjectName(QStringLiteral("label_Loading"));
    m_pLoadingLabel->setFixedSize(30, 30);
    m_pLoadingLabel->setScaledContents(true);
    m_pLoadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    m_pLoadingLabel->setMovie(m_pLoadingMovie);
    m_pLoadingLabel->hide();
    layout->addWidget(m_pLoadingLabel);

    m_pDownloadButton = new QPushButton(this);
    m_pDownloadButton->setObjectName(QStringLiteral("pushButton_Download"));
    m_pDownloadButton->setMinimumSize(140, 35);
    layout->addWidget(m_pDownloadButton, 0, Qt::AlignBottom);

    connect(DDataManager::getInstance(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    connect(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);
    QMetaObject::connectSlotsByName(this);
    retranslatePage();
}

DCustomKeysPage::~DCustomKeysPage() = default;

void DCustomKeysPage::setXmlPath(const char *path)
{
    std::memset(m_profileXmlPath, 0, sizeof(m_profileXmlPath));
    if (path)
        std::strncpy(m_profileXmlPath, path, sizeof(m_profileXmlPath) - 1);
}

QString DCustomKeysPage::xmlPath() const
{
    return QString::fromLocal8Bit(m_profileXmlPath);
}

void DCustomKeysPage::resetForDevice(int layer)
{
    m_nLayer = layer;
    DDataManager::getInstance()->clearClickedKey();
}

void DCustomKeysPage::showDefaultPage() {}

void DCustomKeysPage::updatePressLevelSelector(int layerIndex)
{
    m_nPressLevelSelector = layerIndex;
}

void DCustomKeysPage::setInteractLightsHook(bool on, int unused)
{
    Q_UNUSED(unused)
    m_bInteractLightsHook = on;
}

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    if (m_bDownloading)
        return;
    m_bDownloading = true;
    m_pLoadingMovie->start();
    m_pLoadingLabel->show();
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::setDownloadFinished()
{
    m_bDownloading = false;
    m_pLoadingMovie->stop();
    m_pLoadingLabel->hide();
}

void DCustomKeysPage::retranslatePage()
{
    m_pDownloadButton->setText(tr("Download"));
}

void DCustomKeysPage::applyTheme()
{
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    m_pDownloadButton->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: %3;}"
                       "QPushButton:hover{border: 2px solid %4;}"
                       "QPushButton:pressed{color: %4; border: 2px solid %4;}")
            .arg(css(colours.DeviceBorderColor), css(colours.DeviceRightBgColor), css(colours.TextDefaultColor),
                 css(colours.TextCheckedColor)));
    m_pDownloadButton->setFont(DDataManager::getInstance()->getThemeFont(1));
}

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    Q_UNUSED(keyCode) Q_UNUSED(strChar)
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    Q_UNUSED(isStartHook)
    DDataManager::getInstance()->setMacroHookResult(false);
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged() {}
