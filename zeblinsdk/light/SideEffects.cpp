#include "SideEffects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zeblinlight {

namespace {

// Collision: the heads move one zone every HeadSteps steps and trail HeadTrail zones;
// the burst lasts nine stages of BurstStageSteps steps.
constexpr int HeadSteps = 3;
constexpr int HeadTrail = 5;
constexpr int BurstStageSteps = 2;
constexpr int BurstSteps = 9 * BurstStageSteps;

} // namespace

void SideEffects::reset()
{
    m_configured = false;
    m_settings = EffectSettings();
    m_step = 0;
    m_generator.seed(1);
    m_zones = 0;
    std::memset(m_valid, 0, sizeof(m_valid));
    m_roundStart = 0;
    m_round = 0;
    m_colourA = m_colourB = LightRgb{0, 0, 0};
    m_collision = SideCollisionState{0, 0, 0, 0, 0};
    std::memset(m_frame, 0, sizeof(m_frame));
}

void SideEffects::set(const colorInfoData &data, int count, const std::list<int> &validStatus)
{
    reset();
    m_configured = true;
    m_settings.take(data);
    m_generator.seed(0x68e31da4u ^ (uint32_t(data.ledType) * 0x9e3779b9u));
    m_zones = std::max(0, std::min({count, int(validStatus.size()), ZeblinLightSideRecords}));
    int zone = 0;
    for (int status : validStatus) {
        if (zone >= m_zones)
            break;
        m_valid[zone++] = status != 0;
    }
    newCollisionColours();
}

void SideEffects::change(const colorInfoData &data)
{
    if (!m_configured)
        return;
    m_settings.take(data);
    if (!m_settings.fullColour)
        m_colourA = m_colourB = m_settings.top;
}

int SideEffects::order(int zone) const
{
    const int last = std::max(1, m_zones - 1);
    return (m_settings.direction == 1 ? m_zones - 1 - zone : zone) * 255 / last;
}

void SideEffects::newCollisionColours()
{
    if (m_settings.fullColour) {
        const int hue = m_generator.below(256);
        m_colourA = hueColour(hue);
        m_colourB = hueColour(hue + 128);
    } else {
        m_colourA = m_colourB = m_settings.top;
    }
}

SideCollisionState SideEffects::collision() const
{
    return m_configured && m_settings.mode == 3 ? m_collision : SideCollisionState{0, 0, 0, 0, 0};
}

const LightFrameRecord *SideEffects::step()
{
    std::memset(m_frame, 0, sizeof(m_frame));
    if (m_configured) {
        switch (m_settings.mode) {
        case 0: fillStatic(); break;
        case 1: fillBreath(); break;
        case 2: fillWave(); break;
        case 3: fillCollision(); break;
        case 4: fillNeon(); break;
        default: break; // Close and unknown modes: dark
        }
        for (int zone = 0; zone < ZeblinLightSideRecords; ++zone) {
            if (zone >= m_zones || !m_valid[zone])
                m_frame[zone] = LightFrameRecord{};
        }
        ++m_step;
    }
    return m_frame;
}

void SideEffects::fillStatic()
{
    for (int zone = 0; zone < m_zones; ++zone) {
        setColour(m_frame[zone], m_settings.fullColour ? hueColour(order(zone)) : m_settings.top);
        m_frame[zone].level = 255;
    }
}

void SideEffects::fillBreath()
{
    for (int zone = 0; zone < m_zones; ++zone)
        breathRecord(m_frame[zone], m_step, m_settings);
}

void SideEffects::fillWave()
{
    for (int zone = 0; zone < m_zones; ++zone)
        waveRecord(m_frame[zone], (int(m_step) * 2 - order(zone)) & 255, m_settings);
}

void SideEffects::fillNeon()
{
    for (int zone = 0; zone < m_zones; ++zone)
        neonRecord(m_frame[zone], int(m_step) * 2, m_settings);
}

void SideEffects::fillCollision()
{
    if (m_zones == 0)
        return;
    const int meet = (m_zones - 1) / 2;
    const int run = (meet + 1) * HeadSteps;
    int age = int(m_step - m_roundStart);
    if (age >= run + BurstSteps) {
        m_roundStart = m_step;
        m_round = (m_round + 1) & 255;
        newCollisionColours();
        age = 0;
    }
    const LightRgb otherA = m_settings.fullColour ? m_colourB : m_settings.bottom;
    const LightRgb otherB = m_settings.fullColour ? m_colourA : m_settings.bottom;
    if (age < run) {
        const int left = std::min(meet, age / HeadSteps);
        const int right = std::max(m_zones - 1 - meet, m_zones - 1 - age / HeadSteps);
        m_collision = SideCollisionState{uint8_t(left), uint8_t(right), 0, 0, uint8_t(m_round)};
        for (int zone = 0; zone < m_zones; ++zone) {
            LightFrameRecord &r = m_frame[zone];
            const int behindLeft = left - zone;
            const int behindRight = zone - right;
            const int levelLeft = behindLeft >= 0 && behindLeft < HeadTrail ? 255 - behindLeft * 50 : 0;
            const int levelRight = behindRight >= 0 && behindRight < HeadTrail ? 255 - behindRight * 50 : 0;
            if (levelLeft == 0 && levelRight == 0)
                continue;
            const bool fromLeft = levelLeft >= levelRight;
            r.level = fromLeft ? levelLeft : levelRight;
            setColour(r, fromLeft ? m_colourA : m_colourB);
            setSecondColour(r, fromLeft ? otherA : otherB);
        }
        return;
    }
    // The burst: both colours spread from the meeting point and fade.
    const int burst = age - run;
    const int stage = 1 + burst / BurstStageSteps;
    m_collision = SideCollisionState{uint8_t(meet), uint8_t(m_zones - 1 - meet), 1, uint8_t(stage), uint8_t(m_round)};
    const int half = std::max(1, m_zones / 2);
    for (int zone = 0; zone < m_zones; ++zone) {
        LightFrameRecord &r = m_frame[zone];
        const int distance = std::abs(zone - meet);
        const bool leftSide = zone <= meet;
        setColour(r, leftSide ? m_colourA : m_colourB);
        setSecondColour(r, leftSide ? otherA : otherB);
        r.level = clampByte(255 - distance * 255 / half) * (BurstSteps - burst) / BurstSteps;
        r.stage = stage;
    }
}

} // namespace zeblinlight
