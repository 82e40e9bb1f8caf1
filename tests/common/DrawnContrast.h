#pragma once
// The contrast of a text as drawn in a picture of it: its strongest pixels against the
// picture's most frequent colour (the background), taking enough of them to be strokes and
// not the odd edge pixel of a hairline face (the 20th strongest; `pixels` for a small drawing,
// such as a button's picture, with fewer).

#include "app/widgets/FocusFrame.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>

#include <algorithm>
#include <functional>

inline double drawnContrast(const QImage &picture, QRgb *background, int pixels = 20)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    *background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(*background))
            *background = it.key();
    QList<double> strengths;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        for (int i = 0; i < it.value() && it.key() != *background; ++i)
            strengths << FocusFrame::contrast(QColor(it.key()), QColor(*background));
    std::sort(strengths.begin(), strengths.end(), std::greater<double>());
    return strengths.value(pixels - 1);
}
