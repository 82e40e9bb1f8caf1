#include "platform/TranslucentWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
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

namespace {

// Fills the window before it paints itself. A palette alone does not hold: a style sheet on
// the window (or set later) replaces its palette.
class OpaqueFill : public QObject
{
public:
    OpaqueFill(QWidget *window, const QColor &fill)
        : QObject(window)
        , m_fill(fill)
    {
        m_fill.setAlpha(255);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            QPainter painter(window);
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), m_fill);
        }
        return false;
    }

private:
    QColor m_fill;
};

} // namespace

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
    window->installEventFilter(new OpaqueFill(window, fill));
}

} // namespace TranslucentWindows
