#pragma once
// Pop-ups and frameless windows that draw a rounded box on a transparent background are
// only drawn so where the desktop composites. Under a plain X11 window manager (no
// compositing manager) a translucent window shows black where it draws nothing; there
// such windows are drawn opaque in a fill colour (the theme's background) instead.

#include <QColor>

class QWidget;

namespace TranslucentWindows {

// True when translucent windows are drawn as such: on X11 while a compositing manager
// runs, and on every platform that always composites (Wayland, offscreen).
bool available();

// Before the window is first shown: translucent when available(), else opaque and filled
// with `fill`.
void apply(QWidget *window, const QColor &fill);

} // namespace TranslucentWindows
