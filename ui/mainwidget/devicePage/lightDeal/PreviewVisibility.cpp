#include "PreviewVisibility.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

PreviewVisibility::PreviewVisibility(QObject *parent) : QObject(parent) {}

void PreviewVisibility::setWidget(QWidget *widget)
{
    // The same widget again, or none after the last one went: only looked at again.
    if (widget != m_widget) {
        if (m_widget)
            m_widget->removeEventFilter(this);
        m_widget = widget;
        if (m_widget)
            m_widget->installEventFilter(this);
    }
    watchWindow();
    update();
}

// Moves the filter from what was watched in one place to object. The widget keeps its
// own filter when it is its own window.
template <typename T> void PreviewVisibility::rewatch(QPointer<T> &watched, T *object)
{
    if (object == watched)
        return;
    const auto isWidget = [this](QObject *o) { return o == m_widget.data(); };
    if (watched && !isWidget(watched))
        watched->removeEventFilter(this);
    watched = object;
    if (watched && !isWidget(watched))
        watched->installEventFilter(this);
}

// The widget's window and its platform window; both change when the widget moves to
// another window, and the platform window is made at the first show.
void PreviewVisibility::watchWindow()
{
    rewatch(m_window, m_widget ? m_widget->window() : nullptr);
    rewatch(m_handle, m_window ? m_window->windowHandle() : nullptr);
}

void PreviewVisibility::update()
{
    bool shown = true;
    if (m_widget) {
        shown = m_widget->isVisible() && m_window && !m_window->isMinimized() && m_handle && m_handle->isExposed();
    }
    if (shown == m_bShown)
        return;
    m_bShown = shown;
    emit shownChanged(shown);
}

bool PreviewVisibility::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
        watchWindow();
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
