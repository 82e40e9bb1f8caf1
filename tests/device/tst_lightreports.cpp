// The light-setting reports built from light records: 0x06/0x07 byte layout, levels
// counted from 0 on the wire, Static without full colour, the time stamp's low 16 bits,
// and the eight 0x08 packets of a custom light with their closing 0x06.
#include "ZeblinTestMain.h"

#include "device/reports/LightReports.h"

#include <QtTest>



namespace {

colorInfoData record(int target, int mode)
{
    colorInfoData r{};
    r.hidType = target;
    r.ledType = mode;
    r.ledBrightness = 3;
    r.ledSpeed = 3;
    r.topColorR = 255;
    r.topColorG = 10;
    r.topColorB = 20;
    r.bottomColorR = 30;
    r.bottomColorG = 40;
    r.bottomColorB = 50;
    r.ledDirection = 4;
    r.fullColorMode = 1;
    return r;
}

} // namespace

class LightReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void settingReport_data();
    void settingReport();
    void frameAndFields();
    void customLightPackets();
    void closingReport();
};

void LightReportsTest::settingReport_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("stamp");
    QTest::addColumn<int>("byte7");
    QTest::addColumn<int>("byte8");
    QTest::addColumn<int>("byte16");
    QTest::addColumn<int>("byte62");
    QTest::addColumn<int>("byte63");

    QTest::newRow("static drops full colour") << 0 << 0 << 3 << 3 << qint64(0) << 2 << 2 << 0 << 0 << 0;
    QTest::newRow("breath keeps full colour") << 0 << 1 << 3 << 3 << qint64(0) << 2 << 2 << 1 << 0 << 0;
    QTest::newRow("side static drops full colour") << 1 << 0 << 3 << 3 << qint64(0) << 2 << 2 << 0 << 0 << 0;
    QTest::newRow("levels from 0") << 0 << 2 << 1 << 5 << qint64(0) << 0 << 4 << 1 << 0 << 0;
    QTest::newRow("level 0 is sent as 0") << 0 << 2 << 0 << -7 << qint64(0) << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("level above a byte keeps its low 8 bits") << 0 << 2 << 300 << 257 << qint64(0) << 43 << 0 << 1
                                                             << 0 << 0;
    QTest::newRow("one millisecond") << 0 << 2 << 3 << 3 << qint64(1) << 2 << 2 << 1 << 0x00 << 0x01;
    QTest::newRow("high byte first") << 0 << 2 << 3 << 3 << qint64(0x1234) << 2 << 2 << 1 << 0x12 << 0x34;
    QTest::newRow("low 16 bits of the clock") << 0 << 2 << 3 << 3 << qint64(1765800000123LL) << 2 << 2 << 1
                                              << int((1765800000123LL >> 8) & 0xFF) << int(1765800000123LL & 0xFF);
    QTest::newRow("0xFFFF") << 0 << 2 << 3 << 3 << qint64(0x2FFFF) << 2 << 2 << 1 << 0xFF << 0xFF;
    QTest::newRow("wraps to 0") << 0 << 2 << 3 << 3 << qint64(0x30000) << 2 << 2 << 1 << 0 << 0;
}

void LightReportsTest::settingReport()
{
    QFETCH(int, target);
    QFETCH(int, mode);
    QFETCH(int, brightness);
    QFETCH(int, speed);
    QFETCH(qint64, stamp);
    QFETCH(int, byte7);
    QFETCH(int, byte8);
    QFETCH(int, byte16);
    QFETCH(int, byte62);
    QFETCH(int, byte63);
    colorInfoData r = record(target, mode);
    r.ledBrightness = brightness;
    r.ledSpeed = speed;
    const Report out = LightReports::lightSettingReport(target, r, stamp);
    QCOMPARE(int(out[1]), target == 0 ? 0x06 : 0x07);
    QCOMPARE(int(out[5]), target == 0 ? 0x0E : 0x0D);
    QCOMPARE(int(out[6]), mode);
    QCOMPARE(int(out[7]), byte7);
    QCOMPARE(int(out[8]), byte8);
    QCOMPARE(int(out[16]), byte16);
    QCOMPARE(int(out[62]), byte62);
    QCOMPARE(int(out[63]), byte63);
}

// The colour, direction and extra fields go to bytes 9..17 as their low 8 bits; the
// frame bytes are fixed and everything unnamed is 0.
void LightReportsTest::frameAndFields()
{
    colorInfoData r = record(0, 7);
    r.extraByte = 0x5A;
    r.reserved = 77;
    r.topColorG = 0x1FF;
    r.ledDirection = 9;
    const Report out = LightReports::lightSettingReport(0, r, 0);
    const int expected[18] = {0x01, 0x06, 0, 0, 0, 0x0E, 7, 2, 2, 255, 0xFF, 20, 30, 40, 50, 9, 1, 0x5A};
    for (int i = 0; i < 18; ++i)
        QCOMPARE(int(out[size_t(i)]), expected[i]);
    for (int i = 18; i < 64; ++i)
        QCOMPARE(int(out[size_t(i)]), 0);
    // The same millisecond gives the same report.
    QCOMPARE(LightReports::lightSettingReport(0, r, 1234), LightReports::lightSettingReport(0, r, 1234));
}

void LightReportsTest::customLightPackets()
{
    std::array<uint8_t, LightReports::CustomLightColourBytes> blank{};
    const auto dark = LightReports::customLightPackets(1, blank);
    for (int p = 0; p < 8; ++p) {
        const Report &r = dark[size_t(p)];
        QCOMPARE(int(r[0]), 0x01);
        QCOMPARE(int(r[1]), 0x08);
        QCOMPARE(int(r[2]), 1);
        QCOMPARE(int(r[3]), 0);
        QCOMPARE(int(r[4]), p);
        QCOMPARE(int(r[5]), p < 7 ? 54 : 18);
        for (int i = 6; i < 64; ++i)
            QCOMPARE(int(r[size_t(i)]), 0);
    }

    // Each cell's bytes carry its number: packet p holds cells 18p..18p+17, the last
    // packet cells 126..131 in bytes 6..23.
    std::array<uint8_t, LightReports::CustomLightColourBytes> cells{};
    for (int c = 0; c < ZeblinLightKeyRecords; ++c)
        cells[size_t(3 * c)] = cells[size_t(3 * c + 1)] = cells[size_t(3 * c + 2)] = uint8_t(c);
    const auto packets = LightReports::customLightPackets(2, cells);
    for (int p = 0; p < 8; ++p) {
        const Report &r = packets[size_t(p)];
        QCOMPARE(int(r[2]), 2);
        const int count = r[5] / 3;
        for (int k = 0; k < count; ++k) {
            for (int j = 0; j < 3; ++j)
                QCOMPARE(int(r[size_t(6 + 3 * k + j)]), 18 * p + k);
        }
        for (int i = 6 + r[5]; i < 64; ++i)
            QCOMPARE(int(r[size_t(i)]), 0);
    }
    QCOMPARE(int(packets[7][6]), 126);
    QCOMPARE(int(packets[7][23]), 131);

    // A packet never takes more than 54 colour bytes.
    const uint8_t many[64] = {9};
    QCOMPARE(int(LightReports::customLightPacket(0, 3, many, 64)[5]), 54);
}

void LightReportsTest::closingReport()
{
    colorInfoData r = record(0, 0); // full colour 1 even in mode 0
    const Report out = LightReports::customLightClosingReport(r);
    QCOMPARE(int(out[1]), 0x06);
    QCOMPARE(int(out[5]), 0x0E);
    QCOMPARE(int(out[16]), 1);
    QCOMPARE(int(out[62]), 0);
    QCOMPARE(int(out[63]), 0);
}

ZEBLIN_TEST_MAIN_CORE(LightReportsTest)
#include "tst_lightreports.moc"
