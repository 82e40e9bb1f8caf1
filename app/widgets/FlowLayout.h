#pragma once
// A layout that places widgets left to right and wraps them into new lines like words in
// a paragraph.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout
{
    Q_OBJECT
public:
    // -1 for the margin or a spacing leaves it to the style.
    explicit FlowLayout(QWidget *parent = nullptr, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    int effectiveHorizontalSpacing() const;
    int effectiveVerticalSpacing() const;

    // Places the items in the rectangle (or only measures when testOnly) and returns the
    // height they need.
    int placeItems(const QRect &rect, bool testOnly) const;

private:
    int styleSpacing(QStyle::PixelMetric metric) const;
    // The common value of the four effective contents margins, -1 when they differ.
    int commonMargin() const;
    // The spacing between two push buttons as the style of the item's widget gives it.
    static int itemStyleSpacing(QLayoutItem *item, Qt::Orientation orientation, const QWidget *fallback);

    QList<QLayoutItem *> m_items;
    int m_hSpacing = -1;
    int m_vSpacing = -1;
};
