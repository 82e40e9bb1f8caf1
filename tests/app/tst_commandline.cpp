// The command line as the program reads it before anything starts: its own switches, the
// toolkit's standard ones with their values, plain words, and what is not understood.
#include "ZeblinTestMain.h"

#include "app/CommandLine.h"
#include "app/CrashHandler.h"

Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        using A = CommandLine::Action;
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<bool>("verbose");
        QTest::newRow("nothing") << QStringList{} << A::Run << QString() << false;
        QTest::newRow("autostart and words") << QStringList{"--AutoUp", "one", "two"} << A::Run << QString() << false;
        QTest::newRow("verbose") << QStringList{"--AutoUp", "--verbose"} << A::Run << QString() << true;
        QTest::newRow("verbose in other case") << QStringList{"--Verbose"} << A::Unknown << "--Verbose" << false;
        QTest::newRow("crash notice") << QStringList{CrashHandler::noticeSwitch()} << A::Run << QString() << false;
        QTest::newRow("crash notice with its report")
            << QStringList{CrashHandler::noticeSwitch(), "/home/u/dump/2026_01_02_03_04_05.dmp"} << A::Run << QString()
            << false;
        QTest::newRow("toolkit switches with values")
            << QStringList{"-platform", "offscreen", "--style", "fusion", "-qwindowgeometry=640x480", "-reverse"}
            << A::Run << QString() << false;
        QTest::newRow("a value that looks like a switch") << QStringList{"-style", "--help-me"} << A::Run << QString() << false;
        QTest::newRow("help") << QStringList{"one", "--help", "--bogus"} << A::Help << QString() << false;
        QTest::newRow("-h") << QStringList{"-h"} << A::Help << QString() << false;
        QTest::newRow("version") << QStringList{"--AutoUp", "--version"} << A::Version << QString() << false;
        QTest::newRow("unknown") << QStringList{"--AutoUp", "--bogus", "--help"} << A::Unknown << "--bogus" << false;
        QTest::newRow("autoup in other case") << QStringList{"--autoup"} << A::Unknown << "--autoup" << false;
        QTest::newRow("flag given a value") << QStringList{"-reverse=1"} << A::Unknown << "-reverse=1" << false;
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, unknown);
        const CommandLine::Parsed parsed = CommandLine::parse(args);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.unknownSwitch, unknown);
        QTEST(parsed.verbose, "verbose");
    }
};

ZEBLIN_TEST_MAIN_CORE(TestCommandLine)
#include "tst_commandline.moc"
