#pragma once
// Crash reports: fatal signals are caught on an alternate stack; the handler writes a
// text dump (signal, address, backtrace) into <AppData>/dump/yyyy_MM_dd_hh_mm_ss.dmp,
// starts a fresh copy of the program that shows the crash message, and then lets the
// signal end the process as it would have without us.
//
// Everything the handler needs is prepared by install(); the handler itself makes only
// async-signal-safe calls.

#include <QString>

namespace CrashHandler {

// Command-line switch of the process that only shows the crash message.
inline const char *noticeSwitch() { return "--zeblin-crash-notice"; }

// Installs the handlers. dumpDir is created when missing. programPath is the executable
// started for the message; empty means this process's executable. With
// ZEBLIN_NO_CRASH_DIALOG=1 in the environment no message process is started.
bool install(const QString &dumpDir, const QString &programPath = QString());

// Gives the calling thread an alternate signal stack of its own, so that a crash in it (a
// stack overflow too) still writes its report. install() does it for the main thread;
// every thread the program starts calls it first. The stack goes when the thread ends.
bool prepareThread();

// Takes the local time offset again (daylight saving); the handler cannot ask for it.
void refreshClock();

// The dump file name for a time (seconds since the epoch) with a given offset to UTC,
// "yyyy_MM_dd_hh_mm_ss.dmp"; the same arithmetic the handler uses. out needs 24 bytes.
void formatDumpName(long long epochSeconds, long utcOffsetSeconds, char *out);

// Shows the crash message (the process started with noticeSwitch(), followed by the path of
// the report when one was written). Returns the exit code.
int showCrashNotice(const QString &reportPath);

} // namespace CrashHandler
