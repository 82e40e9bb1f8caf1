// The yardsticks of the idle benchmark: a plain Qt Widgets window of the program's size,
// shown and left alone.
//
//   bench_idle_bare                  the window alone
//   bench_idle_bare --stream N       the window, plus the bare wake-ups of a light stream
//                                    of N packets a frame: a 30 ms timer that does nothing
//                                    but wake a writer thread, which then sleeps N - 1
//                                    times two pacing periods (2 ms), as a report is owed,
//                                    and waits for the next frame. Nothing is computed or
//                                    written: what it costs is what waking up costs.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <time.h>

namespace {

class StreamCadence
{
public:
    explicit StreamCadence(int packets) : m_packets(packets), m_thread([this] { run(); }) {}
    ~StreamCadence()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void frame()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            ++m_frames;
        }
        m_wake.notify_all();
    }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "stream writer");
        int seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> l(m_mutex);
                m_wake.wait(l, [&] { return m_stop || m_frames != seen; });
                if (m_stop)
                    return;
                seen = m_frames;
            }
            timespec due;
            clock_gettime(CLOCK_MONOTONIC, &due);
            for (int i = 1; i < m_packets; ++i) {
                due.tv_nsec += 2000000;
                if (due.tv_nsec >= 1000000000) {
                    due.tv_nsec -= 1000000000;
                    ++due.tv_sec;
                }
                while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
                }
            }
        }
    }

    const int m_packets;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_frames = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    window.show();
    std::unique_ptr<StreamCadence> stream;
    QTimer tick;
    if (argc > 2 && std::strcmp(argv[1], "--stream") == 0) {
        stream.reset(new StreamCadence(qMax(1, std::atoi(argv[2]))));
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&stream] { stream->frame(); });
        tick.start(30);
    }
    std::fputs("bare window shown\n", stdout);
    std::fflush(stdout);
    const int status = app.exec();
    stream.reset();
    return status;
}
