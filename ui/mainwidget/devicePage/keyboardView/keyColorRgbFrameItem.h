#pragma once
// The empty colour layer of the keyboard picture, below the picture.

#include <QWidget>

namespace Ui {
class keyColorRgbFrameItem;
}

class keyColorRgbFrameItem : public QWidget
{
    Q_OBJECT

public:
    explicit keyColorRgbFrameItem(QWidget *parent = nullptr);
    ~keyColorRgbFrameItem() override;

private:
    Ui::keyColorRgbFrameItem *ui;
};
