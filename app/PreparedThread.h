#pragma once
// The one way the program starts a thread of its own. Each thread first gets what the crash
// handler needs (CrashHandler::prepareThread: an alternate signal stack), so that a crash in
// it, a stack overflow too, still writes its report. No code elsewhere makes a std::thread
// or derives from QThread (test_thread_starts checks the sources).

#include <QThread>

#include <functional>
#include <thread>

namespace PreparedThreads {

// A std::thread that runs body once it is prepared.
std::thread start(std::function<void()> body);

} // namespace PreparedThreads

// A QThread whose run() prepares the thread and then runs work(); derive from it instead
// of QThread and put the loop into work().
class PreparedThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() final;
    virtual void work() = 0;
};
