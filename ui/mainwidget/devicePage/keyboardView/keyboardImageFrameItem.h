#pragma once
// The picture layer of the keyboard view: the model's keyboard picture beside the
// executable ("images/hidImages/Keyboard_<model>.png", or its keyboard-mode variant
// "_0", "_1", "_2"), stretched over the layer minus its 10-pixel margin. On screens scaled
// above 1 the same picture drawn at twice the pixels ("<name>@2x.png") is drawn.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "sdk/ZeblinSdkHid.h"

namespace Ui {
class keyboardImageFrameItem;
}

class keyboardImageFrameItem : public QWidget
{
    Q_OBJECT

public:
    explicit keyboardImageFrameItem(QWidget *parent = nullptr);
    ~keyboardImageFrameItem() override;

    void setKeyboardModel(ConnectedHidInfo info);
    // Modes 0, 1, 2 show their variant; any other mode the plain picture.
    void setPictureMode(int mode);
    // The picture file shown now; empty for a model that is not in the model table.
    QString getPicturePath() const { return m_strPicturePath; }
    // The file drawn on a screen of that device pixel ratio.
    QString pictureFileFor(qreal devicePixelRatio) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture(const QString &suffix);

    Ui::keyboardImageFrameItem *ui;
    QString m_strModelName;
    QString m_strPicturePath;
    QPixmap m_picture; // loaded on the first paint at a device pixel ratio
    qreal m_pictureRatio = 0;
};
