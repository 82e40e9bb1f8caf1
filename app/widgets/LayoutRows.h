#pragma once
// Lists of rows in a box layout that ends in a spacer (the spacer keeps the rows at the top).

#include <QBoxLayout>
#include <QLayoutItem>
#include <QWidget>

namespace LayoutRows {

// Removes every item but the trailing spacer; the widgets go with a deferred delete (one of
// them may be inside its own event handling).
inline void clearBeforeSpacer(QBoxLayout *layout)
{
    for (int n = layout->count() - 1; n > 0; --n) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

// Adds a row at the end of the rows, in front of the spacer.
inline void insertBeforeSpacer(QBoxLayout *layout, QWidget *row)
{
    layout->insertWidget(layout->count() - 1, row);
}

} // namespace LayoutRows
