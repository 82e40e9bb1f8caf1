#pragma once
// Test entry that isolates every test program: a fresh temporary HOME and XDG folders
// before the application object exists, so nothing touches the real user's files.
//
//   ZEBLIN_TEST_MAIN(MyTest)          -> QApplication (widgets)
//   ZEBLIN_TEST_MAIN_CORE(MyTest)     -> QCoreApplication
//
// The user folder starts as after an earlier run of this version (its settings file holds
// only that version), so no window opens the automatic firmware update on its own.
// ZEBLIN_TEST_MAIN_FIRST_START(MyTest) leaves the folder empty, as at the very first start.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

// Sanitizer builds run every test several times slower; tests/CMakeLists.txt sets the
// factor their long waits grow by.
#ifndef ZEBLIN_WAIT_SCALE
#define ZEBLIN_WAIT_SCALE 1
#endif
// QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE wait for their condition as long as a busy
// machine or a sanitizer build may need; they return as soon as it holds.
#define ZEBLIN_TRY_TIMEOUT_MS (15000 * ZEBLIN_WAIT_SCALE)
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), ZEBLIN_TRY_TIMEOUT_MS)
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), ZEBLIN_TRY_TIMEOUT_MS)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, ZEBLIN_TRY_TIMEOUT_MS)

namespace ZeblinTest {

// Points HOME, the XDG folders and the temporary folder (TMPDIR) into a temporary folder
// that lives as long as the returned object, so test programs running side by side never see
// each other's files. XDG_RUNTIME_DIR is kept when the test command set one (the private
// sound server lives there).
class IsolatedHome
{
public:
    IsolatedHome()
    {
        m_dir.setAutoRemove(true);
        const QString root = m_dir.path();
        setDir("TMPDIR", root + "/tmp");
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

// Writes the version of this build as the one the previous run stored.
inline void startAsAfterAnEarlierRun()
{
    QSettings defaults(QStringLiteral(":/images/configDir/ZeblinDefaultConfig.ini"), QSettings::IniFormat);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
    QDir().mkpath(folder);
    QSettings user(folder + "/ZeblinConfig.ini", QSettings::IniFormat);
    user.setValue("oldVersion/VersionInfo", defaults.value("AppVersion/Version"));
    user.sync();
}

// With ZEBLIN_TEST_PART=k/n (tests/CMakeLists.txt, PARTS) the program runs every n-th of
// its test functions from the k-th on, in the order they are declared; false when the part
// is malformed or holds no function. Arguments that name functions themselves win.
inline bool selectPart(const QMetaObject *test, QStringList *arguments)
{
    const QByteArray part = qgetenv("ZEBLIN_TEST_PART");
    if (part.isEmpty() || arguments->size() > 1)
        return true;
    const QList<QByteArray> kn = part.split('/');
    const int k = kn.value(0).toInt();
    const int n = kn.size() == 2 ? kn.value(1).toInt() : 0;
    if (n < 1 || k < 1 || k > n)
        return false;
    static const QList<QByteArray> fixtures{"initTestCase", "initTestCase_data", "cleanupTestCase", "init", "cleanup"};
    int index = 0;
    bool any = false;
    for (int m = test->methodOffset(); m < test->methodCount(); ++m) {
        const QMetaMethod method = test->method(m);
        const QByteArray name = method.name();
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || name.endsWith("_data") || fixtures.contains(name))
            continue;
        if (index++ % n == k - 1) {
            *arguments << QString::fromLatin1(name);
            any = true;
        }
    }
    return any;
}

} // namespace ZeblinTest

#define ZEBLIN_TEST_MAIN_IMPL(TestObject, AppClass, earlierRun)                                   \
    int main(int argc, char **argv)                                                   \
    {                                                                                 \
        ZeblinTest::IsolatedHome home;                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                           \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                  \
        AppClass app(argc, argv);                                                     \
        QCoreApplication::setOrganizationName(QStringLiteral("Zeblin"));              \
        QCoreApplication::setApplicationName(QStringLiteral("ZeblinKeyboard"));       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                      \
        if (earlierRun)                                                               \
            ZeblinTest::startAsAfterAnEarlierRun();                                   \
        TestObject tc;                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                    \
        QStringList arguments = app.arguments();                                      \
        if (!ZeblinTest::selectPart(tc.metaObject(), &arguments)) {                   \
            qCritical("ZEBLIN_TEST_PART=%s selects no test function", qgetenv("ZEBLIN_TEST_PART").constData()); \
            return 1;                                                                 \
        }                                                                             \
        return QTest::qExec(&tc, arguments);                                          \
    }

#define ZEBLIN_TEST_MAIN(TestObject) ZEBLIN_TEST_MAIN_IMPL(TestObject, QApplication, true)
#define ZEBLIN_TEST_MAIN_CORE(TestObject) ZEBLIN_TEST_MAIN_IMPL(TestObject, QCoreApplication, true)
#define ZEBLIN_TEST_MAIN_FIRST_START(TestObject) ZEBLIN_TEST_MAIN_IMPL(TestObject, QApplication, false)
