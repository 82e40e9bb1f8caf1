// Start-up as a process: single instance per user, a stale key after kill -9, crash
// reports, the hidden autostart start. Every started copy gets its own HOME/XDG folders
// and its own instance suffix, so these tests run beside other tests.
#include "ZeblinTestMain.h"

#include "CrashHandler.h"
#include "InstanceGuard.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QThread>

#include <ctime>
#include <unistd.h>
#include <memory>

namespace {

// One isolated user: folders and instance suffix shared by the copies started for it.
class UserSandbox
{
public:
    UserSandbox()
    {
        static int counter = 0;
        // A bounded set of names: a copy that was killed leaves its key behind, and the
        // next run reuses (and recovers) it instead of piling up new ones. The names differ
        // per build folder, so that runs of other builds at the same time meet no copy of
        // this run.
        m_suffix = QStringLiteral("_tst_startup_%1_%2").arg(qHash(binDir()), 0, 16).arg(++counter);
        const QString home = m_dir.path() + "/home";
        QDir().mkpath(home);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("HOME", home);
        m_env.insert("XDG_CONFIG_HOME", home + "/.config");
        m_env.insert("XDG_DATA_HOME", home + "/.local/share");
        m_env.insert("XDG_CACHE_HOME", home + "/.cache");
        m_env.insert("XDG_STATE_HOME", home + "/.local/state");
        m_env.insert("ZEBLIN_INSTANCE_SUFFIX", m_suffix);
        m_env.insert("ZEBLIN_TEST", "1");
        m_env.insert("ZEBLIN_NO_CRASH_DIALOG", "1");
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        m_env.remove("ZEBLIN_TEST_CRASH");
    }
    ~UserSandbox()
    {
        for (auto &p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        // Killed copies leave their SysV segment behind: clear it.
        const QByteArray old = qgetenv("ZEBLIN_INSTANCE_SUFFIX");
        qputenv("ZEBLIN_INSTANCE_SUFFIX", m_suffix.toUtf8());
        // The segment goes once its last attachment has gone, which can lag behind the
        // process's end a little.
        QSharedMemory key(InstanceGuard::sharedMemoryKey());
        for (int i = 0; i < 40 && key.attach(); ++i) {
            key.detach();
            QThread::msleep(50);
        }
        qputenv("ZEBLIN_INSTANCE_SUFFIX", old);
    }

    QString appData() const { return m_env.value("XDG_DATA_HOME") + "/Zeblin/ZeblinKeyboard"; }
    QString userIni() const { return appData() + "/UserConfig/ZeblinConfig.ini"; }
    QString dumpDir() const { return appData() + "/dump"; }
    void setEnv(const QString &name, const QString &value) { m_env.insert(name, value); }

    void writeSetting(const QString &key, const QVariant &value)
    {
        QDir().mkpath(QFileInfo(userIni()).absolutePath());
        QSettings s(userIni(), QSettings::IniFormat);
        s.setValue(key, value);
    }

    QProcess *start(const QStringList &args = {}) { return startCommand(binDir() + "/zeblin-keyboard", args); }

    // The program under a shell that outlives it, so that the output of processes it
    // starts still arrives; the shell ends with the program's status (128 + signal).
    QProcess *startUnderShell()
    {
        return startCommand("/bin/sh", {"-c", "\"$0\"; s=$?; echo \"exit status $s\"; sleep 5; exit $s",
                                        binDir() + "/zeblin-keyboard"});
    }

    QProcess *startCommand(const QString &program, const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setWorkingDirectory(binDir());
        p->start(program, args);
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }

    static QString binDir()
    {
        const QString dir = qEnvironmentVariable("ZEBLIN_BIN_DIR");
        return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
    }

private:
    QTemporaryDir m_dir;
    QString m_suffix;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// Collects a process's output until it contains the text (or the process ended).
bool waitForOutput(QProcess *p, QByteArray &log, const QByteArray &text, int timeoutMs = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!log.contains(text)) {
        if (t.elapsed() > timeoutMs)
            return false;
        if (p->state() == QProcess::NotRunning) {
            log += p->readAll();
            return log.contains(text);
        }
        p->waitForReadyRead(100);
        log += p->readAll();
    }
    return true;
}

} // namespace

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
        QCOMPARE(second->exitCode(), 1);
        const QByteArray secondLog = second->readAll();
        QVERIFY2(secondLog.contains("EXE already runing"), secondLog.constData());
        QVERIFY2(!secondLog.contains("App Runing"), secondLog.constData()); // no data manager in the second copy

        QVERIFY2(waitForOutput(first, firstLog, "Main window raised, visible 1"), firstLog.constData());
        QCOMPARE(first->state(), QProcess::Running);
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
        QCOMPARE(third->exitCode(), 1);
    }

    void crashLeavesADump()
    {
        UserSandbox user;
        user.setEnv("ZEBLIN_TEST_CRASH", "1");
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
        // The notice skipped the instance guard (the crashed copy's key is still there) and
        // built no data manager.
        const QByteArray afterCrash = log.mid(log.indexOf("crash report written"));
        QVERIFY2(!afterCrash.contains("EXE already runing"), log.constData());
        QVERIFY2(!afterCrash.contains("App Runing"), log.constData());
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
        QTest::newRow("autostart, lower case") << QVariant(true) << QStringList{"--autoup"} << QByteArray("shown");
        QTest::newRow("autostart, upper case") << QVariant(true) << QStringList{"--AUTOUP"} << QByteArray("shown");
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
