#pragma once
// The transparent rubber-band overlay of the keyboard picture. Dragging with the left
// button draws a rectangle and reports it on release; moving without a button reports the
// position for the hover hit test; a left press over a hovered key reports a press instead
// of starting a rectangle; a right press reports an empty rectangle. Nothing is painted or
// reported while dragging is not enabled.

#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget
{
    Q_OBJECT

public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setRectColor(int r, int g, int b);
    void setDragEnabled(bool on) { m_bDragEnabled = on; }
    bool isDragEnabled() const { return m_bDragEnabled; }
    void setOverOneKey(bool on) { m_bOverOneKey = on; }
    bool isDragging() const { return m_bDragging; }
    QColor getRectColor() const { return QColor(m_nRed, m_nGreen, m_nBlue); }
    // What a left click at pos (in this widget) does, the pointer moved there first: Space
    // or Return on a key of the picture under the overlay.
    void clickAt(const QPoint &pos);

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragShowAreaMouseMovePoint(int moveX, int moveY);
    void sigDragAreaMousePressOrRelease(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pressAt(const QPoint &pos, Qt::MouseButton button);
    void moveTo(const QPoint &pos);
    void releaseAt(const QPoint &pos, Qt::MouseButton button);
    QPoint clamped(const QPoint &p) const;

    bool m_bDragging = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QPoint m_releasePoint;
    int m_nRed = 255;
    int m_nGreen = 143;
    int m_nBlue = 31;
    bool m_bOverOneKey = false;
    bool m_bDragEnabled = false;
};
