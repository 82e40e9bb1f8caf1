#pragma once
// The effects of the key matrix: one object holds the configuration, the step count,
// the presses and the generator, and computes one frame of 132 records per step.
#include "LightMaths.h"

namespace zeblinlight {

class KeyEffects
{
public:
    KeyEffects() { reset(); }

    // Back to no configuration: every frame black.
    void reset();
    // A new configuration: the effect starts again (step 0, no presses, new seed).
    void set(const colorInfoData &data);
    // New values for the running effect: step, presses and generator stay.
    void change(const colorInfoData &data);
    // A key press at (row, column); ignored outside the grid and in modes without presses.
    void press(int row, int column);
    // Computes the frame of the current step and moves on by one step.
    const LightFrameRecord *step();

    const LightFrameRecord *frame() const { return m_frame; }
    LightRgb rippleColour() const { return m_rippleColour; }
    AutoRippleState autoRipple() const;
    static bool takesPresses(int mode);

private:
    struct Press
    {
        bool used = false;
        int cell = 0;
        uint32_t start = 0;
        uint32_t id = 0;
        LightRgb colour{0, 0, 0};
    };
    struct Glow
    {
        int level = 0;
        LightRgb colour{0, 0, 0};
        int age = 0;
    };
    static constexpr int MaxPresses = 16;

    LightRgb pickColour();
    int pressLife(const Press &p) const;
    Glow pressGlow(const Press &p, int cell) const;

    void fillStatic();
    void fillBreath();
    void fillWave();
    void fillNeon();
    void fillRadar();
    void fillSnake();
    void fillPresses();
    void fillTwinkle();
    void fillSpeedRespond();
    void fillAutoRipple();
    void fillStriation();

    EffectSettings m_settings;
    uint32_t m_step = 0;
    Generator m_generator;
    Press m_presses[MaxPresses];
    int m_nextPress = 0;
    uint32_t m_pressCount = 0;
    LightRgb m_rippleColour{0, 0, 0};
    int m_energy = 0;
    int m_twinkleAge[ZeblinLightKeyRecords];
    LightRgb m_twinkleColour[ZeblinLightKeyRecords];
    Press m_auto;
    uint32_t m_nextAuto = 0;
    LightFrameRecord m_frame[ZeblinLightKeyRecords];
};

} // namespace zeblinlight
