#include "app/PreparedThread.h"

#include "app/CrashHandler.h"

#include <utility>

std::thread PreparedThreads::start(std::function<void()> body)
{
    return std::thread([body = std::move(body)] {
        CrashHandler::prepareThread();
        body();
    });
}

PreparedThread::PreparedThread(QObject *parent)
    : QObject(parent)
{
}

PreparedThread::~PreparedThread()
{
    wait();
}

void PreparedThread::start(QThread::Priority)
{
    int expected = NotStarted;
    if (!m_state.compare_exchange_strong(expected, Running))
        return;
    m_thread = PreparedThreads::start([this] {
        work();
        m_state.store(Finished);
    });
}

bool PreparedThread::wait()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    return !m_thread.joinable();
}
