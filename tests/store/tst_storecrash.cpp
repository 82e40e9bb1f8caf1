// A writer killed at any moment leaves the old or the new file, never a broken one.

#include "StoreTestUtil.h"
#include "ZeblinTestMain.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

using namespace storetest;

class TestStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesAReadableFile();
};

void TestStoreCrash::killedWriterLeavesAReadableFile()
{
    QTemporaryDir dir;
    const QByteArray path = pathIn(dir, "appProfile_Default.xml");
    QString bin = qEnvironmentVariable("ZEBLIN_BIN_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath();
    const QString writer = bin + QStringLiteral("/store_crash_writer");
    QVERIFY2(QFile::exists(writer), qPrintable(writer));

    int lastRoundSeen = 0;
    for (int kill = 0; kill < 60; ++kill) {
        QProcess child;
        child.start(writer, {QFile::decodeName(path)});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(child.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(2000, 40000));
        QCOMPARE(child.state(), QProcess::Running); // still writing: it never stops by itself
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // The file parses and holds the profile, whole.
        ProfileNodeInfo info;
        QVERIFY2(CZeblinXML_SelectProfileNodeInfo(path.constData(), "1", &info), qPrintable(QString::number(kill)));
        QVERIFY(QByteArray(info.name).startsWith("gen"));
        std::vector<std::string> codes;
        QVERIFY(CZeblinXML_ProFileKeyInfoSelectAll(path.constData(), "1", &codes));
        for (const std::string &code : codes) {
            KeyOperateInfo record;
            QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(path.constData(), "1", code.c_str(), &record));
            QVERIFY(QByteArray(record.data).count('x') == int(std::strlen(record.data)));
        }
        lastRoundSeen = QByteArray(info.name).mid(3).toInt();
    }
    QVERIFY(lastRoundSeen > 0); // the writer got through rounds before being killed
}

ZEBLIN_TEST_MAIN_CORE(TestStoreCrash)
#include "tst_storecrash.moc"
