#pragma once
// Facts about the keyboard's light mode numbers that several pages need.

// The light modes of the key matrix that react to pressed keys: Reactive (6), Aurora (7),
// Ripple (8), Cross (11), Speed Respond (12), Fireworks (16).
inline bool isInteractiveLightMode(int mode)
{
    switch (mode) {
    case 6: case 7: case 8: case 11: case 12: case 16:
        return true;
    default:
        return false;
    }
}
