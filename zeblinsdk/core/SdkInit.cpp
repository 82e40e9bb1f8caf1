#include "ZeblinSdkCore.h"

#include "light/LightEngine.h"

// The store and HID families keep no global state that needs preparing; each reports
// success. The light family starts with an effect engine that has no configuration.
int CZeblinXML_Init() { return 0; }
int CZeblinHid_Init() { return 0; }
int CZeblinLight_Init()
{
    zeblinlight::resetLightEngine();
    return 0;
}
