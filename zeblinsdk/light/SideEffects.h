#pragma once
// The effects of the side strip: up to 60 zones in a line, zone k in record k.
#include "LightMaths.h"

#include <list>

namespace zeblinlight {

class SideEffects
{
public:
    SideEffects() { reset(); }

    void reset();
    void set(const colorInfoData &data, int count, const std::list<int> &validStatus);
    void change(const colorInfoData &data);
    const LightFrameRecord *step();

    const LightFrameRecord *frame() const { return m_frame; }
    SideCollisionState collision() const;
    int zoneCount() const { return m_zones; }

private:
    void fillStatic();
    void fillBreath();
    void fillWave();
    void fillCollision();
    void fillNeon();
    int order(int zone) const;
    void newCollisionColours();

    bool m_configured = false;
    EffectSettings m_settings;
    uint32_t m_step = 0;
    Generator m_generator;
    int m_zones = 0;
    bool m_valid[ZeblinLightSideRecords] = {};
    // Collision
    uint32_t m_roundStart = 0;
    int m_round = 0;
    LightRgb m_colourA{0, 0, 0};
    LightRgb m_colourB{0, 0, 0};
    SideCollisionState m_collision{0, 0, 0, 0, 0};
    LightFrameRecord m_frame[ZeblinLightSideRecords];
};

} // namespace zeblinlight
