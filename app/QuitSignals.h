#pragma once
// SIGTERM and SIGINT (a session's logout, Ctrl+C) end the program the way the tray's Quit
// does: the handler only wakes the event loop through a pipe, and the loop quits, so that
// every keyboard's I/O thread is joined before the program's objects and the SDK go.

class QObject;

namespace QuitSignals {

// Installs the handlers; the notifier is a child of `parent` (the application object).
// False when the pipe or a handler could not be set up (the signals then keep their
// default action).
bool install(QObject *parent);

} // namespace QuitSignals
