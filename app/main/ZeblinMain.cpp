// Process entry: crash reports, the single-instance key, high-DPI scaling, then the
// application object and its event loop. It sits above every layer: here the main window
// of ui/ is handed to the application core as a factory.
#include "app/main/ZeblinMain.h"

#include "app/CrashHandler.h"
#include "app/DAppllication.h"
#include "app/InstanceGuard.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QDebug>
#include <QDir>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstring>

namespace {

bool hasArgument(int argc, char **argv, const char *wanted)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], wanted) == 0)
            return true;
    }
    return false;
}

// Tests can make a started program crash on purpose (only when ZEBLIN_TEST=1 is set).
void armTestCrash()
{
    if (qgetenv("ZEBLIN_TEST") != "1" || qgetenv("ZEBLIN_TEST_CRASH") != "1")
        return;
    QTimer::singleShot(300, [] { std::raise(SIGSEGV); });
}

} // namespace

int zeblinMain(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zeblin"));
    QCoreApplication::setApplicationName(QStringLiteral("ZeblinKeyboard"));

    // The message after a crash comes from a fresh process that bypasses the guard.
    if (hasArgument(argc, argv, CrashHandler::noticeSwitch())) {
        QApplication notice(argc, argv);
        return CrashHandler::showCrashNotice();
    }

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    CrashHandler::install(appData + QStringLiteral("/dump"));

    // Static, so that the key is released also when the program ends through exit()
    // (the quit paths of the main window do).
    static QSharedMemory instanceKey;
    instanceKey.setKey(InstanceGuard::sharedMemoryKey());
    bool alreadyRunning = false;
    if (!InstanceGuard::takeKey(instanceKey)) {
        qDebug().noquote() << "--------------- EXE already runing -----------------";
        alreadyRunning = true;
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    DAppllication::setMainWindowFactory([] { return new DMainWidget; });

    int result = 1;
    {
        DAppllication app(InstanceGuard::baseKey(), argc, argv, alreadyRunning, &instanceKey);
        if (app.isRunning())
            return 1;

        // The handler cannot ask for the local time offset; keep it current.
        QTimer clock;
        QObject::connect(&clock, &QTimer::timeout, [] { CrashHandler::refreshClock(); });
        clock.start(10 * 60 * 1000);

        armTestCrash();
        result = app.exec();
    }
    return result;
}
