#pragma once
// The light modes of the key matrix and of the side strip, and the directions of the
// moving effects, as the keyboard, the profiles and the effect engine number them.

// Key-matrix modes.
enum LightMode : int {
    LightStatic = 0,
    LightBreath = 1,
    LightWave = 2,
    LightNeon = 3,
    LightRadar = 4,
    LightSnake = 5,
    LightReactive = 6,
    LightAurora = 7,
    LightRipple = 8,
    LightTwinkle = 9,
    LightCustom = 10,
    LightCross = 11,
    LightSpeedRespond = 12,
    LightDpi = 13,
    LightAutoRipple = 14,
    LightStriation = 15,
    LightFireworks = 16,
    LightMusicalRhythm = 100,
};

// Side-strip modes.
enum SideLightMode : int {
    SideStatic = 0,
    SideBreath = 1,
    SideWave = 2,
    SideCollision = 3,
    SideNeon = 4,
    SideClose = 5,
};

enum LightDirection : int {
    DirectionRight = 0,
    DirectionLeft = 1,
    DirectionUp = 2,
    DirectionDown = 3,
    DirectionDispersion = 4,
    DirectionGather = 5,
    DirectionCw = 6,
    DirectionUnCw = 7,
};
