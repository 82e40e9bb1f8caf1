#pragma once
// Test entry that isolates every test program: a fresh temporary HOME and XDG folders
// before the application object exists, so nothing touches the real user's files.
//
//   ZEBLIN_TEST_MAIN(MyTest)          -> QApplication (widgets)
//   ZEBLIN_TEST_MAIN_CORE(MyTest)     -> QCoreApplication

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace ZeblinTest {

// Points HOME and the XDG folders into a temporary folder that lives as long as the
// returned object. XDG_RUNTIME_DIR is kept when the test command set one (the private
// sound server lives there).
class IsolatedHome
{
public:
    IsolatedHome()
    {
        m_dir.setAutoRemove(true);
        const QString root = m_dir.path();
        setDir("HOME", root + "/home");
        setDir("XDG_CONFIG_HOME", root + "/home/.config");
        setDir("XDG_DATA_HOME", root + "/home/.local/share");
        setDir("XDG_CACHE_HOME", root + "/home/.cache");
        setDir("XDG_STATE_HOME", root + "/home/.local/state");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            setDir("XDG_RUNTIME_DIR", root + "/runtime");
            QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    QString path() const { return m_dir.path(); }

private:
    static void setDir(const char *name, const QString &path)
    {
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    QTemporaryDir m_dir;
};

} // namespace ZeblinTest

#define ZEBLIN_TEST_MAIN_IMPL(TestObject, AppClass)                                   \
    int main(int argc, char **argv)                                                   \
    {                                                                                 \
        ZeblinTest::IsolatedHome home;                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                           \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                  \
        AppClass app(argc, argv);                                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("Zeblin"));              \
        QCoreApplication::setApplicationName(QStringLiteral("ZeblinKeyboard"));       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                      \
        TestObject tc;                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                    \
        return QTest::qExec(&tc, argc, argv);                                         \
    }

#define ZEBLIN_TEST_MAIN(TestObject) ZEBLIN_TEST_MAIN_IMPL(TestObject, QApplication)
#define ZEBLIN_TEST_MAIN_CORE(TestObject) ZEBLIN_TEST_MAIN_IMPL(TestObject, QCoreApplication)
