// Start-up as a process: single instance per user, a stale or foreign key, crash
// reports, the hidden autostart start. Every started copy gets its own HOME/XDG folders
// and its own instance suffix, so these tests run beside other tests.
#include "ZeblinTestMain.h"

#include "CrashHandler.h"
#include "InstanceGuard.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <memory>

#include "ProgramSandbox.h"

using programtest::UserSandbox;
using programtest::waitForOutput;

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(UserSandbox::binDir() + "/zeblin-keyboard"), "the program is not built");
    }

    void secondCopyRaisesTheFirst()
    {
        UserSandbox user;
        // The first copy starts hidden (autostart), so raising it is visible.
        user.writeSetting("AutoStart/isAutoStart", true);
        QProcess *first = user.start({"--AutoUp"});
        QByteArray firstLog;
        QVERIFY2(waitForOutput(first, firstLog, "Main window hidden"), firstLog.constData());

        QProcess *second = user.start({"one", "two"});
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0); // handed over: nothing failed
        const QByteArray secondLog = second->readAll();
        QVERIFY2(secondLog.contains("EXE already runing"), secondLog.constData());
        QVERIFY2(!secondLog.contains("App Runing"), secondLog.constData()); // no data manager in the second copy

        QVERIFY2(waitForOutput(first, firstLog, "Main window raised, visible 1"), firstLog.constData());
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Warnings only, unless --verbose or QT_LOGGING_RULES asks for the debug lines; and
    // every debug line is in one of our categories.
    void debugLinesOnlyWhenAsked_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("rules"); // empty: QT_LOGGING_RULES not set
        QTest::addColumn<bool>("debugLines");
        QTest::newRow("by default") << QStringList{} << QString() << false;
        QTest::newRow("--verbose") << QStringList{"--verbose"} << QString() << true;
        QTest::newRow("QT_LOGGING_RULES") << QStringList{} << "zeblin*.debug=true" << true;
        QTest::newRow("QT_LOGGING_RULES over --verbose") << QStringList{"--verbose"} << "zeblin*.debug=false" << false;
    }
    void debugLinesOnlyWhenAsked()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, rules);
        QFETCH(bool, debugLines);
        UserSandbox user;
        user.setEnv("ZEBLIN_EMULATE", "ZK87");
        user.setEnv("ZEBLIN_TEST_INPUT", "1");
        user.setEnv("QT_MESSAGE_PATTERN", "%{type} [%{category}] %{message}");
        if (rules.isEmpty())
            user.unsetEnv("QT_LOGGING_RULES");
        else
            user.setEnv("QT_LOGGING_RULES", rules);
        user.writeSetting("CloseToTray/isCloseToTray", false);
        QProcess *p = user.start(args);
        QByteArray log;
        if (debugLines)
            QVERIFY2(waitForOutput(p, log, "Open device success", 60000), log.constData());
        // Read once the event loop runs, when the main window is there.
        p->write("close\n");
        QVERIFY(p->waitForFinished(60000));
        log += p->readAll();
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, log.constData());
        int debug = 0;
        for (const QByteArray &line : log.split('\n')) {
            if (line.startsWith("debug ") || line.startsWith("info ")) {
                ++debug;
                QVERIFY2(line.contains(" [zeblin]") || line.contains(" [zeblin."), line.constData());
            }
        }
        QVERIFY2((debug > 0) == debugLines, log.constData());
    }

    // --help, --version and an unknown switch answer on the spot: no window, and a running
    // copy is not raised by them.
    void switchesThatStartNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("--help") << QStringList{"--help"} << 0
                                << QByteArrayList{"Usage: zeblin-keyboard", "--AutoUp", "--version"};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArrayList{"zeblin-keyboard 1.0.0\n"};
        QTest::newRow("--version after a word") << QStringList{"one", "--version"} << 0
                                                << QByteArrayList{"zeblin-keyboard 1.0.0\n"};
        QTest::newRow("unknown switch") << QStringList{"--frobnicate"} << 2
                                        << QByteArrayList{"unknown switch --frobnicate", "Usage: zeblin-keyboard"};
        QTest::newRow("--AutoUp with an unknown one") << QStringList{"--AutoUp", "-x"} << 2
                                                      << QByteArrayList{"unknown switch -x", "--AutoUp"};
    }
    void switchesThatStartNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArrayList, expected);
        UserSandbox user;
        user.writeSetting("AutoStart/isAutoStart", true);
        QProcess *running = user.start({"--AutoUp"});
        QByteArray runningLog;
        QVERIFY2(waitForOutput(running, runningLog, "Main window hidden"), runningLog.constData());

        QProcess *p = user.start(args);
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), exitCode);
        const QByteArray log = p->readAll();
        for (const QByteArray &text : expected)
            QVERIFY2(log.contains(text), log.constData());
        QVERIFY2(!log.contains("EXE already runing"), log.constData());
        QVERIFY(!waitForOutput(running, runningLog, "Main window raised", 1500));
        QCOMPARE(running->state(), QProcess::Running);
    }

    // Without a display: one line that says so, exit status 1, no crash report.
    void startWithoutADisplay_data()
    {
        QTest::addColumn<QString>("display"); // empty: none set
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY") << QString() << QByteArray("no display to show the window on");
        QTest::newRow("a display nobody serves") << QStringLiteral(":917") << QByteArray("cannot connect to the display :917");
    }
    void startWithoutADisplay()
    {
        QFETCH(QString, display);
        QFETCH(QByteArray, expected);
        UserSandbox user;
        user.unsetEnv("QT_QPA_PLATFORM");
        user.unsetEnv("WAYLAND_DISPLAY");
        if (display.isEmpty())
            user.unsetEnv("DISPLAY");
        else
            user.setEnv("DISPLAY", display);
        QProcess *p = user.start();
        QVERIFY(p->waitForFinished(30000));
        const QByteArray log = p->readAll();
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        QCOMPARE(log.count('\n'), 1);
        QVERIFY2(log.endsWith('\n') && log.contains(expected), log.constData());
        QVERIFY2(QDir(user.dumpDir()).entryList({"*.dmp"}, QDir::Files).isEmpty(), log.constData());
        // The instance key was given back: the next start (with a display) runs.
        user.setEnv("QT_QPA_PLATFORM", "offscreen");
        QProcess *next = user.start();
        QByteArray nextLog;
        QVERIFY2(waitForOutput(next, nextLog, "Main window shown"), nextLog.constData());
        QVERIFY2(!nextLog.contains("stale instance key"), nextLog.constData());
    }

    // A wrong ZEBLIN_EMULATE entry names the models it takes.
    void wrongEmulatedModelListsTheModels()
    {
        UserSandbox user;
        user.setEnv("ZEBLIN_EMULATE", "zk87,ZK87");
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        QVERIFY2(waitForOutput(p, log, "(models, case-sensitive: ZK87, ZK75W, ZK75W@receiver, ZM68HE, ZK98S)"),
                 log.constData());
        QVERIFY2(log.contains("unknown model or model without a receiver: zk87 "), log.constData());
        QCOMPARE(log.count("unknown model"), 1);
    }

    void startsAfterTheFirstWasKilled()
    {
        UserSandbox user;
        QProcess *first = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(first, log, "Main window shown"), log.constData());
        first->kill();
        QVERIFY(first->waitForFinished(10000));

        QProcess *next = user.start();
        QByteArray nextLog;
        QVERIFY2(waitForOutput(next, nextLog, "Main window shown"), nextLog.constData());
        QVERIFY2(nextLog.contains("stale instance key cleared"), nextLog.constData());

        // And that copy is the running instance now.
        QProcess *third = user.start();
        QVERIFY(third->waitForFinished(30000));
        QCOMPARE(third->exitCode(), 0); // handed over to it
    }

    void crashLeavesADump_data()
    {
        QTest::addColumn<QString>("crash");
        QTest::newRow("main thread") << "1";
        // An overflowed stack leaves the handler no room unless its thread has a stack of
        // its own for signals.
        QTest::newRow("stack overflow in a thread") << "thread-stack";
    }
    void crashLeavesADump()
    {
        QFETCH(QString, crash);
        UserSandbox user;
        user.setEnv("ZEBLIN_TEST_CRASH", crash);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QProcess *crashing = user.start();
        QVERIFY(crashing->waitForFinished(60000));
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        const QByteArray log = crashing->readAll();
        QCOMPARE(crashing->exitStatus(), QProcess::CrashExit);
        QVERIFY2(log.contains("crash report written"), log.constData());

        const QStringList dumps = QDir(user.dumpDir()).entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        const QRegularExpression name("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.dmp$");
        QVERIFY2(name.match(dumps.first()).hasMatch(), qPrintable(dumps.first()));
        const QDateTime stamp = QDateTime::fromString(dumps.first().left(19), "yyyy_MM_dd_hh_mm_ss");
        QVERIFY(stamp.isValid());
        QVERIFY2(stamp.toSecsSinceEpoch() >= before - 1 && stamp.toSecsSinceEpoch() <= after + 1,
                 qPrintable(dumps.first()));

        QFile dump(user.dumpDir() + "/" + dumps.first());
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QByteArray text = dump.readAll();
        QVERIFY(text.contains("signal: 11 (SIGSEGV)"));
        QVERIFY(text.contains("backtrace:"));
        QVERIFY2(text.count('\n') > 8, text.constData()); // frames follow

        // A later start works: the crashed copy's key does not block it.
        user.setEnv("ZEBLIN_TEST_CRASH", "0");
        QProcess *next = user.start();
        QByteArray nextLog;
        QVERIFY2(waitForOutput(next, nextLog, "Main window shown"), nextLog.constData());
    }

    void crashShowsTheNoticeFromAFreshProcess()
    {
        UserSandbox user;
        user.setEnv("ZEBLIN_TEST_CRASH", "1");
        user.setEnv("ZEBLIN_NO_CRASH_DIALOG", "0");
        QProcess *crashing = user.startUnderShell();
        QByteArray log;
        // The notice process writes into the same output as the crashed copy.
        QVERIFY2(waitForOutput(crashing, log, "crash notice: Conflict, software out of operation!"), log.constData());
        QVERIFY2(waitForOutput(crashing, log, "exit status 139"), log.constData());
        // The notice says where the report is, skipped the instance guard (the crashed copy's
        // key is still there) and started no application of its own.
        const QStringList dumps = QDir(user.dumpDir()).entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        QVERIFY2(log.contains("A crash report was written to " + QFile::encodeName(user.dumpDir() + "/" + dumps.first())),
                 log.constData());
        const QByteArray afterCrash = log.mid(log.indexOf("crash report written"));
        QVERIFY2(!afterCrash.contains("EXE already runing"), log.constData());
        QVERIFY2(!afterCrash.contains("App Runing"), log.constData());
    }

    // Save-file temporaries that a killed copy left beside the store's files (the form Qt's
    // save file makes: the store's file name and six random letters) go at the next start;
    // the files themselves, a temporary still held open by a running writer and the user's
    // own copies that only look alike stay.
    void staleSaveFilesAreRemovedAtStart()
    {
        UserSandbox user;
        const QString folder = user.appData() + "/UserConfig/ZK87/0123456789abcdef0123456789abcdef";
        QVERIFY(QDir().mkpath(folder));
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        const QByteArray profile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\"/>\n";
        QVERIFY(write(folder + "/appProfile_Default.xml", profile));
        const QStringList stale { folder + "/appProfile_Default.xml.aBqxYz", folder + "/appProfile_FN.xml.QkwEzT",
                                  user.appData() + "/UserConfig/appMacro.xml.cOKqUO",
                                  user.appData() + "/UserConfig/SeniorKeyConfig.xml.ahoOvk" };
        for (const QString &path : stale)
            QVERIFY(write(path, "<?xml version=\"1.0\"?><zeblinSt"));
        const QStringList kept { folder + "/appProfile_Default.xml.unreadable-20261201-101010",
                                 folder + "/notes.txt.abcdef", folder + "/appProfile_Default.xml.abcde",
                                 folder + "/appProfile_Default.xml.backup", folder + "/appProfile_Default.xml.before",
                                 folder + "/appProfile_FN.xml.Backup", folder + "/appMacro.xml.BEFORE",
                                 folder + "/my-notes.xml.orig12", folder + "/my-notes.xml.aBqxYz",
                                 folder + "/appProfile_FN.xml.aB3xYz" };
        for (const QString &path : kept)
            QVERIFY(write(path, "x"));
        QFile live(folder + "/appProfile_FN.xml.LiVeAb");
        QVERIFY(live.open(QIODevice::WriteOnly));
        live.write("<?xml");
        live.flush();

        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        for (const QString &path : stale)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString &path : kept)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(QFileInfo::exists(live.fileName()));
        QFile file(folder + "/appProfile_Default.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), profile);
        QVERIFY2(log.contains("stale save file removed"), log.constData());
    }

    void crashTriggerNeedsTestMode()
    {
        UserSandbox user;
        user.setEnv("ZEBLIN_TEST_CRASH", "1");
        user.setEnv("ZEBLIN_TEST", "0");
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        QTest::qWait(1000);
        QCOMPARE(p->state(), QProcess::Running);
    }

    void autostartHides_data()
    {
        QTest::addColumn<QVariant>("autoStart");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("autostart, --AutoUp") << QVariant(true) << QStringList{"--AutoUp"} << QByteArray("hidden");
        // The marker is case-sensitive (a switch in another case is unknown: exit 2).
        QTest::newRow("autostart, lower case") << QVariant(true) << QStringList{"autoup"} << QByteArray("shown");
        QTest::newRow("autostart, upper case") << QVariant(true) << QStringList{"AUTOUP"} << QByteArray("shown");
        QTest::newRow("autostart, no marker") << QVariant(true) << QStringList{} << QByteArray("shown");
        QTest::newRow("autostart off, --AutoUp") << QVariant(false) << QStringList{"--AutoUp"} << QByteArray("shown");
        QTest::newRow("autostart not a bool") << QVariant("sometimes") << QStringList{"--AutoUp"} << QByteArray("shown");
    }

    void autostartHides()
    {
        QFETCH(QVariant, autoStart);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expected);
        UserSandbox user;
        user.writeSetting("AutoStart/isAutoStart", autoStart);
        QProcess *p = user.start(args);
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "--------------- Main window "), log.constData());
        waitForOutput(p, log, "-----------------\n", 2000);
        QVERIFY2(log.contains("Main window " + expected), log.constData());
    }

    void firstStartWritesSettings()
    {
        UserSandbox user;
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        QSettings s(user.userIni(), QSettings::IniFormat);
        QCOMPARE(s.value("Theme/selectThemeIndex").toInt(), 0);
        QCOMPARE(s.value("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
        QCOMPARE(s.value("oldVersion/VersionInfo").toString(), QString("V_1.00.00"));
        const int language = s.value("Language/selectLanguageIndex").toInt();
        QVERIFY(language >= 1 && language <= 15);
    }

    void startLanguage_data()
    {
        QTest::addColumn<QVariant>("saved"); // invalid: no saved key
        QTest::addColumn<int>("expected");
        QTest::newRow("none: system language") << QVariant() << 10;
        QTest::newRow("-1: system language") << QVariant(-1) << 10;
        QTest::newRow("saved Korean") << QVariant(5) << 5;
    }

    void startLanguage()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, expected);
        UserSandbox user;
        user.setEnv("LC_ALL", "de_DE.UTF-8");
        user.setEnv("LANG", "de_DE.UTF-8");
        if (saved.isValid())
            user.writeSetting("Language/selectLanguageIndex", saved);
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        QSettings s(user.userIni(), QSettings::IniFormat);
        QCOMPARE(s.value("Language/selectLanguageIndex").toInt(), expected);
    }

    void dumpNames_data()
    {
        QTest::addColumn<qint64>("epoch");
        QTest::addColumn<int>("offset");
        QTest::newRow("epoch") << qint64(0) << 0;
        QTest::newRow("leap day") << qint64(951782400) << 0;           // 2000-02-29
        QTest::newRow("year end, east") << qint64(1798761599) << 3600;  // crosses into a new year
        QTest::newRow("west") << qint64(1700000000) << -8 * 3600;
        QTest::newRow("far") << qint64(4102444800LL + 86399) << 19800;
    }

    void dumpNames()
    {
        QFETCH(qint64, epoch);
        QFETCH(int, offset);
        char name[32];
        CrashHandler::formatDumpName(epoch, offset, name);
        const QString expected =
            QDateTime::fromSecsSinceEpoch(epoch, Qt::OffsetFromUTC, offset).toString("yyyy_MM_dd_hh_mm_ss") + ".dmp";
        QCOMPARE(QString::fromLatin1(name), expected);
    }

    // A segment of another program under the first key of our name (as an ftok key of
    // any program can be): the program starts, and a second copy still finds the first.
    // A segment of ours that nobody holds (a killed copy's) is cleared.
    void segmentUnderOurKey_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("held");
        QTest::newRow("another program's, held") << 4096 << QByteArray("other\n") << true;
        QTest::newRow("another program's of our size") << int(InstanceSegment::SegmentBytes) << QByteArray("other\n")
                                                       << true;
        QTest::newRow("another program's, nobody attached") << 64 << QByteArray() << false;
        QTest::newRow("ours, left by a killed copy") << int(InstanceSegment::SegmentBytes) << QByteArray() << false;
    }
    void segmentUnderOurKey()
    {
        QFETCH(int, bytes);
        QFETCH(QByteArray, contents);
        QFETCH(bool, held);
        UserSandbox user;
        const QString name = user.instanceKeyName();
        if (contents.isEmpty() && bytes == InstanceSegment::SegmentBytes)
            contents = InstanceSegment::contentsOf(name);
        const int id = shmget(key_t(InstanceSegment::keyOf(name, 0)), size_t(bytes), IPC_CREAT | IPC_EXCL | 0600);
        QVERIFY2(id >= 0, std::strerror(errno));
        void *at = shmat(id, nullptr, 0);
        // Removed however the test ends (gone already when the program took it as ours).
        const auto removeSegment = qScopeGuard([&] {
            if (at != reinterpret_cast<void *>(-1))
                shmdt(at);
            shmctl(id, IPC_RMID, nullptr);
        });
        QVERIFY(at != reinterpret_cast<void *>(-1));
        std::memcpy(at, contents.constData(), size_t(contents.size()));
        if (!held) {
            shmdt(at);
            at = reinterpret_cast<void *>(-1);
        }
        const bool ours = contents == InstanceSegment::contentsOf(name);

        QProcess *first = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(first, log, "Main window shown"), log.constData());
        // A foreign segment is passed by at once; ours is found, then cleared as stale.
        QVERIFY2(log.contains("EXE already runing") == ours, log.constData());
        QVERIFY2(!log.contains("no answer"), log.constData());
        QCOMPARE(log.contains("stale instance key cleared"), ours);

        QProcess *second = user.start();
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 0); // handed over to the first
        QVERIFY2(second->readAll().contains("EXE already runing"), log.constData());
    }

    // The instance key and the socket name carry the user id (and the test suffix), so
    // two users on one machine never meet on them.
    void instanceNamesArePerUser()
    {
        const QByteArray old = qgetenv("ZEBLIN_INSTANCE_SUFFIX");
        qputenv("ZEBLIN_INSTANCE_SUFFIX", "_x");
        const QString uid = QString::number(qulonglong(getuid()));
        QCOMPARE(InstanceGuard::sharedMemoryKey(), InstanceGuard::baseKey() + "_" + uid + "_x");
        QCOMPARE(InstanceGuard::localServerName("zeblin-keyboard"), "zeblin-keyboard_" + uid + "_x");
        qputenv("ZEBLIN_INSTANCE_SUFFIX", old);
    }
};

ZEBLIN_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
