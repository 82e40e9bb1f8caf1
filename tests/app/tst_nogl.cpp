// The started program on an X display: its windows are drawn by the raster engine, so the
// GL driver stack is never loaded; a GL integration the user names is still taken.
#include "ProgramSandbox.h"
#include "ZeblinTestMain.h"

#include <QFile>

using namespace programtest;

class TestNoGl : public QObject
{
    Q_OBJECT
private slots:
    void glStackOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("integration"); // QT_XCB_GL_INTEGRATION; empty: unset
        QTest::addColumn<bool>("loaded");
        QTest::newRow("not named") << QString() << false;
        QTest::newRow("named by the user") << QStringLiteral("xcb_glx") << true;
    }
    void glStackOnlyWhenAsked()
    {
        QFETCH(QString, integration);
        QFETCH(bool, loaded);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        UserSandbox user;
        user.setEnv("QT_QPA_PLATFORM", "xcb");
        if (integration.isEmpty())
            user.unsetEnv("QT_XCB_GL_INTEGRATION");
        else
            user.setEnv("QT_XCB_GL_INTEGRATION", integration);
        QProcess *p = user.start();
        QByteArray log;
        QVERIFY2(waitForOutput(p, log, "Main window shown"), log.constData());
        QFile maps(QStringLiteral("/proc/%1/maps").arg(p->processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QCOMPARE(maps.readAll().contains("xcbglintegrations"), loaded);
    }
};

ZEBLIN_TEST_MAIN_CORE(TestNoGl)
#include "tst_nogl.moc"
