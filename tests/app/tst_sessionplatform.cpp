// The started program in a Wayland session (tests/common/own-wayland.sh) where the toolkit's
// Wayland plugin is installed: with an X display at hand and no platform chosen it runs on
// xcb, through Xwayland, also where the session names a desktop the toolkit would start a
// native Wayland client for; a platform the user chose is kept, and without an X display it
// starts on Wayland.
#include "ProgramSandbox.h"
#include "ZeblinTestMain.h"

#include <QFile>

using namespace programtest;

class TestSessionPlatform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs a Wayland session with Xwayland (tests/common/own-wayland.sh)");
    }

    void platformOfTheSession_data()
    {
        QTest::addColumn<QString>("env");       // QT_QPA_PLATFORM; empty: unset
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("display");      // DISPLAY kept
        QTest::addColumn<QByteArray>("plugin"); // the platform plugin the program loads
        QTest::newRow("none chosen") << QString() << QStringList() << true << QByteArray("libqxcb.so");
        QTest::newRow("chosen in QT_QPA_PLATFORM") << "wayland" << QStringList() << true
                                                   << QByteArray("libqwayland-generic.so");
        QTest::newRow("chosen by -platform") << QString() << QStringList({"-platform", "wayland"}) << true
                                             << QByteArray("libqwayland-generic.so");
        QTest::newRow("no X display") << QString() << QStringList() << false << QByteArray("libqwayland-generic.so");
    }
    void platformOfTheSession()
    {
        QFETCH(QString, env);
        QFETCH(QStringList, args);
        QFETCH(bool, display);
        QFETCH(QByteArray, plugin);
        UserSandbox user;
        // A desktop for which the toolkit picks Wayland on its own.
        user.setEnv("XDG_SESSION_TYPE", "wayland");
        user.setEnv("XDG_CURRENT_DESKTOP", "KDE");
        user.unsetEnv("XDG_SESSION_DESKTOP");
        if (env.isEmpty())
            user.unsetEnv("QT_QPA_PLATFORM");
        else
            user.setEnv("QT_QPA_PLATFORM", env);
        if (!display)
            user.unsetEnv("DISPLAY");
        QProcess *p = user.start(args);
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        QFile maps(QStringLiteral("/proc/%1/maps").arg(p->processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        for (const QByteArray &name : {QByteArray("libqxcb.so"), QByteArray("libqwayland-generic.so")})
            QVERIFY2(loaded.contains("/platforms/" + name) == (name == plugin), name.constData());
    }
};

ZEBLIN_TEST_MAIN_CORE(TestSessionPlatform)
#include "tst_sessionplatform.moc"
