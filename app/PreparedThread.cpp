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

void PreparedThread::run()
{
    CrashHandler::prepareThread();
    work();
}
