// What one step of a moving text costs: the update window's warning strip (opaque, on the
// window's colour) and a see-through strip on a filled frame, as the device page's
// calibration tip lies. Prints, per strip, the GUI thread's and the whole process's CPU
// time per step with steps back to back, and the share of a core the strip costs at its
// own cadence (2 px every 20 ms), the same window at rest subtracted.
//
//   bench_marquee [seconds per interval, default 5]
//
// On an X display (DISPLAY set) the windows are real ones, otherwise offscreen.

#include "BenchPrograms.h"

#include "firmware/DUpdateFirmwareDia.h"
#include "TextMoveWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

qint64 cpuNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Cpu
{
    qint64 thread = cpuNs(CLOCK_THREAD_CPUTIME_ID);
    qint64 process = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
};

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Steps back to back: each one moved, painted and put on the screen before the next.
void backToBack(TextMoveWidget *strip, int steps, double *threadUs, double *processUs)
{
    QCoreApplication::processEvents();
    const Cpu before;
    for (int i = 0; i < steps; ++i) {
        QMetaObject::invokeMethod(strip, "updatePos");
        QCoreApplication::processEvents();
    }
    const Cpu after;
    *threadUs = double(after.thread - before.thread) / steps / 1000.0;
    *processUs = double(after.process - before.process) / steps / 1000.0;
}

struct Share
{
    double thread = 0; // the GUI thread, % of a core
    double process = 0;
};

// The CPU in % of a core over `seconds`, the strip stepping at `interval`.
Share atCadence(TextMoveWidget *strip, int interval, int seconds, int *steps)
{
    auto *timer = strip->findChild<QTimer *>();
    int count = 0;
    const auto counting = QObject::connect(timer, &QTimer::timeout, [&count] { ++count; });
    strip->setInterval(interval);
    waitMs(200);
    count = 0;
    QElapsedTimer wall;
    wall.start();
    const Cpu before;
    waitMs(seconds * 1000);
    const Cpu after;
    const double wallNs = double(wall.nsecsElapsed());
    QObject::disconnect(counting);
    if (steps)
        *steps = count;
    return {100.0 * double(after.thread - before.thread) / wallNs, 100.0 * double(after.process - before.process) / wallNs};
}

void measure(const char *label, QWidget *window, TextMoveWidget *strip, int seconds)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::printf("%s: window not shown\n", label);
        return;
    }
    waitMs(500);
    const int steps = 2000;
    double threadUs = 0, processUs = 0;
    strip->setInterval(1000000000);
    backToBack(strip, steps, &threadUs, &processUs);
    const Share rest = atCadence(strip, 1000000000, seconds, nullptr);
    int moved = 0;
    const Share moving = atCadence(strip, 20, seconds, &moved);
    std::printf("%s\n", label);
    std::printf("    one step, back to back: GUI thread %7.1f us, process %7.1f us (%d steps)\n", threadUs,
                processUs, steps);
    std::printf("    at 2 px / 20 ms (%d steps), the window at rest subtracted: GUI thread %5.2f %% of a core"
                " (%5.1f us a step), process %5.2f %% (%5.1f us a step)\n",
                moved, moving.thread - rest.thread, (moving.thread - rest.thread) * seconds * 10000.0 / qMax(1, moved),
                moving.process - rest.process, (moving.process - rest.process) * seconds * 10000.0 / qMax(1, moved));
    window->hide();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    Bench::WidgetHome home;
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    std::printf("platform %s, interval %d s; figures are one run's on a machine that may be shared\n\n",
                qPrintable(QGuiApplication::platformName()), seconds);

    {
        // The floor: a timer at the same cadence that does nothing.
        QTimer empty;
        int count = 0;
        QObject::connect(&empty, &QTimer::timeout, [&count] { ++count; });
        const Cpu before;
        QElapsedTimer wall;
        wall.start();
        empty.start(20);
        waitMs(seconds * 1000);
        const Cpu after;
        const double share = 100.0 * double(after.thread - before.thread) / double(wall.nsecsElapsed());
        std::printf("an empty timer every 20 ms: GUI thread %5.2f %% of a core (%5.1f us a wake-up, %d wake-ups)\n\n",
                    share, share * seconds * 10000.0 / qMax(1, count), count);
    }
    {
        DUpdateFirmwareDia dialog;
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        auto *strip = dialog.findChild<TextMoveWidget *>(QStringLiteral("widget_Tip"));
        measure("update window, warning strip", &dialog, strip, seconds);
    }
    {
        QFrame frame;
        frame.setObjectName(QStringLiteral("tipFrame"));
        frame.setStyleSheet(QStringLiteral("QFrame#tipFrame{background-color: rgb(26, 27, 49);}"));
        frame.resize(740, 60);
        auto *layout = new QHBoxLayout(&frame);
        auto *strip = new TextMoveWidget(&frame);
        strip->setMinimumWidth(550);
        strip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
        strip->setBackground(QColor(0, 0, 0, 1));
        strip->setForeground(QColor(255, 143, 31));
        strip->setText(QStringLiteral("All keys calibration in progress ..."));
        layout->addWidget(strip);
        measure("see-through strip on a filled frame", &frame, strip, seconds);
    }
    return 0;
}
