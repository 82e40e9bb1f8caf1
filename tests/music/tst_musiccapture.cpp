// Capture of the sound output on a real sound server: the test command's private server
// with its null sink "ci_sink", and servers of the test's own that it kills and restarts.
// A sine is played into the sink with pacat. A fresh monitor takes about 2 s before it
// delivers, so every wait here is a bounded one.
#include "ZeblinTestMain.h"

#include "MusicTestSupport.h"

#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QAtomicInt>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Lines of the capture that start with this are counted by the message handler.
QAtomicInt g_musicWarnings;
QtMessageHandler g_previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Music mode:")))
        g_musicWarnings.fetchAndAddOrdered(1);
    g_previousHandler(type, context, text);
}

int pactl(const QStringList &args, QString *out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    if (!p.waitForFinished(10000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return p.exitCode();
}

// A sound server of the test's own, on a socket in a folder of its own.
class OwnServer
{
public:
    explicit OwnServer(const QString &dir) : m_dir(dir) {}
    ~OwnServer() { kill(); }
    QString address() const { return QStringLiteral("unix:") + m_dir + QStringLiteral("/native"); }
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir);
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix socket=") + m_dir + QStringLiteral("/native"),
                         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=own_sink rate=48000")});
        if (!m_process.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([&] { return QFile::exists(m_dir + QStringLiteral("/native")); }, 10000);
    }
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        QFile::remove(m_dir + QStringLiteral("/native"));
    }

private:
    QString m_dir;
    QProcess m_process;
};

void restoreServer(const QByteArray &previous)
{
    if (previous.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
}

bool bandLit(const lightDealMain &engine, int band)
{
    return engine.keyFrame(5, 2 * band).effectValue >= 3 && engine.keyFrame(5, 2 * band + 1).effectValue >= 3;
}

} // namespace

using MusicTest::musicEngine;
using MusicTest::musicRecord;

class MusicCaptureTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void packetsReachTheEngineOffTheGuiThread();
    void musicModeLightsTheBand();
    void newDefaultSinkRestartsTheCapture();
    void serverKilledAndRestarted();
    void missingServer();

private:
    QString m_sink;
};

void MusicCaptureTest::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(countingHandler);
    QString name;
    if (!DSoundCardAudioCapture::defaultOutputName(&name, 2000) || name.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("no sound server: the test command starts one");
        QSKIP("no sound server (the test command starts one)");
    }
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty());
    m_sink = name;
}

void MusicCaptureTest::packetsReachTheEngineOffTheGuiThread()
{
    DSoundCardAudioCapture capture;
    QAtomicInt emitted, offGui, odd;
    QThread *gui = QThread::currentThread();
    connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
            [&](QByteArray data, int size) {
                emitted.fetchAndAddOrdered(1);
                if (QThread::currentThread() != gui)
                    offGui.fetchAndAddOrdered(1);
                if (size != data.size() || size % 4 != 0)
                    odd.fetchAndAddOrdered(1);
            },
            Qt::DirectConnection);
    int delivered = 0;
    qint64 bytes = 0;
    connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, [&](QByteArray data, int) {
        QCOMPARE(QThread::currentThread(), gui);
        ++delivered;
        bytes += data.size();
    });
    MusicTest::Tone tone(m_sink, MusicTest::binFrequency(37), 0.5);
    QVERIFY(tone.isRunning());
    QCOMPARE(capture.startCapture(), 0);
    QVERIFY(capture.isCaptureRunning());
    QTRY_VERIFY_WITH_TIMEOUT(delivered >= 20, 15000);
    QCOMPARE(offGui.loadAcquire(), emitted.loadAcquire());
    QCOMPARE(odd.loadAcquire(), 0);
    QCOMPARE(capture.stopCapture(), 0);
    QVERIFY(!capture.isCaptureRunning());
    // Every packet emitted before the stop still arrives; none after it.
    const int total = emitted.loadAcquire();
    QTRY_COMPARE(delivered, total);
    QTest::qWait(100);
    QCOMPARE(emitted.loadAcquire(), total);
    // At most about 30 ms a packet (1323 frames at 44100 Hz; the server may cut them shorter).
    QVERIFY2(bytes / delivered >= 400 && bytes / delivered <= 8000, qPrintable(QString::number(bytes / delivered)));
}

void MusicCaptureTest::musicModeLightsTheBand()
{
    auto engine = musicEngine();
    DSoundCardAudioCapture *capture = engine->music().soundCapture();
    MusicTest::Tone tone(m_sink, MusicTest::binFrequency(37), 0.5);
    engine->selectKeyboardLightMode(musicRecord(100));
    engine->selectKeyboardLightMode(musicRecord(100)); // chosen twice: started once
    QCOMPARE(capture->startCount(), 1);
    QVERIFY(capture->isCaptureRunning());
    QTRY_VERIFY_WITH_TIMEOUT(bandLit(*engine, 4), 15000);
    for (int band : {0, 1, 2, 7, 8, 9, 10})
        QVERIFY2(engine->keyFrame(5, 2 * band).effectValue == 0, qPrintable(QString::number(band)));
    // One frame paints band 4's columns and leaves the others dark (black bottom).
    engine->stepMusicFrame();
    QVERIFY(engine->keyPreview(5 * 22 + 8).alpha() > 0);
    QCOMPARE(engine->keyPreview(5 * 22 + 0).alpha(), 0);
    // Leaving the mode stops once.
    engine->selectKeyboardLightMode(musicRecord(2));
    engine->selectKeyboardLightMode(musicRecord(3));
    QCOMPARE(capture->stopCount(), 1);
    QVERIFY(!capture->isCaptureRunning());
    QVERIFY(!engine->music().isOutputDeviceWatcherRunning());
}

void MusicCaptureTest::newDefaultSinkRestartsTheCapture()
{
    auto engine = musicEngine();
    DSoundCardAudioCapture *capture = engine->music().soundCapture();
    engine->selectKeyboardLightMode(musicRecord(100));
    QVERIFY(capture->isCaptureRunning());
    // The watcher's first call only records the device.
    QTRY_COMPARE_WITH_TIMEOUT(engine->music().lastOutputDevice(), m_sink, 15000);
    QCOMPARE(capture->startCount(), 1);

    QString module;
    QCOMPARE(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                    QStringLiteral("sink_name=ci_sink_second")},
                   &module),
             0);
    QCOMPARE(pactl({QStringLiteral("set-default-sink"), QStringLiteral("ci_sink_second")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(capture->startCount() == 2, 15000);
    QVERIFY(capture->isCaptureRunning());
    QCOMPARE(engine->music().lastOutputDevice(), QStringLiteral("ci_sink_second"));
    QCOMPARE(pactl({QStringLiteral("set-default-sink"), m_sink}), 0);
    QCOMPARE(pactl({QStringLiteral("unload-module"), module}), 0);
    // And back to the first one.
    QTRY_VERIFY_WITH_TIMEOUT(capture->startCount() >= 3 && capture->isCaptureRunning(), 15000);
    {
        MusicTest::Tone tone(m_sink, MusicTest::binFrequency(37), 0.5);
        QTRY_VERIFY_WITH_TIMEOUT(bandLit(*engine, 4), 15000);
    }
}

void MusicCaptureTest::serverKilledAndRestarted()
{
    QTemporaryDir dir;
    OwnServer server(dir.path());
    QVERIFY(server.start());
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server.address().toUtf8());
    auto engine = musicEngine();
    DSoundCardAudioCapture *capture = engine->music().soundCapture();
    engine->selectKeyboardLightMode(musicRecord(100));
    QVERIFY(capture->isCaptureRunning());
    QTRY_COMPARE_WITH_TIMEOUT(engine->music().lastOutputDevice(), QStringLiteral("own_sink"), 15000);
    QVERIFY(!engine->music().isOutputDeviceWatcherRunning()); // a running capture tells when it ends

    const int warnings = g_musicWarnings.loadAcquire();
    server.kill();
    // The end is reported: running clears, one line says why.
    QTRY_VERIFY_WITH_TIMEOUT(!capture->isCaptureRunning(), 15000);
    QCOMPARE(g_musicWarnings.loadAcquire(), warnings + 1);
    QVERIFY(engine->music().isOutputDeviceWatcherRunning());
    // The watcher tries again, quietly, while the server is away ...
    const int starts = capture->startCount();
    QTRY_VERIFY_WITH_TIMEOUT(capture->startCount() >= starts + 2, 15000);
    QVERIFY(!capture->isCaptureRunning());
    QCOMPARE(g_musicWarnings.loadAcquire(), warnings + 1);
    // ... and gets the capture back once it is there again.
    QVERIFY(server.start());
    QTRY_VERIFY_WITH_TIMEOUT(capture->isCaptureRunning(), 15000);
    QVERIFY(!engine->music().isOutputDeviceWatcherRunning());
    engine.reset();
    restoreServer(previous);
}

void MusicCaptureTest::missingServer()
{
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/zeblin-no-server");
    {
        DSoundCardAudioCapture capture;
        const int warnings = g_musicWarnings.loadAcquire();
        QCOMPARE(capture.startCapture(), -1);
        QVERIFY(!capture.isCaptureRunning());
        QCOMPARE(g_musicWarnings.loadAcquire(), warnings + 1);
        QCOMPARE(capture.startCapture(), -1); // a retry stays quiet
        QCOMPARE(g_musicWarnings.loadAcquire(), warnings + 1);
        QCOMPARE(capture.stopCapture(), 0);
        QString name;
        QVERIFY(!DSoundCardAudioCapture::defaultOutputName(&name, 500));

        // The lighting's music mode stays dark and keeps working.
        auto engine = musicEngine();
        engine->selectKeyboardLightMode(musicRecord(100));
        QVERIFY(engine->music().isOn());
        QVERIFY(!engine->music().soundCapture()->isCaptureRunning());
        QVERIFY(engine->music().isOutputDeviceWatcherRunning());
        engine->stepMusicFrame();
        QCOMPARE(engine->keyPreview(5 * 22).alpha(), 0);
    }
    restoreServer(previous);
}

ZEBLIN_TEST_MAIN(MusicCaptureTest)
#include "tst_musiccapture.moc"
