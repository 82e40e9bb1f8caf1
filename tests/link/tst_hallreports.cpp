// The Hall-effect reports: the 0x29 family as the program builds it (key masks, frame,
// every request) and the reading of the all-keys calibration answer.
#include "ZeblinTestMain.h"

#include "device/reports/HallEffectReports.h"

namespace H = HallEffectReports;

using Bytes = QMap<int, int>; // byte -> value; every byte not listed is 0
Q_DECLARE_METATYPE(H::Report)

namespace {
H::Report withBytes(const Bytes &bytes)
{
    H::Report r {};
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        r[size_t(it.key())] = uchar(it.value());
    return r;
}
Bytes frameBytes(int sub, Bytes more = {})
{
    more.insert(0, 0x01);
    more.insert(1, 0x29);
    more.insert(5, 0x18);
    if (sub)
        more.insert(6, sub);
    return more;
}
} // namespace

class TestHallReports : public QObject
{
    Q_OBJECT
private slots:
    void builders_data()
    {
        QTest::addColumn<H::Report>("built");
        QTest::addColumn<Bytes>("expected");
        using P = QPair<int, int>;
        QTest::newRow("row 2 column 5") << H::selection(H::keyMask({P(2, 5)})) << frameBytes(2, {{12, 0x04}});
        QTest::newRow("column 0 full") << H::selection(H::keyMask({P(0, 0), P(1, 0), P(2, 0), P(3, 0), P(4, 0), P(5, 0)}))
                                       << frameBytes(2, {{7, 0x3F}});
        QTest::newRow("same place twice, outside the grid left out")
            << H::selection(H::keyMask({P(1, 21), P(1, 21), P(6, 0), P(0, 22), P(-1, 3)})) << frameBytes(2, {{28, 0x02}});
        QTest::newRow("empty selection") << H::selection(H::keyMask({})) << frameBytes(2);
        QTest::newRow("leave page") << H::leavePage() << frameBytes(3);
        QTest::newRow("travel range") << H::queryTravelRange() << frameBytes(4);
        QTest::newRow("restore defaults") << H::restoreDefaults() << frameBytes(6);
        QTest::newRow("query key") << H::queryKey(3, 17) << frameBytes(5, {{7, 3}, {8, 17}});
        QTest::newRow("calibrate key") << H::calibrateKey(4, 2) << frameBytes(7, {{7, 4}, {8, 2}});
        QTest::newRow("all keys start") << H::calibrateAllKeys(true) << frameBytes(8, {{7, 0x00}});
        QTest::newRow("all keys stop") << H::calibrateAllKeys(false) << frameBytes(8, {{7, 0x01}});
        QTest::newRow("rate 8") << H::setReportRate(8) << frameBytes(9, {{7, 1}, {8, 8}});
        QTest::newRow("rate query") << H::queryReportRate() << frameBytes(9, {{7, 0}});
        QTest::newRow("anti-shake 7") << H::setAntiShake(7) << frameBytes(10, {{7, 1}, {8, 7}});
        QTest::newRow("anti-shake query") << H::queryAntiShake() << frameBytes(10);
        const H::KeyMask one = H::keyMask({P(0, 1)});
        QTest::newRow("mode 0 repeats travel and sensitivity")
            << H::apply(0, one, 20, 30, 5, 9) << frameBytes(0, {{8, 0x01}, {29, 20}, {30, 20}, {31, 5}, {32, 5}});
        QTest::newRow("mode 12 repeats travel and sensitivity")
            << H::apply(12, one, 7, 30, 3, 9) << frameBytes(12, {{8, 0x01}, {29, 7}, {30, 7}, {31, 3}, {32, 3}});
        QTest::newRow("mode 1 separate travel")
            << H::apply(1, one, 20, 30, 5, 9) << frameBytes(1, {{8, 0x01}, {29, 20}, {30, 30}, {31, 5}, {32, 9}});
        QTest::newRow("mode 13, low 8 bits")
            << H::apply(13, one, 0x128, 2, 3, 4) << frameBytes(13, {{8, 0x01}, {29, 0x28}, {30, 2}, {31, 3}, {32, 4}});
    }
    void builders()
    {
        QFETCH(H::Report, built);
        QFETCH(Bytes, expected);
        QCOMPARE(built, withBytes(expected));
    }

    void allKeysAnswer_data()
    {
        QTest::addColumn<Bytes>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QMap<int, int>>("columns");
        QTest::newRow("running, columns 0 and 2")
            << Bytes{{6, 8}, {7, 1}, {8, 0x01}, {9, 0x00}, {10, 0x22}} << 1 << QMap<int, int>{{0, 1}, {2, 0x22}};
        QTest::newRow("final status kept, bits 6 and 7 ignored")
            << Bytes{{6, 8}, {7, 0}, {8, 0x81}, {9, 0xC0}, {29, 0x60}} << 0 << QMap<int, int>{{0, 1}, {21, 0x20}};
        QTest::newRow("failed lists nothing") << Bytes{{6, 8}, {7, 2}, {8, 0x01}} << 2 << QMap<int, int>{};
        QTest::newRow("other status lists nothing") << Bytes{{6, 8}, {7, 7}, {8, 0x01}} << 7 << QMap<int, int>{};
    }
    void allKeysAnswer()
    {
        QFETCH(Bytes, answer);
        answer.insert(1, 0x21);
        const H::Report r = withBytes(answer);
        const H::AllKeysCalibration read = H::readAllKeysCalibration(r.data());
        QTEST(read.status, "status");
        QTEST(read.columns, "columns");
    }

    void ranges()
    {
        for (int code = -1; code <= 9; ++code)
            QCOMPARE(H::isReportRateCode(code), code == 1 || code == 2 || code == 4 || code == 8);
        for (int mode = -1; mode <= 14; ++mode)
            QCOMPARE(H::isSelMode(mode), mode == 0 || mode == 1 || mode == 12 || mode == 13);
    }
};

ZEBLIN_TEST_MAIN_CORE(TestHallReports)
#include "tst_hallreports.moc"
