#pragma once
// Synthetic key strokes for the PC-side key functions, sent through the X server's
// XTest extension, so they reach whichever window has the keyboard focus.

class DXTestKeySender
{
public:
    // Presses and releases Ctrl+V (Ctrl down, V down, V up, Ctrl up, no pauses).
    // Returns false when there is no X display or it lacks XTest (for example on
    // Wayland or offscreen); nothing is sent then.
    static bool sendCtrlV();
};
