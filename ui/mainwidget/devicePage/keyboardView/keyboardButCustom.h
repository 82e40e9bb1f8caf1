#pragma once
// One key of the keyboard picture. It lies exactly over the key drawn in the picture and
// draws no text: only the outline and fill of its state (hovered, selected, current key,
// assigned function, not remappable, light colour).

#include <QColor>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QToolButton>

class keyboardButCustom : public QToolButton
{
    Q_OBJECT

public:
    explicit keyboardButCustom(QWidget *parent = nullptr);
    ~keyboardButCustom() override;

    void setHovered(bool on);
    bool isHovered() const { return m_bHovered; }
    // Picked where keys are picked by selection; told to a screen reader in that view.
    void setSelected(bool on);
    bool isSelected() const { return m_bSelected; }

    // Stores the size and fixes the widget to it.
    void setKeySize(int w, int h);
    int getKeyWidth() const { return m_nWidth; }
    int getKeyHeight() const { return m_nHeight; }
    // A layout's empty place: a key without a size, never shown to the user nor to a screen
    // reader, and no stop for Tab or an arrow.
    bool isPlaceholder() const { return m_nWidth <= 0 || m_nHeight <= 0; }
    // The key of the same picture next to this one on screen in the direction of an arrow key
    // (Qt::Key_Up, Key_Down, Key_Left, Key_Right), or null at the picture's edge.
    keyboardButCustom *neighbour(int arrowKey) const;
    void setKeyPosition(int x, int y);
    QPoint getKeyPosition() const { return m_keyPosition; }

    void setAssignedMarkVisible(bool on);
    bool isAssignedMarkVisible() const { return m_bAssignedMarkVisible; }
    void setCurrentKey(bool on, bool repaint);
    bool isCurrentKey() const { return m_bCurrentKey; }

    void setGridIndex(int indexX, int indexY);
    int getIndexX() const { return m_nIndexX; }
    int getIndexY() const { return m_nIndexY; }
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    int getKeyDec() const { return m_nKeyDec; }
    QString getKeyCharacter() const { return m_strKeyCharacter; }

    void setRemappable(bool on);
    bool isRemappable() const { return m_bRemappable; }

    // The one fill of the marks that lie on a key at once (each a fill at alpha 50): the
    // mean of their colours, as strong as one mark's, so the legend under it still reads.
    static QColor stackedFill(const QVector<QColor> &fills);

    void setSpecialEnter(bool on);
    bool isSpecialEnter() const { return m_bSpecialEnter; }
    void setShapeKind(int kind);
    int getShapeKind() const { return m_nEnterShape; }
    // Corner of the L-shaped Enter: the upper part spans the full width and is notchY high,
    // the lower part starts notchX from the left edge.
    void setEnterNotch(int notchX, int notchY);
    int getEnterNotchX() const { return m_nNotchX; }
    int getEnterNotchY() const { return m_nNotchY; }

    void setHighlightEnabled(bool on);
    bool isHighlightEnabled() const { return m_bHighlightEnabled; }
    void setSelectionView(bool on);
    bool isSelectionView() const { return m_bSelectionView; }
    void setCalibrationView(bool on);
    bool isCalibrationView() const { return m_bCalibrationView; }
    void setLightColorVisible(bool on);
    bool isLightColorVisible() const { return m_bLightColorVisible; }

    // Fill setters force alpha 50; border setters keep the colour. No repaint.
    void setHoverFillColor(const QColor &c);
    void setHoverBorderColor(const QColor &c);
    void setCurrentKeyFillColor(const QColor &c);
    void setCurrentKeyBorderColor(const QColor &c);
    void setAssignedMarkFillColor(const QColor &c);
    void setAssignedMarkBorderColor(const QColor &c);
    QColor assignedMarkBorderColor() const { return m_assignedMarkBorder; }
    // Hover, assigned-mark and highlight colours from the highlight colour, the current-key
    // colours from the current-key colour; repaints.
    void applyTheme(const QColor &currentKeyColour, const QColor &highlightColour);

    // The colour shown in the selection and calibration views; while the light colour is
    // not visible it becomes transparent and nothing is repainted.
    void setShowLightColor(const QColor &c);
    QColor getShowLightColor() const { return m_showLightColor; }
    // The key's colour in a custom light; no repaint.
    void setKeyLightColor(const QColor &c) { m_keyLightColor = c; }
    QColor getKeyLightColor() const { return m_keyLightColor; }

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    // Space and Return do what a click on the key does on the page shown; the arrows go to
    // the neighbouring key on screen.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawOutline(QPainter &painter, const QColor &fill, const QColor &border, Qt::PenStyle edge = Qt::SolidLine);
    void drawPlainOutline(QPainter &painter, const QColor &fill, const QColor &border);
    void drawEnterOutline(QPainter &painter, const QColor &fill, const QColor &border);
    void updateEnterMask();
    bool isWheelControl() const;

    bool m_bHovered = false;
    bool m_bSelected = false;
    int m_nWidth = 34;
    int m_nHeight = 38;
    bool m_bAssignedMarkVisible = false;
    bool m_bCurrentKey = false;
    QPoint m_keyPosition;
    int m_nIndexX = 0;
    int m_nIndexY = 0;
    int m_nKeyDec = 0;
    QString m_strKeyCharacter;
    bool m_bRemappable = true;
    int m_nEnterShape = 0;
    bool m_bSpecialEnter = false;
    int m_nNotchX = 0;
    int m_nNotchY = 0;
    int m_nRightWidth = 0;
    int m_nLowerHeight = 0;
    QColor m_drawFill = Qt::transparent;
    QColor m_drawBorder = Qt::transparent;
    Qt::PenStyle m_drawEdge = Qt::SolidLine;
    bool m_bHighlightEnabled = true;
    bool m_bSelectionView = false;
    bool m_bLightColorVisible = false;
    QColor m_hoverFill = QColor(255, 49, 53, 50);
    QColor m_hoverBorder = QColor(255, 49, 53);
    QColor m_currentKeyFill = QColor(255, 128, 0, 50);
    QColor m_currentKeyBorder = QColor(255, 128, 0);
    QColor m_assignedMarkFill = QColor(255, 49, 53, 50);
    QColor m_assignedMarkBorder = QColor(255, 49, 53);
    QColor m_showLightColor = Qt::transparent;
    QColor m_highlightColor = QColor(255, 49, 53);
    QColor m_keyLightColor = QColor(0, 0, 0);
    bool m_bCalibrationView = false;
    QRegion m_enterMask;
};
