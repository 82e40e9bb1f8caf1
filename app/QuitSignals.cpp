#include "app/QuitSignals.h"

#include "platform/ZeblinLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace QuitSignals {

namespace {

int g_pipe[2] = {-1, -1};

void onQuitSignal(int sig)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // A full pipe already holds a request to quit.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

bool install()
{
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onQuitSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    bool ok = true;
    for (int sig : {SIGTERM, SIGINT})
        ok = sigaction(sig, &sa, nullptr) == 0 && ok;
    return ok;
}

void listen(QObject *parent)
{
    if (g_pipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [](int fd) {
        unsigned char byte = 0;
        while (::read(fd, &byte, 1) == 1) {
        }
        qCDebug(zeblinLog).noquote() << QStringLiteral("------------------------- *** App Exit (signal %1) *** -------------------------")
                                  .arg(int(byte));
        QCoreApplication::exit(0);
    });
}

} // namespace QuitSignals
