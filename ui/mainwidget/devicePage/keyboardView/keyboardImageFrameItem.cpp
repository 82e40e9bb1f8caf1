#include "keyboardImageFrameItem.h"
#include "ui_keyboardImageFrameItem.h"

#include "DDataManager.h"
#include "sdk/ZeblinModelCatalog.h"

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
}

keyboardImageFrameItem::~keyboardImageFrameItem()
{
    delete ui;
}

void keyboardImageFrameItem::setKeyboardModel(ConnectedHidInfo info)
{
    m_strModelName = QString::fromUtf8(info.modelName, int(qstrnlen(info.modelName, sizeof(info.modelName))));
    showPicture(QString());
}

void keyboardImageFrameItem::setPictureMode(int mode)
{
    showPicture(mode >= 0 && mode <= 2 ? QStringLiteral("_%1").arg(mode) : QString());
}

void keyboardImageFrameItem::showPicture(const QString &suffix)
{
    // Only names of the model table become part of a file path.
    if (!ModelCatalog::instance().contains(m_strModelName)) {
        m_strPicturePath.clear();
        ui->frame->setStyleSheet(QString());
        return;
    }
    m_strPicturePath = DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_")
        + m_strModelName + suffix + QStringLiteral(".png");
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(m_strPicturePath));
}
