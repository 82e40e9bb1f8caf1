#pragma once
// One zone of the side light strip: a soft bar in the zone colour, transparent at both
// ends, horizontal when wider than high, vertical when higher than wide. The strip's zones
// are one Tab stop: the arrow keys (and Home, End) move between them, and each is named by
// its place in the strip.

#include <QColor>
#include <QList>
#include <QToolButton>

class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT

public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    // Stores the size and fixes the widget to it.
    void setZoneSize(int w, int h);
    int getZoneWidth() const { return m_nWidth; }
    int getZoneHeight() const { return m_nHeight; }
    void setZonePosition(int x, int y);
    int getZonePosX() const { return m_nPosX; }
    int getZonePosY() const { return m_nPosY; }
    // The zone's "Index" and "validStatus" of the layout.
    void setZoneInfo(int index, int validStatus);
    int getZoneIndex() const { return m_nIndex; }
    int getValidStatus() const { return m_nValidStatus; }
    void setRounded(bool on) { m_bRounded = on; }
    void setLightColor(const QColor &c);
    QColor getLightColor() const { return m_color; }

    // Names the valid zones of a strip by their place, in zone order, and makes the first
    // the strip's Tab stop.
    static void arrangeStrip(const QList<sideLightButtonCustom *> &zones);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The valid zones beside this one, in zone order.
    QList<sideLightButtonCustom *> strip() const;
    void takeTabStop();
    void nameByPlace();

    int m_nPlace = 0;
    int m_nWidth = 10;
    int m_nHeight = 10;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nIndex = 0;
    int m_nValidStatus = 0;
    QColor m_color = QColor(0, 0, 0, 128);
    bool m_bRounded = false;
};
