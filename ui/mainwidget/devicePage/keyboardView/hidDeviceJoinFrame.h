#pragma once
// The keyboard picture of the device page: the model's picture with the key picker lying
// exactly over it, centred and zoomable (1.0 to 2.0). It keeps the grid of key entries on
// which the rubber-band selection and the hover hit test of the drag overlay work, and the
// set of keys chosen there.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "KeyboardLayout.h"
#include "hidStructInfoAll.h"

class CurrentKeyboard;
class keyboardButCustom;
class keyboardImageFrameItem;
class keyColorRgbFrameItem;
class keySelectFrame;

namespace Ui {
class hidDeviceJoinFrame;
}

class hidDeviceJoinFrame : public QWidget
{
    Q_OBJECT

public:
    explicit hidDeviceJoinFrame(QWidget *parent = nullptr);
    ~hidDeviceJoinFrame() override;

    void loadKeyboard(hidStructInfoAll info);
    // The keyboard the picture shows; the shape of its Enter key is read from there.
    void setCurrentKeyboard(const CurrentKeyboard *keyboard);
    void setScale(float factor);
    float getScale() const { return m_fScale; }
    void setKeyboardMode(int mode);
    void clearSelectionView();

    // Selection and hover of the drag overlay (overlay coordinates are frame coordinates).
    void selectKeysInRect(int x1, int y1, int x2, int y2);
    void hoverKeyAt(int x, int y, int pageIndex);
    void onDragPressOrRelease(bool isMousePress);
    void setSelectionMode(bool on);
    QList<keyboardButCustom *> getSelectedKeys() const { return m_selectedKeys; }
    keyboardButCustom *getHoveredKey() const { return m_pHoveredKey; }

    keySelectFrame *getKeySelectFrame() const { return m_pKeySelectFrame; }
    keyboardImageFrameItem *getImageFrame() const { return m_pImageFrame; }
    QString getModelName() const { return m_strModelName; }
    // The size of "frame_hidSpace" (picture plus the 10-pixel margin, scaled).
    QSize getSpaceSize() const;
    // Origin of the hit tests: the position of "frame_hidSpace" inside the frame.
    QPoint getSpaceOrigin() const;

signals:
    void sigDragAreaMoveOneKey(bool isSelectedOneKey);
    void sigTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);

public slots:
    void onKeyboardAlreadyLoad();

private:
    void fixSpaceSize(const QSize &size);

    Ui::hidDeviceJoinFrame *ui;
    QPointer<const CurrentKeyboard> m_keyboard;
    keySelectFrame *m_pKeySelectFrame = nullptr;
    keyColorRgbFrameItem *m_pColorFrame = nullptr;
    keyboardImageFrameItem *m_pImageFrame = nullptr;
    QWidget *m_pLayerContainer = nullptr;
    int m_nFrameWidth = 20;
    int m_nFrameHeight = 20;
    float m_fScale = 1.0f;
    bool m_bMousePressed = false;
    QList<keyboardButCustom *> m_selectedKeys;
    keyboardButCustom *m_pHoveredKey = nullptr;
    KeyLayoutEntry m_entryGrid[ZeblinLightRows][ZeblinLightColumns] = {};
    QList<KeyLayoutEntry> m_rowList;
    QString m_strModelName;
    QSize m_spaceSize = QSize(500, 180);
};
