#pragma once
// The process-wide effect engine behind the light-effect calls.
#include "KeyEffects.h"
#include "SideEffects.h"

namespace zeblinlight {

struct LightEngine
{
    KeyEffects keys;
    SideEffects side;
};

// The one engine of the process (used on the GUI thread only).
LightEngine &lightEngine();
// Back to no configuration: black frames until the next Set calls.
void resetLightEngine();

} // namespace zeblinlight
