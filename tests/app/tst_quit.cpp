// Quitting the started program while three emulated keyboards are open, by each way a
// user or the session ends it: the tray's Quit, the close button with close-to-tray off,
// SIGTERM and SIGINT, also while it starts. Each ends with status 0, no crash report and no
// sanitizer report: the keyboards' I/O threads are joined before the SDK goes.
#include "ZeblinTestMain.h"

#include "ProgramSandbox.h"

#include <QThread>

#include <csignal>

using programtest::UserSandbox;
using programtest::waitForOutput;

class QuitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(UserSandbox::binDir() + "/zeblin-keyboard"), "the program is not built");
    }

    void quitWithKeyboardsOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tray Quit") << "tray-quit";
        QTest::newRow("close button") << "close";
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("SIGINT") << "SIGINT";
    }
    void quitWithKeyboardsOpen()
    {
        QFETCH(QString, how);
        UserSandbox user;
        user.setEnv("ZEBLIN_EMULATE", "ZK87,ZK98S,ZM68HE");
        user.setEnv("ZEBLIN_TEST_INPUT", "1");
        user.writeSetting("CloseToTray/isCloseToTray", false);
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown", 60000 * ZEBLIN_WAIT_SCALE), log.constData());
        QVERIFY2(QTest::qWaitFor([&] {
                     log += p->readAll();
                     return log.count("Open device success") >= 3 || p->state() == QProcess::NotRunning;
                 }, 30000 * ZEBLIN_WAIT_SCALE),
                 log.constData());
        QCOMPARE(log.count("Open device success"), 3);

        if (how == "SIGTERM" || how == "SIGINT")
            QCOMPARE(::kill(pid_t(p->processId()), how == "SIGTERM" ? SIGTERM : SIGINT), 0);
        else
            p->write(how.toLatin1() + '\n');
        QVERIFY(p->waitForFinished(60000 * ZEBLIN_WAIT_SCALE));
        log += p->readAll();
        QVERIFY2(p->exitStatus() == QProcess::NormalExit, log.constData());
        QVERIFY2(p->exitCode() == 0, log.constData());
        QVERIFY2(!log.contains("crash report written"), log.constData());
        QVERIFY2(!log.contains("Sanitizer") && !log.contains("runtime error"), log.constData());
        QVERIFY(QDir(user.dumpDir()).entryList({"*.dmp"}, QDir::Files).isEmpty());
    }

    // A signal while the program starts (the settings read, the window built, the first
    // enumeration) ends it as cleanly as one after the window is shown. The moments count
    // from the first line the program writes once it has started.
    void signalDuringStartUp_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addColumn<int>("afterMs");
        for (int sig : {SIGTERM, SIGINT}) {
            for (int ms : {0, 60, 200, 450})
                QTest::addRow("%s %d ms", sig == SIGTERM ? "SIGTERM" : "SIGINT", ms) << sig << ms;
        }
    }
    void signalDuringStartUp()
    {
        QFETCH(int, sig);
        QFETCH(int, afterMs);
        UserSandbox user;
        user.setEnv("ZEBLIN_EMULATE", "ZK87,ZM68HE");
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "App Runing", 60000), log.constData());
        if (afterMs > 0)
            QThread::msleep(ulong(afterMs));
        QCOMPARE(::kill(pid_t(p->processId()), sig), 0);
        QVERIFY(p->waitForFinished(60000));
        log += p->readAll();
        QVERIFY2(p->exitStatus() == QProcess::NormalExit, log.constData());
        QVERIFY2(p->exitCode() == 0, log.constData());
        QVERIFY2(log.contains(QStringLiteral("App Exit (signal %1)").arg(sig).toLatin1()), log.constData());
        QVERIFY2(!log.contains("Sanitizer") && !log.contains("runtime error"), log.constData());
        QVERIFY(QDir(user.dumpDir()).entryList({"*.dmp"}, QDir::Files).isEmpty());
    }
};

ZEBLIN_TEST_MAIN(QuitTest)
#include "tst_quit.moc"
