#pragma once
// One zone of the side light strip: a soft bar in the zone colour, transparent at both
// ends, horizontal when wider than high, vertical when higher than wide.

#include <QColor>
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nWidth = 10;
    int m_nHeight = 10;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nIndex = 0;
    int m_nValidStatus = 0;
    QColor m_color = QColor(0, 0, 0, 128);
    bool m_bRounded = false;
};
