// The report builder: every builder's bytes as the keyboard receives them, through the
// real I/O thread and the emulated keyboard.
#include "DDeviceHidCmdSend.h"
#include "DeviceTestSupport.h"
#include "ZeblinTestMain.h"

#include <functional>

using namespace DeviceTest;

using Build = std::function<void(DDeviceHidCmdSend &)>;
using Bytes = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Bytes)

class TestCmdSend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void builderBytes_data();
    void builderBytes();
    void writeSnNewNumber();
    void writeSnGivenText();
    void closedDeviceWritesFailureLine_data();
    void closedDeviceWritesFailureLine();

private:
    // The next report the keyboard receives from the program (handshakes skipped).
    Report sendAndTake(const Build &build);
    std::unique_ptr<OpenKeyboard> m_keyboard;
    DDeviceHidCmdSend m_send;
};

void TestCmdSend::initTestCase()
{
    m_keyboard.reset(new OpenKeyboard(QStringLiteral("ZK87")));
    QVERIFY(m_keyboard->waitForSerialRequest());
    m_send.setHidInterface(m_keyboard->io.get());
}

void TestCmdSend::cleanupTestCase()
{
    m_keyboard.reset();
}

Report TestCmdSend::sendAndTake(const Build &build)
{
    const int before = received(m_keyboard->kb).size();
    build(m_send);
    for (int i = 0; i < 500 && received(m_keyboard->kb).size() <= before; ++i)
        QTest::qWait(5);
    const QList<Report> all = received(m_keyboard->kb);
    return all.size() > before ? all.at(before) : Report{};
}

void TestCmdSend::builderBytes_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Bytes>("bytes"); // besides byte 0 = 0x01; every other byte 0

    auto row = [](const char *name, Build b, Bytes bytes) { QTest::newRow(name) << b << bytes; };
    row("inquireLightMode", [](DDeviceHidCmdSend &s) { s.inquireLightMode(); }, {{1, 0x09}});
    row("inquireSideLightMode", [](DDeviceHidCmdSend &s) { s.inquireSideLightMode(); }, {{1, 0x01}});
    row("inquireKeyboardLightConfig", [](DDeviceHidCmdSend &s) { s.inquireKeyboardLightConfig(); },
        {{1, 0x06}, {2, 0x01}});
    row("inquireSideLightConfig", [](DDeviceHidCmdSend &s) { s.inquireSideLightConfig(); }, {{1, 0x07}, {2, 0x01}});
    row("checkLayoutSupportCustom", [](DDeviceHidCmdSend &s) { s.checkLayoutSupportCustom(); }, {{1, 0x0D}});
    row("resetKeyboard", [](DDeviceHidCmdSend &s) { s.resetKeyboard(); }, {{1, 0x13}, {5, 0x01}, {6, 0x01}});
    row("setSleepTime 600 1800 0", [](DDeviceHidCmdSend &s) { s.setSleepTime(600, 1800, 0); },
        {{1, 0x13}, {2, 0x01}, {5, 0x01}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}});
    row("setSleepTime 65535 1 1", [](DDeviceHidCmdSend &s) { s.setSleepTime(65535, 1, 1); },
        {{1, 0x13}, {2, 0x01}, {5, 0x01}, {9, 0xFF}, {10, 0xFF}, {12, 0x01}, {13, 0x01}});
    row("checkSleepTime", [](DDeviceHidCmdSend &s) { s.checkSleepTime(); }, {{1, 0x13}, {2, 0x02}, {5, 0x01}});
    row("setLockWin Alt+Tab only", [](DDeviceHidCmdSend &s) { QCOMPARE(s.setLockWin(0, 0, 1, 0), 0); },
        {{1, 0x13}, {5, 0x01}, {16, 0x01}});
    row("setLockWin byte order", [](DDeviceHidCmdSend &s) { s.setLockWin(1, 1, 0, 1); },
        {{1, 0x13}, {5, 0x01}, {13, 0x01}, {14, 0x01}, {15, 0x01}});
    row("queryKeyboardSensitivity", [](DDeviceHidCmdSend &s) { s.queryKeyboardSensitivity(); },
        {{1, 0x29}, {5, 0x18}, {6, 0x04}});
    row("queryKeyAntiShake", [](DDeviceHidCmdSend &s) { s.queryKeyAntiShake(); }, {{1, 0x29}, {5, 0x18}, {6, 0x0A}});
    row("queryKeyRateOfReturn", [](DDeviceHidCmdSend &s) { s.queryKeyRateOfReturn(); },
        {{1, 0x29}, {5, 0x18}, {6, 0x09}});
    row("writeSixKey", [](DDeviceHidCmdSend &s) {
            const unsigned char key[8] = {0x02, 0x00, 0x04, 0x05, 0, 0, 0, 0x29};
            s.writeSixKey(key);
        },
        {{1, 0x03}, {5, 0x09}, {6, 0x02}, {8, 0x04}, {9, 0x05}, {13, 0x29}});
    row("writeFullKey copies 6..18 only", [](DDeviceHidCmdSend &s) {
            QByteArray input(64, char(0xAA));
            input[1] = 0x05;
            s.writeFullKey(input);
        },
        [] {
            Bytes b{{1, 0x04}, {5, 0x15}};
            for (int i = 6; i <= 18; ++i)
                b << qMakePair(i, 0xAA);
            return b;
        }());
}

void TestCmdSend::builderBytes()
{
    QFETCH(Build, build);
    QFETCH(Bytes, bytes);
    Report expected{};
    expected[0] = 0x01;
    for (const auto &b : bytes)
        expected[size_t(b.first)] = uint8_t(b.second);
    const Report got = sendAndTake(build);
    QCOMPARE(toHexString(got), toHexString(expected));
}

void TestCmdSend::writeSnNewNumber()
{
    QString first;
    const Report a = sendAndTake([&first](DDeviceHidCmdSend &s) { first = s.writeSN(QString()); });
    QCOMPARE(first.size(), 32);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch());
    QCOMPARE(a[1], uint8_t(0x15));
    QCOMPARE(a[5], uint8_t(0x20));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(a.data()) + 6, 32), first.toLatin1());
    QVERIFY(std::all_of(a.begin() + 38, a.end(), [](uint8_t b) { return b == 0; }));
    QString second;
    sendAndTake([&second](DDeviceHidCmdSend &s) { second = s.writeSN(QString()); });
    QVERIFY(second != first);
    // The emulated keyboard keeps the number it was given.
    QCOMPARE(m_keyboard->kb->serial(), second.toLatin1());
}

void TestCmdSend::writeSnGivenText()
{
    QString returned;
    const Report r = sendAndTake([&returned](DDeviceHidCmdSend &s) { returned = s.writeSN(QStringLiteral("ab/c.d")); });
    QCOMPARE(returned, QStringLiteral("ab/c.d"));
    Report expected = report({{0, 0x01}, {1, 0x15}, {5, 0x20}});
    const QByteArray text("ab/c.d");
    std::copy(text.begin(), text.end(), expected.begin() + 6);
    QCOMPARE(toHexString(r), toHexString(expected));
}

void TestCmdSend::closedDeviceWritesFailureLine_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("line");
    auto row = [](const char *line, Build b) { QTest::newRow(line) << b << QString::fromLatin1(line); };
    row("USB serial port [Write SN] Failed ...", [](DDeviceHidCmdSend &s) { s.writeSN(QString()); });
    row("USB serial port [Write Key] Failed ...", [](DDeviceHidCmdSend &s) { s.writeFullKey(QByteArray(64, 0)); });
    row("---------- *** Inquire [Light Mode] Failed *** ----------", [](DDeviceHidCmdSend &s) { s.inquireLightMode(); });
    row("---------- *** [Reset] Failed *** ----------", [](DDeviceHidCmdSend &s) { s.resetKeyboard(); });
    row("---------- *** [Set Sleep time] Failed *** ----------",
        [](DDeviceHidCmdSend &s) { s.setSleepTime(1, 2, 0); });
    row("---------- *** [Lock Win] Failed *** ----------",
        [](DDeviceHidCmdSend &s) { QCOMPARE(s.setLockWin(1, 0, 0, 0), -1); });
    row("USB serial port [Query Keyboard Sensitivity] Failed ...",
        [](DDeviceHidCmdSend &s) { s.queryKeyAntiShake(); });
}

void TestCmdSend::closedDeviceWritesFailureLine()
{
    QFETCH(Build, build);
    QFETCH(QString, line);
    MainHidInterFace closed(1, QStringLiteral("ZK87"));
    DDeviceHidCmdSend send;
    send.setHidInterface(&closed);
    QTest::ignoreMessage(QtDebugMsg, line.toLatin1().constData());
    build(send);
}

ZEBLIN_TEST_MAIN_CORE(TestCmdSend)
#include "tst_cmdsend.moc"
