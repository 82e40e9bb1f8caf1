// The report layouts the keyboard link reads: light-mode lists, light settings,
// special-key map, sleep times, text report and the key answer.
#include "ZeblinTestMain.h"

#include "DReportParser.h"

using namespace DReportParser;

namespace {
QByteArray report(int command, const QByteArray &payload, int byte2 = 0)
{
    QByteArray r(kReportSize, '\0');
    r[1] = char(command);
    r[2] = char(byte2);
    for (int i = 0; i < payload.size() && 6 + i < kReportSize; ++i)
        r[6 + i] = payload[i];
    return r;
}
const unsigned char *bytes(const QByteArray &r) { return reinterpret_cast<const unsigned char *>(r.constData()); }
KeyReport keys(std::initializer_list<int> b)
{
    KeyReport r {};
    int i = 0;
    for (int v : b)
        r[i++] = static_cast<unsigned char>(v);
    return r;
}
}

class TestReportParser : public QObject
{
    Q_OBJECT
private slots:
    void lightModeList_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("speedMax");
        QTest::addColumn<int>("brightnessMax");
        QTest::newRow("one marker") << QByteArray::fromHex("000102a50503") << QList<int>{0, 1, 2} << 5 << 3;
        QTest::newRow("two markers") << QByteArray::fromHex("0001025aa50503") << QList<int>{0, 1, 2} << 5 << 3;
        QTest::newRow("empty list") << QByteArray::fromHex("a50504") << QList<int>{} << 5 << 4;
        QList<int> all;
        for (int i = 0; i < 58; ++i)
            all << (i + 1);
        QByteArray noMarker;
        for (int i = 0; i < 58; ++i)
            noMarker.append(char(i + 1));
        QTest::newRow("no marker") << noMarker << all << 0 << 0;
        // Marker at byte 62: the speed maximum is byte 63, the brightness maximum lies beyond.
        QByteArray late(56, '\x01');
        late.append(char(0xA5));
        late.append(char(0x07));
        QTest::newRow("maximum beyond the report") << late << QList<int>(QVector<int>(56, 1).toList()) << 7 << 0;
        QByteArray last(57, '\x02');
        last.append(char(0x5A));
        QTest::newRow("marker in the last byte") << last << QList<int>(QVector<int>(57, 2).toList()) << 0 << 0;
    }
    void lightModeList()
    {
        QFETCH(QByteArray, payload);
        const LightTypeSupport s = parseLightModeList(bytes(report(0x0A, payload)));
        QTEST(s.lightTypeList, "modes");
        QTEST(s.speedMax, "speedMax");
        QTEST(s.brightnessMax, "brightnessMax");
    }

    void lightConfig()
    {
        const QByteArray r = report(0x07, QByteArray::fromHex("030402ff8040102030010105"));
        const auto c = parseLightConfig(bytes(r), 0);
        const std::array<int, 14> expected { 0, 3, 5, 3, 255, 128, 64, 16, 32, 48, 1, 1, 5, 0 };
        QCOMPARE(c, expected);
        QCOMPARE(parseLightConfig(bytes(r), 1)[0], 1);
    }

    void fnKeyMap()
    {
        QByteArray payload(22, '\0');
        payload[0] = char(0x21); // rows 0 and 5 of column 0
        payload[21] = char(0xC4); // row 2 of column 21; bits 6 and 7 name no row
        const QMap<int, int> columns = parseFnKeyColumns(bytes(report(0x0E, payload)));
        QCOMPARE(columns.size(), 22);
        QCOMPARE(columns.value(21), 0xC4);
        const QList<FnKeyPosition> expected { {0, 0}, {5, 0}, {2, 21} };
        QCOMPARE(fnKeyPositions(columns), expected);
    }

    void sleepTimes()
    {
        QByteArray r = report(0x14, QByteArray(), 2);
        r[9] = 0x02; r[10] = 0x58; r[11] = 0x07; r[12] = 0x07; r[13] = 1;
        const SleepTimes t = parseSleepTimes(bytes(r));
        QCOMPARE(t.lightSeconds, 600);
        QCOMPARE(t.keyboardSeconds, 1799);
        QCOMPARE(t.keyboardSeconds / 60, 29);
        QCOMPARE(t.prohibit, 1);
    }

    void textReport_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("field");
        QTest::newRow("five fields") << QByteArray("a,b,c,d,ZK87,f") << "ZK87";
        QTest::newRow("four fields") << QByteArray("a,b,c,d") << "";
        QTest::newRow("stops at zero") << QByteArray("a,b,c,d,e\0,x,y", 15) << "e";
        QTest::newRow("utf-8") << QByteArray("1,2,3,4,\xc3\xa9t\xc3\xa9") << QString::fromUtf8("\xc3\xa9t\xc3\xa9");
        QTest::newRow("no zero byte") << QByteArray(58, ',') << "";
    }
    void textReport()
    {
        QFETCH(QByteArray, payload);
        QTEST(textReportField(bytes(report(0x0D, payload))), "field");
    }

    void modifierUsage()
    {
        for (int bit = 0; bit < 8; ++bit)
            QCOMPARE(modifierBitToUsage(1 << bit), 224 + bit);
        QCOMPARE(modifierBitToUsage(0), -1);
        QCOMPARE(modifierBitToUsage(3), -1);
    }

    void keyDiff()
    {
        // Left Shift goes down with A; then Shift is released, A released, B pressed.
        const KeyReport none {};
        const KeyReport shiftA = keys({0x02, 0, 0x04});
        const KeyReport b = keys({0x00, 0, 0x05});
        const QVector<KeyChange> first { {225, true}, {0x04, true} };
        QCOMPARE(diffKeyReports(none, shiftA), first);
        const QVector<KeyChange> second { {0x05, true}, {225, false}, {0x04, false} };
        QCOMPARE(diffKeyReports(shiftA, b), second);
        QVERIFY(diffKeyReports(b, b).isEmpty());
        // A key that moves to another slot is no change.
        QVERIFY(diffKeyReports(keys({0, 0, 0x04, 0x05}), keys({0, 0, 0x05, 0x04})).isEmpty());
    }

    void answerKeysAndRelease()
    {
        AnswerKeyReport a;
        a.putKey(0x04, true);
        a.putKey(0x05, true);
        a.putKey(0x04, true); // held already
        QCOMPARE(a.keyCount(), 4);
        a.putKey(0x06, false); // no slot holds it: nothing changes
        QCOMPARE(a.keyCount(), 4);
        QCOMPARE(a.bytes(), keys({0, 0, 0x04, 0x05}));
        a.putKey(0x04, false);
        QCOMPARE(a.keyCount(), 3);
        QCOMPARE(a.bytes(), keys({0, 0, 0x05}));
        for (int u = 0x10; u < 0x20; ++u)
            a.putKey(u, true);
        QCOMPARE(a.keyCount(), 8); // six slots, no more
        QCOMPARE(a.bytes()[7], 0x14);
        a.putKey(0x05, false);
        QCOMPARE(a.bytes(), keys({0, 0, 0x10, 0x11, 0x12, 0x13, 0x14, 0}));
        a.putKey(226, true);
        QCOMPARE(int(a.bytes()[0]), 0x04);
        a.putKey(226, false);
        QCOMPARE(int(a.bytes()[0]), 0);
    }

    void answerFilter_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("locks"); // bits: 1 Alt+Tab, 2 Alt+F4, 4 Shift+Tab, 8 Win
        QTest::addColumn<int>("expectedModifiers");
        QTest::addColumn<QList<int>>("expectedKeys");
        const int tab = 0x2B, f4 = 0x3D, a = 0x04;
        QTest::newRow("alt tab locked") << 0x04 << QList<int>{a, tab} << 1 << 0x04 << QList<int>{a};
        QTest::newRow("right alt f4") << 0x40 << QList<int>{f4} << 2 << 0x40 << QList<int>{};
        QTest::newRow("alt tab wins over alt f4") << 0x04 << QList<int>{tab, f4} << 3 << 0x04 << QList<int>{f4};
        QTest::newRow("shift tab") << 0x02 << QList<int>{tab} << 4 << 0x02 << QList<int>{};
        QTest::newRow("shift tab unlocked") << 0x02 << QList<int>{tab} << 1 << 0x02 << QList<int>{tab};
        QTest::newRow("ctrl alt tab") << 0x05 << QList<int>{tab, a} << 1 << 0x05 << QList<int>{a};
        QTest::newRow("alt shift tab removed once") << 0x06 << QList<int>{tab, a} << 5 << 0x06 << QList<int>{a};
        QTest::newRow("win locked") << 0x88 << QList<int>{tab} << 9 << 0x00 << QList<int>{tab};
        QTest::newRow("win unlocked stops filtering") << 0x0C << QList<int>{tab} << 1 << 0x0C << QList<int>{tab};
        QTest::newRow("no modifier") << 0x00 << QList<int>{tab} << 15 << 0x00 << QList<int>{tab};
    }
    void answerFilter()
    {
        QFETCH(int, modifiers);
        QFETCH(QList<int>, held);
        QFETCH(int, locks);
        QFETCH(QList<int>, expectedKeys);
        AnswerKeyReport a;
        for (int bit = 0; bit < 8; ++bit) {
            if (modifiers & (1 << bit))
                a.putKey(224 + bit, true);
        }
        for (int u : held)
            a.putKey(u, true);
        a.filter(LockFlags { bool(locks & 1), bool(locks & 2), bool(locks & 4), bool(locks & 8) });
        QTEST(int(a.bytes()[0]), "expectedModifiers");
        QCOMPARE(a.keyCount(), 2 + expectedKeys.size());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(a.bytes()[2 + i]), i < expectedKeys.size() ? expectedKeys.at(i) : 0);
        // The key the filter took out is released later: the count stays.
        a.putKey(0x2B, false);
        QCOMPARE(a.keyCount(), 2 + int(expectedKeys.size()) - int(expectedKeys.contains(0x2B)));
    }
};

ZEBLIN_TEST_MAIN_CORE(TestReportParser)
#include "tst_reportparser.moc"
