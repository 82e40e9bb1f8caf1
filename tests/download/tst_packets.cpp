// Key action codes, key-layer packets, macro packets and advanced-key packets of the
// on-board download, checked byte by byte.
#include "ZeblinTestMain.h"

#include "device/reports/KeyActionCode.h"
#include "device/reports/MacroPackets.h"

#include <cstring>

Q_DECLARE_METATYPE(KeyActionCode)

namespace {

KeyOperateInfo record(int type, int value1, int value2, const char *data)
{
    KeyOperateInfo r;
    std::memset(&r, 0, sizeof(r));
    qsnprintf(r.present, sizeof(r.present), "%s", type == -1 ? "-1" : "1");
    qsnprintf(r.type, sizeof(r.type), "%d", type);
    qsnprintf(r.value1, sizeof(r.value1), "%d", value1);
    qsnprintf(r.value2, sizeof(r.value2), "%d", value2);
    qsnprintf(r.data, sizeof(r.data), "%s", data);
    return r;
}

KeyActionCode bytes(int b0, int b1 = 0, int b2 = 0, int b3 = 0)
{
    return KeyActionCode{uint8_t(b0), uint8_t(b1), uint8_t(b2), uint8_t(b3)};
}

QByteArray hex(const uint8_t *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n).toHex(' ');
}

QByteArray hex(const KeyActionCode &c) { return hex(c.data(), 4); }

MacroEventItem macroEvent(const char *type, int code, bool down, int delay)
{
    MacroEventItem e;
    std::memset(&e, 0, sizeof(e));
    qsnprintf(e.type, sizeof(e.type), "%s", type);
    qsnprintf(e.keyCode, sizeof(e.keyCode), "%d", code);
    qsnprintf(e.operateExplain, sizeof(e.operateExplain), "%s", down ? "down" : "up");
    qsnprintf(e.delay, sizeof(e.delay), "%d", delay);
    return e;
}

SeniorKeyInfo seniorKey(int type)
{
    SeniorKeyInfo s;
    std::memset(&s, 0, sizeof(s));
    s.id = 1;
    s.type = type;
    return s;
}

} // namespace

class TestPackets : public QObject
{
    Q_OBJECT
private slots:
    void keyAction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value2");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("usage");
        QTest::addColumn<KeyActionCode>("expected");
        // no stored function
        QTest::newRow("plain key 40") << -1 << 0 << "" << 40 << bytes(0x00, 0x28);
        QTest::newRow("Fn key") << -1 << 0 << "" << -10 << bytes(0x01);
        QTest::newRow("knob usage 800") << -1 << 0 << "" << 800 << bytes(0x00, 0xFF);
        QTest::newRow("knob usage 951") << -1 << 0 << "" << 951 << bytes(0x00, 0xFF);
        QTest::newRow("layout calculator 215") << -1 << 0 << "" << 215 << bytes(0x07, 0x32);
        QTest::newRow("layout mute 127") << -1 << 0 << "" << 127 << bytes(0x07, 0x12);
        QTest::newRow("layout volume+ 128") << -1 << 0 << "" << 128 << bytes(0x07, 0x10);
        QTest::newRow("layout volume- 129") << -1 << 0 << "" << 129 << bytes(0x07, 0x11);
        QTest::newRow("placeholder with a function") << 3 << 1 << "12" << 0 << bytes(0, 0);
        // remap
        QTest::newRow("remap to B") << 0 << 1 << "5" << 4 << bytes(0x00, 0x05);
        QTest::newRow("remap to Fn") << 0 << 1 << "-10" << 4 << bytes(0x01);
        QTest::newRow("remap -20") << 0 << 1 << "-20" << 4 << bytes(0x14);
        QTest::newRow("remap 401 low byte") << 0 << 1 << "401" << 4 << bytes(0x00, 0x91);
        // combinations
        QTest::newRow("mask 3 + A") << 2 << 1 << "3,4" << 30 << bytes(0x13, 0xE0, 0xE1, 0x04);
        QTest::newRow("mask 7 + A") << 2 << 1 << "7,4" << 30 << bytes(0x13, 0xE0, 0xE2, 0x04);
        QTest::newRow("mask 1 + A") << 2 << 1 << "1,4" << 30 << bytes(0x13, 0xE0, 0x04);
        QTest::newRow("mask 0 + A") << 2 << 1 << "0,4" << 30 << bytes(0x13, 0x00, 0x04);
        QTest::newRow("mask 0x88 right Win and left Win") << 2 << 1 << "136,4" << 30 << bytes(0x13, 0xE3, 0xE7, 0x04);
        QTest::newRow("mask bits above 7 ignored") << 2 << 1 << "257,4" << 30 << bytes(0x13, 0xE0, 0x04);
        QTest::newRow("mask without usage") << 2 << 1 << "2" << 30 << bytes(0x13, 0xE1, 0x00);
        QTest::newRow("not a number") << 2 << 1 << "x" << 30 << bytes(0x13, 0x00, 0x00);
        // multimedia, mouse, shortcuts
        QTest::newRow("Email") << 3 << 1 << "12" << 30 << bytes(0x07, 0x20);
        QTest::newRow("Browser") << 3 << 1 << "11" << 30 << bytes(0x07, 0x23);
        QTest::newRow("multimedia 7") << 3 << 1 << "7" << 30 << bytes(0x07, 0x17);
        QTest::newRow("multimedia 16 outside") << 3 << 1 << "16" << 30 << bytes(0x07, 0x00);
        QTest::newRow("Scroll Down") << 4 << 1 << "4" << 30 << bytes(0x12, 0x01, 0xFF);
        QTest::newRow("Scroll Up") << 4 << 1 << "3" << 30 << bytes(0x12, 0x01, 0x01);
        QTest::newRow("Mouse Right") << 4 << 1 << "2" << 30 << bytes(0x12, 0x00, 0x02);
        QTest::newRow("Backward") << 4 << 1 << "6" << 30 << bytes(0x12, 0x00, 0x08);
        QTest::newRow("Sniper Key") << 4 << 1 << "7" << 30 << bytes(0x12, 0x00, 0x00);
        QTest::newRow("mouse -1 outside") << 4 << 1 << "-1" << 30 << bytes(0x12, 0x00, 0x00);
        QTest::newRow("Disable") << 5 << 1 << "-1" << 30 << bytes(0x00);
        QTest::newRow("Lock computer") << 9 << 1 << "4" << 30 << bytes(0x13, 0xE3, 0x0F);
        QTest::newRow("Close window") << 9 << 1 << "0" << 30 << bytes(0x13, 0xE2, 0x3D);
        QTest::newRow("Save") << 9 << 1 << "11" << 30 << bytes(0x13, 0xE0, 0x16);
        QTest::newRow("shortcut 12 outside") << 9 << 1 << "12" << 30 << bytes(0x13, 0x00, 0x00);
        // PC-side functions
        QTest::newRow("text usage 30") << 6 << 1 << "hello" << 30 << bytes(0x16, 0, 0, 30);
        QTest::newRow("switch profile usage 300") << 7 << 1 << "2" << 300 << bytes(0x16, 0, 0, 0xFF);
        QTest::newRow("launch usage 300") << 8 << 1 << "/usr/bin/x" << 300 << bytes(0x16, 0, 0, 0xFF);
        // key configuration
        QTest::newRow("Lock keyboard") << 19 << 0 << "0" << 30 << bytes(0x11, 0x00);
        QTest::newRow("Lock win") << 19 << 2 << "1" << 30 << bytes(0x11, 0x02, 0x01);
        QTest::newRow("FN1 layer") << 19 << 8 << "2" << 30 << bytes(0x11, 0x08, 0x02);
        QTest::newRow("Power query") << 19 << 10 << "0" << 30 << bytes(0x11, 0x0A, 0x00);
        QTest::newRow("function 3 small") << 19 << 3 << "200" << 30 << bytes(0x11, 0x03, 0x00, 0xC8);
        QTest::newRow("function 3 large") << 19 << 3 << "300" << 30 << bytes(0x11, 0x03, 0x01, 0x2C);
        QTest::newRow("function 3 beyond 16 bits held") << 19 << 3 << "70000" << 30 << bytes(0x11, 0x03, 0xFF, 0xFF);
        QTest::newRow("Bluetooth 2") << 19 << 11 << "0,1" << 30 << bytes(0x11, 0x0B, 0x00, 0x01);
        QTest::newRow("USB switching") << 19 << 11 << "2,0" << 30 << bytes(0x11, 0x0B, 0x02, 0x00);
        QTest::newRow("function 11 one value") << 19 << 11 << "1" << 30 << bytes(0x11, 0x0B, 0x01, 0x00);
        QTest::newRow("function 12 unknown") << 19 << 12 << "1" << 30 << bytes(0x00, 30);
        // light events
        QTest::newRow("Static") << 20 << 1 << "3" << 30 << bytes(0x02, 0x03);
        QTest::newRow("Brightness -") << 21 << 1 << "1" << 30 << bytes(0x03, 0x01);
        QTest::newRow("Speed +") << 22 << 1 << "0" << 30 << bytes(0x04, 0x00);
        QTest::newRow("Direction Loop") << 23 << 1 << "2" << 30 << bytes(0x05, 0x02);
        QTest::newRow("Bottom color changed") << 24 << 1 << "2" << 30 << bytes(0x06, 0x02);
        QTest::newRow("Custom 2") << 25 << 1 << "1" << 30 << bytes(0x08, 0x01);
        QTest::newRow("Close back light") << 26 << 0 << "1" << 30 << bytes(0x11, 0x04, 0x01);
        QTest::newRow("Stop back light") << 26 << 1 << "0" << 30 << bytes(0x11, 0x05, 0x00);
        QTest::newRow("type 26 other value2") << 26 << 2 << "0" << 30 << bytes(0x00, 30);
        QTest::newRow("Light recording") << 27 << 1 << "0" << 30 << bytes(0x09);
        QTest::newRow("side All light") << 30 << 1 << "2" << 30 << bytes(0x0A, 0x02);
        QTest::newRow("side Brightness +") << 31 << 1 << "0" << 30 << bytes(0x0B, 0x00);
        QTest::newRow("side Speed -") << 32 << 1 << "1" << 30 << bytes(0x0C, 0x01);
        QTest::newRow("side Top color") << 33 << 1 << "1" << 30 << bytes(0x0D, 0x01);
        QTest::newRow("Close side light") << 34 << 0 << "2" << 30 << bytes(0x11, 0x04, 0x02);
        QTest::newRow("Stop side light") << 34 << 1 << "0" << 30 << bytes(0x11, 0x06, 0x00);
        QTest::newRow("type 34 other value2") << 34 << 5 << "0" << 30 << bytes(0x00, 30);
        QTest::newRow("unknown type 99") << 99 << 1 << "1" << 30 << bytes(0x00, 30);
    }
    void keyAction()
    {
        QFETCH(int, type);
        QFETCH(int, value2);
        QFETCH(QString, data);
        QFETCH(int, usage);
        QFETCH(KeyActionCode, expected);
        int calls = 0;
        const KeyAction::SlotProvider never = [&](const KeyOperateInfo &) { return ++calls, 99; };
        const KeyActionCode code = KeyAction::encode(record(type, 1, value2, data.toUtf8().constData()), usage, never, never);
        QCOMPARE(hex(code), hex(expected));
        QCOMPARE(calls, 0);
    }

    // A macro key and an advanced key call their provider once and name what it gives.
    void boundKeysNameTheirSlot()
    {
        QList<QByteArray> seen;
        const KeyAction::SlotProvider macro = [&](const KeyOperateInfo &r) { seen << QByteArray("m") + r.data; return 7; };
        const KeyAction::SlotProvider senior = [&](const KeyOperateInfo &r) { seen << QByteArray("s") + r.data; return 39; };
        QCOMPARE(hex(KeyAction::encode(record(1, 5, 2, "3"), 4, macro, senior)), hex(bytes(0x10, 0x04, 0x07)));
        QCOMPARE(hex(KeyAction::encode(record(1, 1, 1, "3"), 300, macro, senior)), hex(bytes(0x10, 0xFF, 0x07)));
        QCOMPARE(hex(KeyAction::encode(record(40, 1, 1, "12"), 4, macro, senior)), hex(bytes(0x17, 39)));
        QCOMPARE(seen, (QList<QByteArray>{"m3", "m3", "s12"}));
        // a placeholder key never gives out a slot
        QCOMPARE(hex(KeyAction::encode(record(1, 1, 1, "3"), 0, macro, senior)), hex(bytes(0)));
        QCOMPARE(seen.size(), 3);
    }

    void keyLayerPackets_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("132 keys") << 132 << QList<int>{56, 56, 56, 56, 56, 56, 56, 56, 56, 24};
        QTest::newRow("29 keys") << 29 << QList<int>{56, 56, 4};
        QTest::newRow("28 keys") << 28 << QList<int>{56, 56};
        QTest::newRow("no keys") << 0 << QList<int>{};
    }
    void keyLayerPackets()
    {
        QFETCH(int, keys);
        QFETCH(QList<int>, lengths);
        std::vector<KeyActionCode> codes;
        for (int i = 0; i < keys; ++i)
            codes.push_back(bytes(0x00, i + 1, 0, 0));
        const std::vector<OnboardReport> packets = KeyAction::keyLayerPackets(codes, 2);
        QCOMPARE(int(packets.size()), lengths.size());
        int key = 0;
        for (int n = 0; n < int(packets.size()); ++n) {
            const OnboardReport &p = packets[size_t(n)];
            QCOMPARE(int(p[0]), 0x01);
            QCOMPARE(int(p[1]), 0x17);
            QCOMPARE(int(p[2]), 2);
            QCOMPARE(int(p[3]), 0);
            QCOMPARE(int(p[4]), n);
            QCOMPARE(int(p[5]), lengths[n]);
            for (int i = 0; i < lengths[n] / 4; ++i)
                QCOMPARE(int(p[size_t(7 + 4 * i)]), ++key);
            for (int b = 6 + lengths[n]; b < 64; ++b)
                QCOMPARE(int(p[size_t(b)]), 0);
        }
        QCOMPARE(key, keys);
    }

    // A press and release of A: steps 04 10 00 32 and 04 00 00 00; the header of packet 0.
    void macroOfTwoEvents_data()
    {
        QTest::addColumn<int>("value2");
        QTest::addColumn<int>("value1");
        QTest::addColumn<int>("playMode");
        QTest::addColumn<int>("repeat");
        QTest::newRow("Play once") << 1 << 1 << 0 << 1;
        QTest::newRow("Play multiple times 5") << 2 << 5 << 1 << 5;
        QTest::newRow("while pressed") << 4 << 1 << 3 << 1;
        QTest::newRow("repeat 300 held at 255") << 2 << 300 << 1 << 255;
    }
    void macroOfTwoEvents()
    {
        QFETCH(int, value2);
        QFETCH(int, value1);
        QFETCH(int, playMode);
        QFETCH(int, repeat);
        const std::vector<MacroEventItem> events{macroEvent("key", 4, true, 0), macroEvent("key", 4, false, 50)};
        const OnboardPackets::MacroPacketSet set = OnboardPackets::macroPackets(3, value2 - 1, value1, events);
        const OnboardReport &p0 = set[0];
        QCOMPARE(hex(p0.data(), 6), QByteArray("01 18 03 00 00 3a"));
        QCOMPARE(hex(p0.data() + 6, 8), hex(bytes(0, playMode, 0, 8).data(), 4) + " " + hex(bytes(0, repeat, 0, 0).data(), 4));
        QCOMPARE(hex(p0.data() + 14, 8), QByteArray("04 10 00 32 04 00 00 00"));
        for (int b = 22; b < 64; ++b)
            QCOMPARE(int(p0[size_t(b)]), 0);
        for (int n = 1; n < 5; ++n) {
            QCOMPARE(hex(set[size_t(n)].data(), 6), QByteArray("01 18 03 00 0") + QByteArray::number(n) + (n < 4 ? " 3a" : " 18"));
            for (int b = 6; b < 64; ++b)
                QCOMPARE(int(set[size_t(n)][size_t(b)]), 0);
        }
    }

    void macroSteps_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("nextDelay");
        QTest::addColumn<QByteArray>("step");
        QTest::newRow("left down") << "mouse" << 513 << true << 0 << QByteArray("01 11 00 00");
        QTest::newRow("left up") << "mouse" << 514 << false << 0 << QByteArray("01 01 00 00");
        QTest::newRow("right down") << "mouse" << 516 << true << 0 << QByteArray("02 11 00 00");
        QTest::newRow("right up") << "mouse" << 517 << false << 0 << QByteArray("02 01 00 00");
        QTest::newRow("middle down") << "mouse" << 519 << true << 0 << QByteArray("04 11 00 00");
        QTest::newRow("middle up") << "mouse" << 520 << false << 0 << QByteArray("04 01 00 00");
        QTest::newRow("mouse other code") << "mouse" << 522 << true << 0 << QByteArray("00 11 00 00");
        QTest::newRow("delay 300") << "key" << 4 << true << 300 << QByteArray("04 10 01 2c");
        QTest::newRow("delay 255") << "key" << 4 << true << 255 << QByteArray("04 10 00 ff");
        QTest::newRow("delay 65535") << "key" << 4 << true << 65535 << QByteArray("04 10 ff ff");
        QTest::newRow("delay 70000 held") << "key" << 4 << true << 70000 << QByteArray("04 10 ff ff");
        QTest::newRow("negative delay") << "key" << 4 << true << -5 << QByteArray("04 10 00 00");
        QTest::newRow("key code low byte") << "key" << 260 << false << 0 << QByteArray("04 00 00 00");
        QTest::newRow("neither kind") << "pen" << 4 << true << 0 << QByteArray("00 10 00 00");
        QTest::newRow("Key is not key") << "Key" << 4 << true << 0 << QByteArray("00 10 00 00");
        QTest::newRow("keymouse counts as key") << "keymouse" << 4 << true << 0 << QByteArray("04 10 00 00");
    }
    void macroSteps()
    {
        QFETCH(QString, type);
        QFETCH(int, code);
        QFETCH(bool, down);
        QFETCH(int, nextDelay);
        QFETCH(QByteArray, step);
        const std::vector<MacroEventItem> events{macroEvent(type.toLatin1().constData(), code, down, 0),
                                                 macroEvent("key", 5, true, nextDelay)};
        int steps = 0;
        const auto area = OnboardPackets::stepArea(events, &steps);
        QCOMPARE(steps, 2);
        QCOMPARE(hex(area.data(), 4), step);
    }

    // Macros beyond 62 events keep their first 62; the byte count never wraps; the last
    // kept step has no delay; the steps spread over the five packets.
    void macroBounds_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("steps");
        QTest::newRow("no events") << 0 << 0;
        QTest::newRow("62 events") << 62 << 62;
        QTest::newRow("63 events") << 63 << 62;
        QTest::newRow("64 events") << 64 << 62;
        QTest::newRow("200 events") << 200 << 62;
    }
    void macroBounds()
    {
        QFETCH(int, events);
        QFETCH(int, steps);
        std::vector<MacroEventItem> list;
        for (int i = 0; i < events; ++i)
            list.push_back(macroEvent("key", i + 1, i % 2 == 0, 10));
        const OnboardPackets::MacroPacketSet set = OnboardPackets::macroPackets(0, 0, 1, list);
        QCOMPARE(int(set[0][9]), 4 * steps);
        QByteArray area(reinterpret_cast<const char *>(set[0].data() + 14), 50);
        for (int n = 1; n < 4; ++n)
            area += QByteArray(reinterpret_cast<const char *>(set[size_t(n)].data() + 6), 58);
        area += QByteArray(reinterpret_cast<const char *>(set[4].data() + 6), 24);
        QCOMPARE(area.size(), 248);
        for (int i = 0; i < steps; ++i) {
            QCOMPARE(int(uint8_t(area[4 * i])), i + 1);
            QCOMPARE(int(uint8_t(area[4 * i + 3])), i + 1 < steps ? 10 : 0);
        }
        for (int b = 4 * steps; b < 248; ++b)
            QCOMPARE(int(area[b]), 0);
        for (int b = 30; b < 64; ++b)
            QCOMPARE(int(set[4][size_t(b)]), 0);
    }

    void emptyPackets()
    {
        const OnboardPackets::MacroPacketSet set = OnboardPackets::emptyMacroPackets(9);
        for (int n = 0; n < 5; ++n) {
            QCOMPARE(hex(set[size_t(n)].data(), 6), QByteArray("01 18 09 00 0") + QByteArray::number(n) + (n < 4 ? " 3a" : " 18"));
            for (int b = 6; b < 64; ++b)
                QCOMPARE(int(set[size_t(n)][size_t(b)]), 0);
        }
        const OnboardReport senior = OnboardPackets::seniorKeyPacket(39, nullptr);
        QCOMPARE(hex(senior.data(), 7), QByteArray("01 2a 27 00 00 32 00"));
        for (int b = 7; b < 64; ++b)
            QCOMPARE(int(senior[size_t(b)]), 0);
    }

    void seniorKeyPackets()
    {
        SeniorKeyInfo dks = seniorKey(1);
        const int strokes[4] = {15, 36, 36, 15};
        std::memcpy(dks.stroke, strokes, sizeof(strokes));
        qstrcpy(dks.key[0], "4");
        qstrcpy(dks.key[1], "3,4");
        qstrcpy(dks.key[3], "2,7");
        for (int i = 0; i < 16; ++i)
            dks.dksGrid[i] = i + 1;
        OnboardReport p = OnboardPackets::seniorKeyPacket(5, &dks);
        QCOMPARE(hex(p.data(), 7), QByteArray("01 2a 05 00 00 32 01"));
        QCOMPARE(hex(p.data() + 7, 8), QByteArray("0f 24 24 0f 00 04 00 00"));
        QCOMPARE(hex(p.data() + 15, 4), QByteArray("01 02 03 04"));
        QCOMPARE(hex(p.data() + 19, 8), QByteArray("13 e0 e1 04 05 06 07 08"));
        QCOMPARE(hex(p.data() + 27, 8), QByteArray("00 00 00 00 09 0a 0b 0c")); // empty key text
        QCOMPARE(hex(p.data() + 35, 8), QByteArray("13 e1 07 00 0d 0e 0f 10"));
        for (int b = 43; b < 64; ++b)
            QCOMPARE(int(p[size_t(b)]), 0);

        SeniorKeyInfo mt = seniorKey(2);
        qstrcpy(mt.key[0], "3,4");
        qstrcpy(mt.key[1], "5");
        mt.holdMs = 200;
        p = OnboardPackets::seniorKeyPacket(0, &mt);
        QCOMPARE(hex(p.data() + 6, 10), QByteArray("02 13 e0 e1 04 00 05 00 00 14"));
        for (int b = 16; b < 64; ++b)
            QCOMPARE(int(p[size_t(b)]), 0);
        mt.holdMs = 209;
        QCOMPARE(int(OnboardPackets::seniorKeyPacket(0, &mt)[15]), 20);
        mt.holdMs = 5000; // beyond one byte of 10 ms: held at 255
        QCOMPARE(int(OnboardPackets::seniorKeyPacket(0, &mt)[15]), 255);

        SeniorKeyInfo tgl = seniorKey(3);
        qstrcpy(tgl.key[0], "41");
        qstrcpy(tgl.key[1], "42");
        p = OnboardPackets::seniorKeyPacket(1, &tgl);
        QCOMPARE(hex(p.data() + 6, 6), QByteArray("03 00 29 00 00 00"));

        SeniorKeyInfo other = seniorKey(7);
        qstrcpy(other.key[0], "41");
        p = OnboardPackets::seniorKeyPacket(1, &other);
        QCOMPARE(int(p[6]), 7);
        for (int b = 7; b < 64; ++b)
            QCOMPARE(int(p[size_t(b)]), 0);
    }
};

ZEBLIN_TEST_MAIN_CORE(TestPackets)
#include "tst_packets.moc"
