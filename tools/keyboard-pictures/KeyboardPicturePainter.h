#pragma once
// Draws the picture of one keyboard model from its layout description: the case, the
// plate and one key cap with its legend per key, each cap exactly at the key's rectangle
// of the layout (picture pixels at zoom 1.0).

#include <QImage>
#include <QSize>
#include <QString>

#include "KeyboardLayout.h"

enum class PictureVariant {
    Plain,     // Keyboard_<model>.png
    Windows,   // keyboard mode 0
    Mac,       // keyboard mode 1: Cmd and Opt legends on the modifiers
    Game,      // keyboard mode 2: WASD and arrows marked, Win key locked
};

struct PictureModel
{
    QString name;
    QSize size;
    int enterNotchX = 10;
    int enterNotchY = 30;
};

// scale 2 draws the same picture at twice the pixels, for screens scaled above 1.
QImage paintKeyboardPicture(const KeyboardLayoutDocument &layout, const PictureModel &model, PictureVariant variant,
                            int scale = 1);
