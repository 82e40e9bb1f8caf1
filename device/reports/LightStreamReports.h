#pragma once
// Light-synchronisation reports: 0x16 switches the keyboard between its own effects and the
// frames the program streams; 0x0E carries up to 18 LEDs of a frame over USB (keys and
// side strip numbered separately); 0x28 is the compact frame sent through the 2.4 GHz
// receiver. Pure functions; queueing is the caller's.

#include "device/reports/Report.h"
#include "sdk/ZeblinSdkLight.h"

#include <QtGlobal>

#include <vector>

namespace LightStreamReports {

constexpr int LedsPerPacket = 18;
constexpr int KeyPackets = 8;           // 132 cells: seven packets of 18, one of 6
constexpr int KeyPayloadBytes = 29;     // bytes 5..33 of 0x28
constexpr int SidePayloadBytes = 5;     // bytes 35..39 of 0x28
constexpr int MusicBands = 11;

// 0x16 with byte 5 = 1 and byte 6 = 1 while synchronisation is on, else 0.
Report lightSyncReport(bool on);

// One 0x0E: target (0 keys, 1 side), packet number within the target, up to 54 colour
// bytes (red, green, blue of each LED); byte 5 holds the count actually copied.
Report lightPacket(int target, int packet, const uint8_t *colourBytes, int length);

// USB packets of the side part of a frame for a side LED count (18 LEDs a packet).
constexpr int sidePackets(int sideLeds) { return (sideLeds + LedsPerPacket - 1) / LedsPerPacket; }

// The 0x0E packets of a whole USB frame into out (reused: its reports are overwritten):
// the key cells (keyRgb, ZeblinLightKeyRecords x red, green, blue) as target 0, then sideLeds LEDs of
// the side part (sideRgb) as target 1, each target cut into packets of 18 LEDs.
void usbFrame(const uint8_t *keyRgb, const uint8_t *sideRgb, int sideLeds, std::vector<Report> &out);

// What the key payload of a 0x28 is made of; each mode sends its own part of it.
struct KeyState24G
{
    int mode = 0;
    uint8_t firstKey[3] = {};        // the preview colour of the first key
    bool rippleSet = false;          // a press waits to be sent ...
    uint8_t ripple[5] = {};          // ... row, column, red, green, blue
    bool speedRespondSet = false;    // the meter has a value ...
    uint8_t speedRespond[2] = {};    // ... the newest effect value and its level
    bool autoRippleRunning = false;  // the auto ripple is on its way ...
    uint8_t autoRipple[5] = {};      // ... row, column, red, green, blue
    uint8_t bandLevels[MusicBands] = {};      // level and intensity of each music band's
    uint8_t bandIntensities[MusicBands] = {}; // last column (0 for a band without columns)
};

// What the side payload of a 0x28 is made of.
struct SideState24G
{
    int mode = 0;
    uint8_t firstZone[3] = {};  // the preview colour of the first zone
    uint8_t collision[5] = {};  // left head, right head, phase, stage, round
};

// Fills the key payload for the state's mode (modes without a payload send their number
// only); true when the payload carries the ripple press, which is sent once.
bool fillKeyPayload24G(const KeyState24G &state, uint8_t *payload);
void fillSidePayload24G(const SideState24G &state, uint8_t *payload);

// What one 0x28 carries besides its time stamp.
struct Frame24G
{
    int keyboardMode = 0;
    uint8_t keyPayload[KeyPayloadBytes] = {};
    bool hasSide = false;
    int sideMode = 0;
    uint8_t sidePayload[SidePayloadBytes] = {};
};

// 0x28: bytes 2 and 3 the low 16 bits of stampMs (high byte first), byte 4 the keyboard
// mode, 5..33 its payload; byte 34 the side mode and 35..39 its payload only with side
// lights (else 0).
Report frame24G(const Frame24G &frame, qint64 stampMs);

} // namespace LightStreamReports
