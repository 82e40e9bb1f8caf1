// The keyboard's answers to the link's start-up exchange and keyboard settings:
// handshake, serial number, light settings and mode lists, special keys, sleep times,
// resets and key locks. (Hall-effect commands: HallEffectHandlers.cpp.)
#include "EmulatedKeyboard.h"
#include "sdk/ZeblinSdkLight.h"

namespace ZeblinEmu {
namespace {

// 0x00 handshake: the status report (battery, charging, 2.4 GHz state).
void onHandshake(EmulatedKeyboard &kb, const Report &)
{
    kb.reply(kb.statusReport());
}

// 0x14 serial-number request: 0x15 with the serial in bytes 6..37.
void onSerialRequest(EmulatedKeyboard &kb, const Report &)
{
    const QByteArray sn = kb.serial();
    Report r = makeReport({{0, 0x01}, {1, 0x15}, {5, 0x20}});
    for (int i = 0; i < sn.size() && i < 32; ++i)
        r[size_t(6 + i)] = uint8_t(sn[i]);
    kb.reply(r);
}

// 0x15 serial-number write: the keyboard keeps it; no answer.
void onSerialWrite(EmulatedKeyboard &kb, const Report &req)
{
    QByteArray sn;
    const int len = qBound(0, int(req[5]), 32);
    for (int i = 0; i < len && req[size_t(6 + i)] != 0; ++i)
        sn.append(char(req[size_t(6 + i)]));
    kb.setSerial(sn);
}

Report lightReport(uint8_t command, const LightBytes &light)
{
    Report r = makeReport({{0, 0x01}, {1, command}, {5, 0x0E}});
    for (size_t i = 0; i < light.bytes.size(); ++i)
        r[6 + i] = light.bytes[i];
    return r;
}

void storeLight(LightBytes &light, const Report &req)
{
    for (size_t i = 0; i < light.bytes.size(); ++i)
        light.bytes[i] = req[6 + i];
}

// A light target: byte 2 = 1 asks for its setting (answered by the given command);
// 0 sets it.
void onLight(EmulatedKeyboard &kb, const Report &req, LightBytes &light, uint8_t answer)
{
    auto l = kb.lock();
    if (req[2] == 1)
        kb.reply(lightReport(answer, light));
    else
        storeLight(light, req);
}

// 0x06 key matrix (answer 0x07), 0x07 side strip (answer 0x08).
void onKeyLight(EmulatedKeyboard &kb, const Report &req) { onLight(kb, req, kb.keyLight, 0x07); }
void onSideLight(EmulatedKeyboard &kb, const Report &req) { onLight(kb, req, kb.sideLight, 0x08); }

// Mode list: the modes, the 0xA5 marker, speed maximum, brightness maximum.
Report modeList(uint8_t command, const QList<int> &modes, int speedMax, int brightnessMax)
{
    Report r = makeReport({{0, 0x01}, {1, command}});
    size_t i = 6;
    for (int m : modes) {
        if (i >= 61)
            break;
        r[i++] = uint8_t(m);
    }
    r[5] = uint8_t(i - 6 + 3);
    r[i++] = 0xA5;
    r[i++] = uint8_t(speedMax);
    r[i++] = uint8_t(brightnessMax);
    return r;
}

// 0x09 key-matrix light-mode list (answer 0x0A).
void onKeyModeList(EmulatedKeyboard &kb, const Report &)
{
    const ModelEntry &m = kb.modelEntry();
    kb.reply(modeList(0x0A, m.keyLightModes, m.speedMax, m.brightnessMax));
}

// 0x01 side light-mode list (answer 0x02); empty without side lights.
void onSideModeList(EmulatedKeyboard &kb, const Report &)
{
    const ModelEntry &m = kb.modelEntry();
    kb.reply(modeList(0x02, m.sideLightModes, m.sideLightModes.isEmpty() ? 0 : m.speedMax,
                      m.sideLightModes.isEmpty() ? 0 : m.brightnessMax));
}

// 0x0D special-key query (answer 0x0E: row masks of columns 0..21).
void onSpecialKeys(EmulatedKeyboard &kb, const Report &)
{
    Report r = makeReport({{0, 0x01}, {1, 0x0E}, {5, ZeblinLightColumns}});
    const QList<int> &cols = kb.modelEntry().fnKeyColumns;
    for (int i = 0; i < ZeblinLightColumns && i < cols.size(); ++i)
        r[size_t(6 + i)] = uint8_t(cols[i]);
    kb.reply(r);
}

// 0x13 keyboard settings, answered by 0x14 with the same byte 2:
// 1 sleep times (acknowledged with byte 2 = 0), 2 sleep-time query; 0 reset to the factory
// settings (byte 6 = 1) or key locks (bytes 13..16), which have no answer.
void onSettings(EmulatedKeyboard &kb, const Report &req)
{
    auto l = kb.lock();
    Report r = makeReport({{0, 0x01}, {1, 0x14}, {2, req[2]}, {5, 0x01}});
    switch (req[2]) {
    case 0:
        if (req[6] == 1) {
            ++kb.resetCount;
            kb.restoreFactorySettings();
        } else {
            kb.winLock = req[13];
            kb.shiftTabLock = req[14];
            kb.altF4Lock = req[15];
            kb.altTabLock = req[16];
        }
        return;
    case 1:
        kb.lightSleepSeconds = req[9] * 256 + req[10];
        kb.keyboardSleepSeconds = req[11] * 256 + req[12];
        kb.prohibitSleep = req[13];
        r[2] = 0; // a sleep-time write is acknowledged like a setting
        break;
    case 2:
        r[9] = uint8_t(kb.lightSleepSeconds >> 8);
        r[10] = uint8_t(kb.lightSleepSeconds);
        r[11] = uint8_t(kb.keyboardSleepSeconds >> 8);
        r[12] = uint8_t(kb.keyboardSleepSeconds);
        r[13] = uint8_t(kb.prohibitSleep);
        break;
    default:
        return;
    }
    kb.reply(r);
}

} // namespace

ZEBLIN_EMULATOR_HANDLER(0x00, onHandshake);
ZEBLIN_EMULATOR_HANDLER(0x14, onSerialRequest);
ZEBLIN_EMULATOR_HANDLER(0x15, onSerialWrite);
ZEBLIN_EMULATOR_HANDLER(0x06, onKeyLight);
ZEBLIN_EMULATOR_HANDLER(0x07, onSideLight);
ZEBLIN_EMULATOR_HANDLER(0x09, onKeyModeList);
ZEBLIN_EMULATOR_HANDLER(0x01, onSideModeList);
ZEBLIN_EMULATOR_HANDLER(0x0D, onSpecialKeys);
ZEBLIN_EMULATOR_HANDLER(0x13, onSettings);

} // namespace ZeblinEmu
