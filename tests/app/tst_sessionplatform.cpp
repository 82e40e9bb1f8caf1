// The started program in a Wayland session (tests/common/own-wayland.sh) where the toolkit's
// Wayland plugin is installed: with an X display at hand and no platform chosen it runs on
// xcb, through Xwayland, also where the session names a desktop the toolkit would start a
// native Wayland client for; a platform the user chose is kept, and without an X display, or
// with one that cannot be reached, it starts on Wayland.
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
        QTest::addColumn<QString>("display");   // DISPLAY: empty the session's, "-" unset
        QTest::addColumn<QByteArray>("platform"); // the platform the program runs on
        const QByteArray xcb("xcb"), wayland("wayland");
        QTest::newRow("none chosen") << QString() << QStringList() << QString() << xcb;
        QTest::newRow("chosen in QT_QPA_PLATFORM") << "wayland" << QStringList() << QString() << wayland;
        QTest::newRow("chosen by -platform") << QString() << QStringList({"-platform", "wayland"}) << QString() << wayland;
        QTest::newRow("no X display") << QString() << QStringList() << "-" << wayland;
        QTest::newRow("an X display that is not there") << QString() << QStringList() << ":999" << wayland;
    }
    void platformOfTheSession()
    {
        QFETCH(QString, env);
        QFETCH(QStringList, args);
        QFETCH(QString, display);
        QFETCH(QByteArray, platform);
        UserSandbox user;
        // A desktop for which the toolkit picks Wayland on its own.
        user.setEnv("XDG_SESSION_TYPE", "wayland");
        user.setEnv("XDG_CURRENT_DESKTOP", "KDE");
        user.unsetEnv("XDG_SESSION_DESKTOP");
        if (env.isEmpty())
            user.unsetEnv("QT_QPA_PLATFORM");
        else
            user.setEnv("QT_QPA_PLATFORM", env);
        if (display == QLatin1String("-"))
            user.unsetEnv("DISPLAY");
        else if (!display.isEmpty())
            user.setEnv("DISPLAY", display);
        QProcess *p = user.start(args);
        QByteArray log;
        // Said once the application object is built, after the main window was shown.
        QVERIFY2(waitForOutput(p, log, "Platform: " + platform + '\n'), log.constData());
        QVERIFY2(log.contains("Main window shown"), log.constData());
        // The toolkit's own plugin for it is the one it runs on.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(p->processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray plugin = platform == "xcb" ? "/platforms/libqxcb.so" : "/platforms/libqwayland-generic.so";
        QVERIFY(maps.readAll().contains(plugin));
    }
};

ZEBLIN_TEST_MAIN_CORE(TestSessionPlatform)
#include "tst_sessionplatform.moc"
