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

// The widget's window and its platform window; both change when the widget moves to
// another window, and the platform window is made at the first show.
void PreviewVisibility::watchWindow()
{
    QWidget *window = m_widget ? m_widget->window() : nullptr;
    if (window != m_window) {
        if (m_window && m_window != m_widget)
            m_window->removeEventFilter(this);
        m_window = window;
        if (m_window && m_window != m_widget)
            m_window->installEventFilter(this);
    }
    QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    if (handle != m_handle) {
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        if (m_handle)
            m_handle->installEventFilter(this);
    }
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
