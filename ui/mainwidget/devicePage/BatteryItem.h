#pragma once
// The battery symbol of the device page: an outline with a fill whose width and colour
// follow the level, and optionally the level as text ("60%").

#include <QColor>
#include <QLabel>

class BatteryItem : public QLabel
{
    Q_OBJECT
public:
    explicit BatteryItem(QWidget *parent = nullptr);

    // Chooses the fill colour, stores the level and the fill width (level / 4), repaints;
    // the same level with the same percent choice again changes nothing.
    void setLevel(int level);
    // Whether the level text is drawn; takes effect at the next setLevel.
    void setShowPercent(bool show) { m_bShowPercent = show; }
    // The indicator's second colour; stored for the page's look, the symbol itself keeps
    // its fixed outline colour.
    void setAccentColor(const QColor &colour);

    int level() const { return m_nLevel; }
    int fillWidth() const { return m_nFillWidth; }
    QColor fillColor() const { return m_fillColor; }
    bool isShowPercent() const { return m_bShowPercent; }
    QColor accentColor() const { return m_accentColor; }

    // Fill colours of the three level bands and of the charging look.
    static QColor colorForLevel(int level, bool showPercent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nLevel = 0;
    int m_nFillWidth = 0;
    QColor m_fillColor{100, 100, 100};
    QColor m_accentColor{255, 128, 0};
    bool m_bShowPercent = true;
    // Whether a level was set, and the percent choice it was set with.
    bool m_bLevelSet = false;
    bool m_bPercentAtLevel = true;
};
