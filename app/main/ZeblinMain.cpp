// Process entry: crash reports, the single-instance key, high-DPI scaling, then the
// application object and its event loop. It sits above every layer: here the main window
// of ui/ is handed to the application core as a factory.
#include "app/main/ZeblinMain.h"

#include "app/CommandLine.h"
#include "app/CrashHandler.h"
#include "app/DAppllication.h"
#include "app/InstanceGuard.h"
#include "app/PreparedThread.h"
#include "app/QuitSignals.h"
#include "platform/InstanceSegment.h"
#include "platform/ZeblinLog.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QAction>
#include <QByteArrayList>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>
#include <unistd.h>

namespace {

// The index of the argument, 0 when it is not there.
int argumentIndex(int argc, char **argv, const char *wanted)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], wanted) == 0)
            return i;
    }
    return 0;
}

int overflowStack(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    if (depth == INT_MAX) // never: the stack ends long before
        return 0;
    return overflowStack(depth + 1) + frame[0];
}

// Tests can make a started program crash on purpose (only when ZEBLIN_TEST=1 is set):
// ZEBLIN_TEST_CRASH=1 a SIGSEGV on the main thread, "thread-stack" a stack overflow in a
// thread started the way the program starts its threads.
void armTestCrash()
{
    if (qgetenv("ZEBLIN_TEST") != "1")
        return;
    const QByteArray kind = qgetenv("ZEBLIN_TEST_CRASH");
    if (kind == "1") {
        QTimer::singleShot(300, [] { std::raise(SIGSEGV); });
    } else if (kind == "thread-stack") {
        QTimer::singleShot(300, [] {
            PreparedThreads::start([] { overflowStack(0); }).detach();
        });
    }
}

// Tests of a started program quit it the way a user does, by a line on its input
// (ZEBLIN_TEST=1 and ZEBLIN_TEST_INPUT=1): "tray-quit" (the tray menu's Quit) or "close"
// (the window's close button).
void armTestInput(QObject *parent)
{
    if (qgetenv("ZEBLIN_TEST") != "1" || qgetenv("ZEBLIN_TEST_INPUT") != "1")
        return;
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, parent);
    QObject::connect(input, &QSocketNotifier::activated, input, [input](int fd) {
        char buffer[64] = {};
        const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
        if (n <= 0) {
            input->setEnabled(false);
            return;
        }
        const QByteArray line = QByteArray(buffer, int(n)).trimmed();
        AppMainWindow *main = DAppllication::instance() ? DAppllication::instance()->mainWindow() : nullptr;
        auto *window = main ? qobject_cast<DMainWidget *>(main->windowWidget()) : nullptr;
        if (!window)
            return;
        if (line == "tray-quit" && !window->trayMenu()->actions().isEmpty()) {
            window->trayMenu()->actions().last()->trigger();
        } else if (line == "close") {
            if (auto *close = window->findChild<QPushButton *>(QStringLiteral("pushButton_Close")))
                close->click();
        }
    });
}

// The platform the user chose: -platform on the command line, else QT_QPA_PLATFORM; empty
// when neither names one.
QByteArray requestedPlatform(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QByteArray(argv[i + 1]);
    }
    return qgetenv("QT_QPA_PLATFORM");
}

// Under a Wayland session the toolkit would start as a native Wayland client (where its
// Wayland plugin is installed), and none of the X facilities the program relies on exists
// there: the hooks, XTest keys, moving its own windows. So with an X display at hand
// (Xwayland) and no platform chosen by the user, the program asks for xcb; in a Wayland
// session Wayland comes next, for an X display that cannot be reached. It asks through its
// own arguments ("-platform xcb" after the program's name, which the toolkit takes out
// again), so that no program it starts inherits the choice.
void preferXcb(int &argc, char **&argv)
{
    if (!requestedPlatform(argc, argv).isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    static char platformSwitch[] = "-platform";
    static char xcb[] = "xcb";
    static char xcbThenWayland[] = "xcb;wayland";
    static std::vector<char *> arguments;
    arguments.assign(argv, argv + argc);
    arguments.insert(arguments.begin() + 1,
                     {platformSwitch, qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? xcb : xcbThenWayland});
    arguments.push_back(nullptr);
    argc += 2;
    argv = arguments.data();
}

bool needsDisplay(const QByteArray &platform)
{
    if (platform.isEmpty())
        return true;
    // "xcb", "wayland", "wayland-egl", "xcb:wayland" ...: each wants a display server.
    for (const QByteArray &name : platform.split(';')) {
        if (!name.startsWith("xcb") && !name.startsWith("wayland"))
            return false;
    }
    return true;
}

void printLine(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

constexpr const char *kNoDisplayLine =
    "zeblin-keyboard: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
constexpr const char *kDisplayRefusedLine = "zeblin-keyboard: cannot connect to the display %s\n";

InstanceSegment *g_instanceKey = nullptr;

// While the application object connects to the display: the platform plugin's messages
// are held back, and its fatal message when no display can be reached becomes one line
// and exit status 1 (instead of an abort, which would leave a crash report). The held
// back messages go out when the start succeeds.
struct DisplayStartGuard
{
    static QtMessageHandler previous;
    static QList<std::tuple<QtMsgType, QByteArray, QString>> &held()
    {
        static QList<std::tuple<QtMsgType, QByteArray, QString>> messages;
        return messages;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
            const QByteArray display = qgetenv("DISPLAY");
            std::fprintf(stderr, kDisplayRefusedLine,
                         display.isEmpty() ? qgetenv("WAYLAND_DISPLAY").constData() : display.constData());
            std::fflush(stderr);
            if (g_instanceKey)
                g_instanceKey->release();
            std::_Exit(1);
        }
        if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
            held().append(std::make_tuple(type, QByteArray(context.category), message));
            return;
        }
        previous(type, context, message);
    }
    DisplayStartGuard() { previous = qInstallMessageHandler(handler); }
    ~DisplayStartGuard()
    {
        qInstallMessageHandler(previous);
        for (const auto &message : qAsConst(held())) {
            const QByteArray category = std::get<1>(message);
            const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
            previous(std::get<0>(message), context, std::get<2>(message));
        }
        held().clear();
    }
};
QtMessageHandler DisplayStartGuard::previous = nullptr;

// The toolkit's shared pool (it scales and converts large pictures with it) ends its
// threads when it goes, and a Qt thread's system thread still drops the thread's data
// after its wait() has returned. Ended here, before the application object goes, and
// waited for until their system threads are gone, they leave nothing behind when the
// program ends right after (a leak checker would count that data as lost).
bool poolThreadsRunning()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            return true;
    }
    return false;
}

void endSharedPool()
{
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 2000 && poolThreadsRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

int zeblinMain(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zeblin"));
    QCoreApplication::setApplicationName(QStringLiteral("ZeblinKeyboard"));
    // The lines of our logging category as they are, without the category's name before them.
    if (qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN"))
        qSetMessagePattern(QStringLiteral("%{message}"));

    // What the command line asks for that needs no window, before anything starts (so a
    // running copy is not raised by it).
    const CommandLine::Parsed command = CommandLine::parse(argc, argv);
    // Quiet unless asked: warnings only; --verbose turns on our debug lines.
    // QT_LOGGING_RULES, read after these rules, still decides over both.
    QLoggingCategory::setFilterRules(command.verbose ? QStringLiteral("zeblin*.debug=true")
                                                     : QStringLiteral("*.debug=false\n*.info=false"));
    switch (command.action) {
    case CommandLine::Action::Help:
        printLine(stdout, CommandLine::helpText());
        return 0;
    case CommandLine::Action::Version:
        printLine(stdout, CommandLine::versionText());
        return 0;
    case CommandLine::Action::Unknown:
        printLine(stderr, CommandLine::unknownText(command.unknownSwitch) + CommandLine::helpText());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (needsDisplay(requestedPlatform(argc, argv)) && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplayLine, stderr);
        return 1;
    }
    preferXcb(argc, argv);

    // The message after a crash comes from a fresh process that bypasses the guard.
    if (const int notice = argumentIndex(argc, argv, CrashHandler::noticeSwitch())) {
        const QString report = notice + 1 < argc ? QFile::decodeName(argv[notice + 1]) : QString();
        QApplication application(argc, argv);
        return CrashHandler::showCrashNotice(report);
    }

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    CrashHandler::install(appData + QStringLiteral("/dump"));
    // From here on SIGTERM and SIGINT wait for the event loop, which ends the program cleanly.
    QuitSignals::install();

    // Static, so that the key is released also when the program ends through exit()
    // (the quit paths of the main window do).
    static InstanceSegment instanceKey;
    instanceKey.setName(InstanceGuard::sharedMemoryKey());
    bool alreadyRunning = false;
    if (!InstanceGuard::takeKey(instanceKey)) {
        qCDebug(zeblinLog).noquote() << "--------------- EXE already runing -----------------";
        alreadyRunning = true;
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Every window is drawn by the raster engine, yet Qt's X11 OpenGL integration would load
    // the GL driver stack (tens of megabytes resident) with the first window all the same.
    // A value the user set stands.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    DAppllication::setMainWindowFactory([] { return new DMainWidget; });

    int result = 1;
    {
        g_instanceKey = &instanceKey;
        auto displayGuard = std::make_unique<DisplayStartGuard>();
        DAppllication app(InstanceGuard::baseKey(), argc, argv, alreadyRunning, &instanceKey);
        displayGuard.reset();
        qCDebug(zeblinLog).noquote() << "Platform:" << QGuiApplication::platformName();
        // Handed over to the running copy, which comes to the front: done.
        if (app.isRunning())
            return 0;

        // The handler cannot ask for the local time offset; keep it current.
        QTimer clock;
        QObject::connect(&clock, &QTimer::timeout, [] { CrashHandler::refreshClock(); });
        clock.start(10 * 60 * 1000);

        QuitSignals::listen(&app);
        armTestCrash();
        armTestInput(&app);
        result = app.exec();
        endSharedPool();
    }
    return result;
}
