#include "keyboardImageFrameItem.h"
#include "ui_keyboardImageFrameItem.h"

#include "DDataManager.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
    ui->frame->installEventFilter(this);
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
        m_picture = QPixmap();
        m_pictureRatio = 0;
        ui->frame->update();
        return;
    }
    m_strPicturePath = DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_")
        + m_strModelName + suffix + QStringLiteral(".png");
    m_picture = QPixmap();
    m_pictureRatio = 0;
    ui->frame->update();
}

QString keyboardImageFrameItem::pictureFileFor(qreal devicePixelRatio) const
{
    if (m_strPicturePath.isEmpty())
        return QString();
    // Screens scaled above 1 take the picture drawn at twice the pixels, when it is there.
    if (devicePixelRatio > 1.0) {
        QString doubled = m_strPicturePath;
        doubled.insert(doubled.size() - 4, QStringLiteral("@2x"));
        if (QFileInfo::exists(doubled))
            return doubled;
    }
    return m_strPicturePath;
}

bool keyboardImageFrameItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame && event->type() == QEvent::Paint && !m_strPicturePath.isEmpty()) {
        // The picture stretched over the whole frame, drawn from a picture of at least the
        // screen's pixels, so that it stays sharp on scaled screens and no edge is lost.
        const qreal ratio = ui->frame->devicePixelRatioF();
        if (m_picture.isNull() || m_pictureRatio != ratio) {
            m_picture = QPixmap(pictureFileFor(ratio));
            m_pictureRatio = ratio;
        }
        if (!m_picture.isNull()) {
            QPainter painter(ui->frame);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QRectF(ui->frame->rect()), m_picture, QRectF(m_picture.rect()));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
