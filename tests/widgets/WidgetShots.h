#pragma once
// Saves pictures of widgets as PNG files when ZEBLIN_SHOT_DIR names a folder.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace WidgetShots {

inline QString shotDir()
{
    return qEnvironmentVariable("ZEBLIN_SHOT_DIR");
}

inline bool enabled()
{
    return !shotDir().isEmpty();
}

// The widget drawn over an opaque background (translucent pop-ups show their edges).
inline QImage render(QWidget *widget, const QColor &background = QColor(24, 24, 40))
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, widget->grab());
    return image;
}

inline void save(const QImage &image, const QString &name)
{
    if (!enabled())
        return;
    QDir().mkpath(shotDir());
    image.save(QDir(shotDir()).filePath(name + QStringLiteral(".png")));
}

inline void save(QWidget *widget, const QString &name)
{
    if (enabled())
        save(render(widget), name);
}

} // namespace WidgetShots
