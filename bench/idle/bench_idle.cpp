// The program at rest, measured from outside: it is started as a user starts it (own
// HOME and XDG folders, emulated keyboards through ZEBLIN_EMULATE) and, once settled,
// left alone for a fixed interval. Reported beside a bare Qt Widgets window measured in
// the same run: CPU per thread (procfs, in % of one core), resident memory, start to
// window and start to keyboard ready.
//
//   bench_idle [seconds per interval, default 10] [starts, default 10]
//
// On an X display (DISPLAY set) the windows are real ones; the "hidden" case then starts
// a tray (trayer, when installed) so that the window can go to it.
//
// A second yardstick is the bare window with nothing but the wake-ups of one keyboard's
// light stream (its timer and its paced writer thread): what waking up alone costs on this
// machine, beneath the idle figures.
//
// The idle cases are a user's later start: the sandbox holds the version a run of this
// build stores, so that no automatic firmware check opens the update window. One case is
// a first start, whose check opens that window (the emulated firmware is older than the
// bundled images), so that what the window costs stays in sight.
#include "BenchThreads.h"
#include "ProgramSandbox.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const QByteArray kWindowMark = "--------------- Main window ";
const QByteArray kBareMark = "bare window shown";
const QByteArray kReadyMark = "-------------[Side] hidName:"; // the start-up exchange's last answer
const int kSettleMs = 3000;
// The automatic check opens the update window about 3 s after the keyboard is ready.
const int kUpdateWindowMs = 5000;
const char *const kUpdateWindowTitle = "Update Firmware";

using Bench::sampleThreads;
using Bench::ThreadSample;

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One started process whose output is read as it comes; marks are timed from the start.
class Started
{
public:
    Started(QProcess *process, const QList<QByteArray> &marks) : m_process(process)
    {
        for (const QByteArray &m : marks)
            m_seenMs.insert(m, -1);
        m_clock.start();
        QObject::connect(process, &QProcess::readyRead, [this] {
            m_log += m_process->readAll();
            for (auto it = m_seenMs.begin(); it != m_seenMs.end(); ++it) {
                if (it.value() < 0 && m_log.contains(it.key()))
                    it.value() = m_clock.elapsed();
            }
            if (m_log.size() > (1 << 20)) // keep the tail only: the marks are already timed
                m_log = m_log.right(1 << 16);
        });
    }

    // Waits until every mark was seen (or the process ended, or 30 s passed).
    bool waitForMarks()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000 && m_process->state() != QProcess::NotRunning) {
            if (std::all_of(m_seenMs.cbegin(), m_seenMs.cend(), [](qint64 ms) { return ms >= 0; }))
                return true;
            waitMs(2);
        }
        std::fprintf(stderr, "marks not seen; output tail:\n%s\n", m_log.right(2000).constData());
        return false;
    }

    qint64 ms(const QByteArray &mark) const { return m_seenMs.value(mark, -1); }
    qint64 pid() const { return m_process->processId(); }

    void stop()
    {
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

private:
    QProcess *m_process;
    QElapsedTimer m_clock;
    QByteArray m_log;
    QMap<QByteArray, qint64> m_seenMs;
};

struct IdleFigures
{
    double totalPercent = 0;
    double residentMiB = 0;
    QList<QPair<QString, double>> threads; // by name, most first
};

IdleFigures measureInterval(const Started &p, int seconds)
{
    const QMap<int, ThreadSample> before = sampleThreads(p.pid());
    QElapsedTimer wall;
    wall.start();
    waitMs(seconds * 1000);
    const QMap<int, ThreadSample> after = sampleThreads(p.pid());
    const double wallNs = double(wall.nsecsElapsed());
    IdleFigures f;
    f.threads = Bench::threadShares(before, after, wallNs);
    for (const auto &share : qAsConst(f.threads))
        f.totalPercent += share.second;
    f.residentMiB = residentMiB(p.pid());
    return f;
}

void printIdle(const char *label, const IdleFigures &f)
{
    std::printf("%-34s %6.2f %% of a core, resident %6.1f MiB\n", label, f.totalPercent, f.residentMiB);
    for (const auto &t : f.threads) {
        if (t.second >= 0.005)
            std::printf("    %-30s %6.2f %%\n", qPrintable(t.first), t.second);
    }
}

double median(QList<qint64> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? double(v.at(n / 2)) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2.0;
}

enum class Start { Later, First };

void prepareSandbox(programtest::UserSandbox &box, const QString &emulate, Start start = Start::Later)
{
    if (start == Start::Later) { // as the first run of this build leaves it
        QSettings defaults(QStringLiteral(":/images/configDir/ZeblinDefaultConfig.ini"), QSettings::IniFormat);
        box.writeSetting(QStringLiteral("oldVersion/VersionInfo"), defaults.value(QStringLiteral("AppVersion/Version")));
    }
    box.unsetEnv(QStringLiteral("ZEBLIN_TEST"));
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        box.setEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (emulate.isEmpty())
        box.unsetEnv(QStringLiteral("ZEBLIN_EMULATE"));
    else
        box.setEnv(QStringLiteral("ZEBLIN_EMULATE"), emulate);
}

// Whether a window of that title is on the display: 1 or 0, -1 when it cannot be told.
int windowOnDisplay(const char *title)
{
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (qEnvironmentVariableIsEmpty("DISPLAY") || xwininfo.isEmpty())
        return -1;
    QProcess p;
    p.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return -1;
    return p.readAllStandardOutput().contains(QByteArray("\"") + title + '"') ? 1 : 0;
}

IdleFigures idleProgram(const char *label, const QString &emulate, bool hidden, int seconds,
                        Start start = Start::Later)
{
    programtest::UserSandbox box;
    prepareSandbox(box, emulate, start);
    if (hidden)
        box.writeSetting(QStringLiteral("AutoStart/isAutoStart"), true);
    QList<QByteArray> marks{kWindowMark};
    if (!emulate.isEmpty())
        marks << kReadyMark;
    Started p(box.start(hidden ? QStringList{QStringLiteral("AutoUp")} : QStringList()), marks);
    IdleFigures f;
    if (p.waitForMarks()) {
        waitMs(start == Start::First ? kUpdateWindowMs : kSettleMs);
        const int before = windowOnDisplay(kUpdateWindowTitle);
        f = measureInterval(p, seconds);
        printIdle(label, f);
        const int after = windowOnDisplay(kUpdateWindowTitle);
        const int expected = start == Start::First ? 1 : 0;
        if (before >= 0 && (before != expected || after != expected))
            std::printf("    (update window open: %s before, %s after the interval)\n", before ? "yes" : "no",
                        after ? "yes" : "no");
    }
    p.stop();
    return f;
}

IdleFigures idleBare(const char *label, int seconds, const QStringList &args = {})
{
    programtest::UserSandbox box;
    prepareSandbox(box, QString());
    Started p(box.startCommand(QStringLiteral(ZEBLIN_BARE_WINDOW_PATH), args), {kBareMark});
    IdleFigures f;
    if (p.waitForMarks()) {
        waitMs(kSettleMs);
        f = measureInterval(p, seconds);
        printIdle(label, f);
    }
    p.stop();
    return f;
}

// Start to window (and to keyboard ready) of `runs` starts after one that warms the caches.
void startTimes(int runs, double *bareMedian, double *windowMedian, QList<qint64> *ready)
{
    QList<qint64> bare, window;
    for (int i = 0; i <= runs; ++i) {
        programtest::UserSandbox box;
        prepareSandbox(box, QString());
        Started p(box.startCommand(QStringLiteral(ZEBLIN_BARE_WINDOW_PATH), {}), {kBareMark});
        if (p.waitForMarks() && i > 0)
            bare << p.ms(kBareMark);
        p.stop();
    }
    for (int i = 0; i <= runs; ++i) {
        programtest::UserSandbox box;
        prepareSandbox(box, QStringLiteral("ZK87"));
        Started p(box.start(), {kWindowMark, kReadyMark});
        if (p.waitForMarks() && i > 0) {
            window << p.ms(kWindowMark);
            *ready << p.ms(kReadyMark);
        }
        p.stop();
    }
    *bareMedian = median(bare);
    *windowMedian = median(window);
    std::printf("start to window, bare   (ms): ");
    for (qint64 ms : bare)
        std::printf(" %lld", ms);
    std::printf("\nstart to window, program (ms):");
    for (qint64 ms : window)
        std::printf(" %lld", ms);
    std::printf("\nstart to keyboard ready  (ms):");
    for (qint64 ms : *ready)
        std::printf(" %lld", ms);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("ZEBLIN_BIN_DIR")) // where the sandbox finds the program
        qputenv("ZEBLIN_BIN_DIR", QFile::encodeName(QFileInfo(QStringLiteral(ZEBLIN_PROGRAM_PATH)).absolutePath()));
    const int seconds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    const int runs = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 10;
    std::printf("interval %d s; figures are one run's on a machine that may be shared\n\n", seconds);

    const IdleFigures bare = idleBare("bare Qt Widgets window", seconds);
    // What this machine charges for the wake-ups alone that a keyboard's light stream needs:
    // the floor under the idle figures of one keyboard.
    const int packets = ModelCatalog::lightFramePackets(QStringLiteral("ZK87"));
    const IdleFigures floor = idleBare("bare window, stream wake-ups only", seconds,
                                       {QStringLiteral("--stream"), QString::number(packets)});
    const IdleFigures none = idleProgram("program, no keyboard", QString(), false, seconds);
    const IdleFigures one = idleProgram("program, one keyboard, shown", QStringLiteral("ZK87"), false, seconds);
    const IdleFigures three = idleProgram("program, three keyboards, shown",
                                          QStringLiteral("ZK87,ZK98S,ZM68HE"), false, seconds);
    const IdleFigures first = idleProgram("program, one keyboard, first start", QStringLiteral("ZK87"), false,
                                          seconds, Start::First);

    QProcess tray;
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !trayer.isEmpty()) {
        tray.start(trayer, {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                            "--height", "24"});
        tray.waitForStarted(5000);
        waitMs(500);
    }
    const IdleFigures hidden = idleProgram(tray.state() == QProcess::Running ? "program, one keyboard, in the tray"
                                                                            : "program, one keyboard, minimised",
                                           QStringLiteral("ZK87"), true, seconds);
    if (tray.state() == QProcess::Running) {
        tray.terminate();
        tray.waitForFinished(5000);
    }

    double bareStart = 0, windowStart = 0;
    QList<qint64> ready;
    std::printf("\n");
    startTimes(runs, &bareStart, &windowStart, &ready);
    const qint64 slowestReady = ready.isEmpty() ? -1 : *std::max_element(ready.cbegin(), ready.cend());

    std::printf("\n%-44s %8s %8s\n", "figure", "measured", "target");
    std::printf("%-44s %8.2f %8s\n", "floor: bare window, stream wake-ups (% core)", floor.totalPercent, "-");
    std::printf("%-44s %8.2f %8.2f\n", "idle, one keyboard, shown (% core)", one.totalPercent, 2.0);
    std::printf("%-44s %8.2f %8.2f\n", "idle, one keyboard, hidden (% core)", hidden.totalPercent, 1.5);
    std::printf("%-44s %8.2f %8.2f\n", "each further keyboard (% core)", (three.totalPercent - one.totalPercent) / 2,
                0.3);
    std::printf("%-44s %8.2f %8.2f\n", "no keyboard (% core)", none.totalPercent, 0.3);
    std::printf("%-44s %8.2f %8s\n", "first start, update window open (% core)", first.totalPercent, "-");
    std::printf("%-44s %8.2f %8.2f\n", "resident, one keyboard / bare window",
                bare.residentMiB > 0 ? one.residentMiB / bare.residentMiB : -1, 1.15);
    std::printf("%-44s %8.2f %8.2f\n", "start to window / bare (medians)",
                bareStart > 0 ? windowStart / bareStart : -1, 2.0);
    std::printf("%-44s %8lld %8d\n", "slowest start to keyboard ready (ms)", slowestReady, 500);
    return 0;
}
