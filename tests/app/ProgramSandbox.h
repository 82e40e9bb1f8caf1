#pragma once
// A started copy of the program with its own HOME, XDG folders and instance suffix, so
// that tests of the program as a process run beside other tests.

#include "InstanceGuard.h"
#include "platform/InstanceSegment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

namespace programtest {


// One isolated user: folders and instance suffix shared by the copies started for it.
class UserSandbox
{
public:
    UserSandbox()
    {
        static int counter = 0;
        // A bounded set of names: a copy that was killed leaves its key behind, and the
        // next run reuses (and recovers) it instead of piling up new ones. The names differ
        // per test program and build folder, so that runs of other builds at the same time
        // meet no copy of this run.
        m_suffix = QStringLiteral("_%1_%2_%3")
                       .arg(QFileInfo(QCoreApplication::applicationFilePath()).baseName())
                       .arg(qHash(binDir()), 0, 16)
                       .arg(++counter);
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
        // The tests follow the program through its debug lines, which are off by default.
        m_env.insert("QT_LOGGING_RULES", "zeblin*.debug=true");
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
        // Killed copies leave their SysV segment behind: clear it. The segment goes once
        // its last attachment has gone, which can lag behind the process's end a little.
        InstanceSegment key(instanceKeyName());
        for (int i = 0; i < 40 && !key.clearIfUnheld(); ++i)
            QThread::msleep(50);
    }

    // The name of the copies' instance key.
    QString instanceKeyName() const
    {
        const QByteArray old = qgetenv("ZEBLIN_INSTANCE_SUFFIX");
        qputenv("ZEBLIN_INSTANCE_SUFFIX", m_suffix.toUtf8());
        const QString name = InstanceGuard::sharedMemoryKey();
        qputenv("ZEBLIN_INSTANCE_SUFFIX", old);
        return name;
    }

    QString appData() const { return m_env.value("XDG_DATA_HOME") + "/Zeblin/ZeblinKeyboard"; }
    QString userIni() const { return appData() + "/UserConfig/ZeblinConfig.ini"; }
    QString dumpDir() const { return appData() + "/dump"; }
    void setEnv(const QString &name, const QString &value) { m_env.insert(name, value); }
    void unsetEnv(const QString &name) { m_env.remove(name); }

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
inline bool waitForOutput(QProcess *p, QByteArray &log, const QByteArray &text, int timeoutMs = 30000)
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

} // namespace programtest
