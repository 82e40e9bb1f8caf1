#pragma once
// SIGTERM and SIGINT (a session's logout, Ctrl+C) end the program the way the tray's Quit
// does: the handler only wakes the event loop through a pipe, and the loop quits, so that
// every keyboard's I/O thread is joined before the program's objects and the SDK go.

class QObject;

namespace QuitSignals {

// Installs the handlers, before anything that needs a clean end is made: from then on a
// signal is kept in the pipe until listen() hears it. False when the pipe or a handler
// could not be set up (the signals then keep their default action).
bool install();

// Quits the event loop for each signal kept or to come; the notifier is a child of
// `parent` (the application object). Call it right before the loop runs, so that a
// signal that came while the window was built ends the program as soon as it runs.
void listen(QObject *parent);

} // namespace QuitSignals
