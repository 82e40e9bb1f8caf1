#include "platform/InputHookLayer.h"

#include "platform/x11/XInputHookLayer.h"

InputHookLayer *InputHookLayer::system()
{
    // Never destroyed: it may be asked to unhook until the very end, and it holds no
    // connection while nothing is hooked.
    static InputHookLayer *layer = new XInputHookLayer;
    return layer;
}
