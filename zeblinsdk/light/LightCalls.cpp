#include "LightEngine.h"

#include "ZeblinSdkLight.h"

namespace zeblinlight {

LightEngine &lightEngine()
{
    static LightEngine engine;
    return engine;
}

void resetLightEngine()
{
    lightEngine().keys.reset();
    lightEngine().side.reset();
}

} // namespace zeblinlight

using zeblinlight::lightEngine;

void CZeblinHid_SetKeyboardColorInfoDataStu(colorInfoData data, int layoutNumber, const char *model, int hasSide)
{
    // The effects are drawn on the whole 6 x 22 grid whatever the model; cells without a
    // key are simply not shown.
    (void)layoutNumber;
    (void)model;
    (void)hasSide;
    lightEngine().keys.set(data);
}

void CZeblinHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data) { lightEngine().keys.change(data); }

void CZeblinHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int> validStatus)
{
    lightEngine().side.set(data, count, validStatus);
}

void CZeblinHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data) { lightEngine().side.change(data); }

void CZeblinHid_keyboardLightColorRuning(ZeblinLightFrameCallback callback)
{
    LightFrameRecord *frame = const_cast<LightFrameRecord *>(lightEngine().keys.step());
    if (callback)
        callback(frame);
}

void CZeblinHid_sideLightColorRuning(ZeblinLightFrameCallback callback)
{
    LightFrameRecord *frame = const_cast<LightFrameRecord *>(lightEngine().side.step());
    if (callback)
        callback(frame);
}

void CZeblinHid_keyboardLightColorRuningWith(ZeblinLightFrameReceiver receiver, void *user)
{
    LightFrameRecord *frame = const_cast<LightFrameRecord *>(lightEngine().keys.step());
    if (receiver)
        receiver(user, frame);
}

void CZeblinHid_sideLightColorRuningWith(ZeblinLightFrameReceiver receiver, void *user)
{
    LightFrameRecord *frame = const_cast<LightFrameRecord *>(lightEngine().side.step());
    if (receiver)
        receiver(user, frame);
}

LightRgb CZeblinHid_lightColorMix(int row, int column)
{
    if (row < 0 || row >= ZeblinLightRows || column < 0 || column >= ZeblinLightColumns)
        return LightRgb{0, 0, 0};
    const LightFrameRecord &r = lightEngine().keys.frame()[row * ZeblinLightColumns + column];
    return LightRgb{r.red, r.green, r.blue};
}

void CZeblinHid_keyClickedSendXY(int row, int column) { lightEngine().keys.press(row, column); }

LightRgb CZeblinHid_GetCurrentRippleLightColor() { return lightEngine().keys.rippleColour(); }

AutoRippleState CZeblinHid_GetCurrentAutoRippleLightConfig() { return lightEngine().keys.autoRipple(); }

SideCollisionState CZeblinHid_GetSideCollisionLightRuningConfig() { return lightEngine().side.collision(); }
