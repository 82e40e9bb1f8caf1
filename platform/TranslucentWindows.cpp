#include "platform/TranslucentWindows.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QX11Info>

namespace TranslucentWindows {

bool available()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QX11Info::isCompositingManagerRunning();
    return true;
}

void apply(QWidget *window, const QColor &fill)
{
    if (available()) {
        window->setAttribute(Qt::WA_TranslucentBackground, true);
        return;
    }
    window->setAttribute(Qt::WA_TranslucentBackground, false);
    window->setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette palette = window->palette();
    QColor opaque = fill;
    opaque.setAlpha(255);
    palette.setColor(QPalette::Window, opaque);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace TranslucentWindows
