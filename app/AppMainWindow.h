#pragma once
// What the application object needs of the main window. The window lives in a higher
// layer (ui/); the process entry hands DAppllication a factory that builds it, so the core
// never names the window's class.

#include <functional>

class QWidget;

class AppMainWindow
{
public:
    virtual ~AppMainWindow() = default;

    // The window itself (shown, raised, asked whether it is visible).
    virtual QWidget *windowWidget() = 0;
    // Hides the window to the tray (minimised when there is no tray).
    virtual void hideToTray() = 0;
    // Sets the edge cursor for a pointer at a global position (every mouse move).
    virtual void updateResizeCursor(int globalX, int globalY) = 0;
    // Quitting: stops and joins every keyboard's I/O thread and closes the devices. The
    // application calls it when its event loop has ended, then deletes the window, both
    // before the SDK's objects go.
    virtual void closeAllDevices() = 0;
};

// Builds the main window once the start-up form has finished; the application owns it and
// deletes it when its event loop has ended.
using MainWindowFactory = std::function<AppMainWindow *()>;
