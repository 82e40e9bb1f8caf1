#pragma once
// A frameless pop-up box with a small arrow on its top or bottom edge that points at the
// control it belongs to. It carries one content widget and hides itself as soon as it
// loses activation.

#include <QColor>
#include <QDialog>
#include <QPolygonF>
#include <QRectF>

class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    // arrowSide: 0 arrow on the top edge, 1 on the bottom edge, any other value no arrow.
    explicit ArrowWidget(int arrowSide, QWidget *parent = nullptr);

    void setWidgetSize(int w, int h);
    // Widens the box where its content (set with setCenterWidget) needs more room than the
    // size given, as long texts of some languages do; the added width, 0 when it fits.
    int widenToContent();
    // The left foot of the arrow, in pixels from the left edge.
    void setArrowStartX(int x);
    void setCenterWidget(QWidget *content);
    void setBackgroundColor(int r, int g, int b);

    // A flag at the owner's disposal (false at first); the pop-up itself does not use it.
    bool isPopupShown() const { return m_popupShown; }
    void setPopupShown(bool shown) { m_popupShown = shown; }

    int arrowSide() const { return m_arrowSide; }
    int arrowStartX() const { return m_arrowStartX; }
    QColor backgroundColor() const { return m_backgroundColour; }
    // What paintEvent fills: the rounded box and the arrow (empty without an arrow).
    QRectF boxRect() const;
    QPolygonF arrowPolygon() const;

signals:
    void sigArrowWidgetHide();
    void sigArrowWidgetMouseEnter();
    void sigArrowWidgetMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_arrowStartX = 50;
    int m_arrowSide = 0;
    QColor m_backgroundColour;
    bool m_popupShown = false;
};
