#pragma once
// Light-effect family of the keyboard SDK: the PC-side effect engine that computes the
// frames of the key matrix (6 rows x 22 columns) and of the side strip (up to 60 zones).
//
// Every call is made on the GUI thread. A configuration is set with Set...Stu; each
// ...Runing call then advances the effect by one step and hands the new frame to the
// callback once, synchronously, before it returns. The engine does not look at the
// brightness (the program applies it) and not at the speed (the program sets the call
// rate from it): one call is one step. Frames depend only on the configuration, the
// number of steps since the last Set...Stu, the key presses and a generator seeded by
// Set...Stu, so the same calls give the same frames.
#include "ZeblinSdkCommon.h"
#include "ZeblinSdkXml.h"

#include <cstdint>
#include <list>

// One LED of a frame (eleven int32).
struct LightFrameRecord
{
    int32_t red;         // the LED's colour in this frame, 0..255
    int32_t green;
    int32_t blue;
    int32_t red2;        // a second colour (side Collision: the other head's colour)
    int32_t green2;
    int32_t blue2;
    int32_t level;       // 0..255: intensity of the LED, the weight of its colour
    int32_t fadeState;   // not filled by the engine (0)
    int32_t stage;       // 1..9 while a press or a collision is fresh, 10 after, 0 unlit
    int32_t effectValue; // Speed Respond: the row's place in the meter (1..6), column 0 only
    int32_t autoRipple;  // 1 in the record of row 0, column 0 while an auto ripple runs
};

struct LightRgb
{
    int32_t red;
    int32_t green;
    int32_t blue;
};

// The running auto ripple: where it started and its colour; all 0 when none runs.
struct AutoRippleState
{
    int32_t row;
    int32_t column;
    int32_t red;
    int32_t green;
    int32_t blue;
};

// The side Collision effect as it runs; all 0 when the side mode is not Collision.
struct SideCollisionState
{
    uint8_t leftHead;  // zone of the head that starts at zone 0
    uint8_t rightHead; // zone of the head that starts at the last zone
    uint8_t phase;     // 0 the heads run towards each other, 1 they burst
    uint8_t stage;     // 1..9 during the burst, else 0
    uint8_t round;     // number of collisions so far, modulo 256
};

static_assert(sizeof(LightFrameRecord) == 44, "LightFrameRecord is 11 int32");
static_assert(sizeof(LightRgb) == 12, "LightRgb is 3 int32");
static_assert(sizeof(AutoRippleState) == 20, "AutoRippleState is 5 int32");
static_assert(sizeof(SideCollisionState) == 5, "SideCollisionState is 5 bytes");

// Key frames are 132 records, row after row (row 0 is the top row); side frames 60.
constexpr int ZeblinLightRows = 6;
constexpr int ZeblinLightColumns = 22;
constexpr int ZeblinLightKeyRecords = ZeblinLightRows * ZeblinLightColumns;
constexpr int ZeblinLightSideRecords = 60;

typedef void (*ZeblinLightFrameCallback)(LightFrameRecord *records);
// The same with the caller's own pointer handed back, so that a frame finds its receiver.
typedef void (*ZeblinLightFrameReceiver)(void *user, LightFrameRecord *records);

// Key matrix. Modes with an effect: 0 Static, 1 Breath, 2 Wave, 3 Neon, 4 Radar, 5 Snake,
// 6 Reactive, 7 Aurora, 8 Ripple, 9 Twinkle, 11 Cross, 12 Speed Respond, 14 Auto Ripple,
// 15 Striation, 16 Fireworks; every other mode gives black frames. Set...Stu restarts the
// effect (step 0, no presses, generator reseeded); ...HaveChanged takes the new values and
// keeps the effect where it is. Colours outside 0..255 are clamped.
ZEBLIN_API void CZeblinHid_SetKeyboardColorInfoDataStu(colorInfoData data, int layoutNumber, const char *model,
                                                       int hasSide);
ZEBLIN_API void CZeblinHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data);

// Side strip: zone k of the frames is record k, for the first 60 entries of validStatus
// (1: the zone exists; 0: an empty slot, always black). Modes: 0 Static, 1 Breath, 2 Wave,
// 3 Collision, 4 Neon; 5 Close and every other mode give black frames, and so does every
// side frame before the first SetSideColorInfoDataStu. count is the number of entries of
// validStatus the caller means; the smaller of the two counts.
ZEBLIN_API void CZeblinHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int> validStatus);
ZEBLIN_API void CZeblinHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data);

// One step of the effect; the callback gets the frame (valid during the callback only).
ZEBLIN_API void CZeblinHid_keyboardLightColorRuning(ZeblinLightFrameCallback callback);
ZEBLIN_API void CZeblinHid_sideLightColorRuning(ZeblinLightFrameCallback callback);
// One step as above; the receiver gets user back beside the frame.
ZEBLIN_API void CZeblinHid_keyboardLightColorRuningWith(ZeblinLightFrameReceiver receiver, void *user);
ZEBLIN_API void CZeblinHid_sideLightColorRuningWith(ZeblinLightFrameReceiver receiver, void *user);

// The key's colour in the last key frame (its record's red, green, blue); black outside
// the grid.
ZEBLIN_API LightRgb CZeblinHid_lightColorMix(int row, int column);
// A key was pressed: starts a press in Reactive, Aurora, Ripple, Cross, Speed Respond and
// Fireworks; ignored in the other modes and outside the grid.
ZEBLIN_API void CZeblinHid_keyClickedSendXY(int row, int column);

// The colour of the newest ripple (black before the first); the running auto ripple; the
// side collision as it stands.
ZEBLIN_API LightRgb CZeblinHid_GetCurrentRippleLightColor();
ZEBLIN_API AutoRippleState CZeblinHid_GetCurrentAutoRippleLightConfig();
ZEBLIN_API SideCollisionState CZeblinHid_GetSideCollisionLightRuningConfig();
