#pragma once
// The one way the program starts a thread of its own. Each thread first gets what the crash
// handler needs (CrashHandler::prepareThread: an alternate signal stack), so that a crash in
// it, a stack overflow too, still writes its report. No code elsewhere makes a std::thread
// or derives from QThread (test_thread_starts checks the sources).

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

namespace PreparedThreads {

// A std::thread that runs body once it is prepared.
std::thread start(std::function<void()> body);

} // namespace PreparedThreads

// An object with a thread of its own that prepares the thread and then runs work(); derive
// from it and put the loop into work(). It keeps QThread's start(), wait(), isRunning() and
// isFinished(), but wait() joins the thread: once it returns, the thread and everything it
// held (the toolkit's data of the thread goes only as a QThread's system thread ends, after
// its wait() has returned) are gone, so a program ending right after it leaves nothing behind.
class PreparedThread : public QObject
{
    Q_OBJECT
public:
    explicit PreparedThread(QObject *parent = nullptr);
    ~PreparedThread() override; // joins a thread still running

    // Starts the thread once; the priority stays the starting thread's.
    void start(QThread::Priority priority = QThread::InheritPriority);
    // Joins the thread; true when it has ended or never started.
    bool wait();
    bool isRunning() const { return m_state.load() == Running; }
    bool isFinished() const { return m_state.load() == Finished; }

protected:
    virtual void work() = 0;

private:
    enum State { NotStarted, Running, Finished };
    std::atomic<int> m_state{NotStarted};
    std::thread m_thread;
};
