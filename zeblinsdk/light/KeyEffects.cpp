#include "KeyEffects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zeblinlight {

namespace {


// How long a press keeps its keys lit, in steps.
constexpr int ReactiveLife = 64;
constexpr int AuroraLife = 72;
constexpr int RippleLife = 48;
constexpr int CrossLife = 64;
constexpr int BurstLife = 40;
constexpr int TwinkleLife = 48;
constexpr int AutoRippleLife = 48;
// Speed Respond: each press fills one row of the meter, which drains by EnergyDrain a step.
constexpr int EnergyPerPress = 256;
constexpr int EnergyMax = 6 * 256;
constexpr int EnergyDrain = 8;
constexpr int SnakeLength = 9;

// 1..9 while the press is fresh (four steps a stage), 10 afterwards.
int freshStage(int age) { return age < 36 ? 1 + age / 4 : 10; }

int fadeOver(int level, int age, int life) { return life > 0 ? level * (life - age) / life : 0; }

// The snake's way over the grid: row 0 left to right, row 1 right to left, and so on.
int snakePathIndex(int cell)
{
    const int row = cell / ZeblinLightColumns;
    const int column = cell % ZeblinLightColumns;
    return row * ZeblinLightColumns + ((row % 2) == 0 ? column : ZeblinLightColumns - 1 - column);
}

// A stable on/off pattern for the sparks of a burst.
bool sparkOn(int cell, uint32_t id, int tick)
{
    uint32_t h = uint32_t(cell) * 0x9e3779b1u ^ id * 0x85ebca6bu ^ uint32_t(tick) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return (h & 3u) != 0;
}

int rotationDirection(int direction) { return direction == 7 ? 7 : 6; }

} // namespace

bool KeyEffects::takesPresses(int mode)
{
    switch (mode) {
    case 6: case 7: case 8: case 11: case 12: case 16: return true;
    default: return false;
    }
}

void KeyEffects::reset()
{
    m_settings = EffectSettings();
    m_step = 0;
    m_generator.seed(1);
    for (Press &p : m_presses)
        p = Press();
    m_nextPress = 0;
    m_pressCount = 0;
    m_rippleColour = LightRgb{0, 0, 0};
    m_energy = 0;
    for (int i = 0; i < ZeblinLightKeyRecords; ++i) {
        m_twinkleAge[i] = -1;
        m_twinkleColour[i] = LightRgb{0, 0, 0};
    }
    m_auto = Press();
    m_nextAuto = 0;
    std::memset(m_frame, 0, sizeof(m_frame));
}

void KeyEffects::set(const colorInfoData &data)
{
    reset();
    m_settings.take(data);
    m_generator.seed(0x2545f491u ^ (uint32_t(data.ledType) * 0x9e3779b9u));
}

void KeyEffects::change(const colorInfoData &data) { m_settings.take(data); }

LightRgb KeyEffects::pickColour()
{
    return m_settings.fullColour ? hueColour(m_generator.below(256)) : m_settings.top;
}

void KeyEffects::press(int row, int column)
{
    if (row < 0 || row >= ZeblinLightRows || column < 0 || column >= ZeblinLightColumns || !takesPresses(m_settings.mode))
        return;
    if (m_settings.mode == 12) {
        m_energy = std::min(EnergyMax, m_energy + EnergyPerPress);
        return;
    }
    Press &p = m_presses[m_nextPress];
    m_nextPress = (m_nextPress + 1) % MaxPresses;
    p.used = true;
    p.cell = row * ZeblinLightColumns + column;
    p.start = m_step;
    p.id = ++m_pressCount;
    p.colour = pickColour();
    m_rippleColour = p.colour;
}

AutoRippleState KeyEffects::autoRipple() const
{
    if (m_settings.mode != 14 || !m_auto.used)
        return AutoRippleState{0, 0, 0, 0, 0};
    return AutoRippleState{m_auto.cell / ZeblinLightColumns, m_auto.cell % ZeblinLightColumns, m_auto.colour.red, m_auto.colour.green,
                           m_auto.colour.blue};
}

const LightFrameRecord *KeyEffects::step()
{
    std::memset(m_frame, 0, sizeof(m_frame));
    switch (m_settings.mode) {
    case 0: fillStatic(); break;
    case 1: fillBreath(); break;
    case 2: fillWave(); break;
    case 3: fillNeon(); break;
    case 4: fillRadar(); break;
    case 5: fillSnake(); break;
    case 6: case 7: case 8: case 11: case 16: fillPresses(); break;
    case 9: fillTwinkle(); break;
    case 12: fillSpeedRespond(); break;
    case 14: fillAutoRipple(); break;
    case 15: fillStriation(); break;
    default: break; // Custom, DPI, music and unknown modes: black
    }
    ++m_step;
    return m_frame;
}

void KeyEffects::fillStatic()
{
    // Static is one colour: the keyboard lights its top colour whatever the full-colour flag
    // of the record says, so the picture and the stream show the same.
    for (LightFrameRecord &r : m_frame) {
        setColour(r, m_settings.top);
        r.level = 255;
    }
}

void KeyEffects::fillBreath()
{
    for (LightFrameRecord &r : m_frame)
        breathRecord(r, m_step, m_settings);
}

void KeyEffects::fillWave()
{
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        const int order = directionOrder(m_settings.direction, cell / ZeblinLightColumns, cell % ZeblinLightColumns);
        waveRecord(m_frame[cell], (int(m_step) * 2 - order) & 255, m_settings);
    }
}

void KeyEffects::fillNeon()
{
    for (LightFrameRecord &r : m_frame)
        neonRecord(r, int(m_step) * 2, m_settings);
}

void KeyEffects::fillRadar()
{
    // A beam turns once every 86 steps and leaves a fading trail behind it.
    const int direction = rotationDirection(m_settings.direction);
    const int beam = (int(m_step) * 3) & 255;
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        LightFrameRecord &r = m_frame[cell];
        const int order = directionOrder(direction, cell / ZeblinLightColumns, cell % ZeblinLightColumns);
        const int behind = (beam - order) & 255;
        r.level = behind < 96 ? 255 - behind * 255 / 96 : 0;
        setColour(r, m_settings.fullColour ? scaleColour(hueColour(order), r.level)
                                           : mixColours(m_settings.top, m_settings.bottom, r.level));
    }
}

void KeyEffects::fillSnake()
{
    const bool backwards = m_settings.direction == 7;
    const int head = int(m_step % ZeblinLightKeyRecords);
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        LightFrameRecord &r = m_frame[cell];
        const int place = snakePathIndex(cell);
        const int behind = backwards ? (place - (ZeblinLightKeyRecords - 1 - head) + ZeblinLightKeyRecords) % ZeblinLightKeyRecords : (head - place + ZeblinLightKeyRecords) % ZeblinLightKeyRecords;
        const bool body = behind < SnakeLength;
        r.level = body ? 255 - behind * 24 : 0;
        r.stage = body ? behind + 1 : 0;
        if (m_settings.fullColour)
            setColour(r, body ? hueColour(int(m_step) + behind * 12) : m_settings.bottom);
        else
            setColour(r, m_settings.top);
    }
}

int KeyEffects::pressLife(const Press &p) const
{
    switch (m_settings.mode) {
    case 6: return ReactiveLife;
    case 7: return AuroraLife;
    case 8: return RippleLife;
    case 11: return CrossLife;
    case 16: return (ZeblinLightRows - 1 - p.cell / ZeblinLightColumns) * 2 + BurstLife;
    default: return 0;
    }
}

KeyEffects::Glow KeyEffects::pressGlow(const Press &p, int cell) const
{
    const GridGeometry &g = gridGeometry();
    Glow glow;
    glow.age = int(m_step - p.start);
    glow.colour = p.colour;
    const int age = glow.age;
    const int life = pressLife(p);
    const int distance = g.distance(p.cell, cell);
    switch (m_settings.mode) {
    case 6: // Reactive: the pressed key, fading
        if (cell == p.cell)
            glow.level = fadeOver(255, age, life);
        break;
    case 7: { // Aurora: a wide soft ring that spreads out (or closes in) with shifting colours
        const int radius = m_settings.direction == 5 ? std::max(0, 200 - age * 3) : age * 3;
        const int off = std::abs(distance - radius);
        if (off < 48)
            glow.level = fadeOver((48 - off) * 255 / 48, age, life);
        if (m_settings.fullColour)
            glow.colour = hueColour(int(p.id) * 40 + distance / 2);
        break;
    }
    case 8: { // Ripple: a ring half a key wide a step
        const int off = std::abs(distance - age * 8);
        if (off < 24)
            glow.level = fadeOver((24 - off) * 255 / 24, age, life);
        break;
    }
    case 11: { // Cross: streaks along the key's row and column
        if (cell / ZeblinLightColumns != p.cell / ZeblinLightColumns && cell % ZeblinLightColumns != p.cell % ZeblinLightColumns)
            break;
        const int front = age * 8;
        if (distance <= front)
            glow.level = fadeOver(clampByte(255 - (front - distance) * 3), age, life);
        break;
    }
    case 16: { // Fireworks: a rocket climbs the key's column, then bursts round the key
        const int row = p.cell / ZeblinLightColumns;
        const int climb = (ZeblinLightRows - 1 - row) * 2;
        if (age < climb) {
            if (cell % ZeblinLightColumns == p.cell % ZeblinLightColumns && cell / ZeblinLightColumns == ZeblinLightRows - 1 - age / 2)
                glow.level = 255;
            break;
        }
        const int burst = age - climb;
        const int off = std::abs(distance - burst * 6);
        if ((off < 20 && sparkOn(cell, p.id, burst / 3)) || (cell == p.cell && burst < 4))
            glow.level = fadeOver(off < 20 ? (20 - off) * 255 / 20 : 255, burst, BurstLife);
        break;
    }
    default: break;
    }
    return glow;
}

void KeyEffects::fillPresses()
{
    for (Press &p : m_presses) {
        if (p.used && int(m_step - p.start) >= pressLife(p))
            p.used = false;
    }
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        Glow best;
        for (const Press &p : m_presses) {
            if (!p.used)
                continue;
            const Glow glow = pressGlow(p, cell);
            if (glow.level > best.level)
                best = glow;
        }
        LightFrameRecord &r = m_frame[cell];
        r.level = best.level;
        r.stage = best.level > 0 ? freshStage(best.age) : 0;
        setColour(r, best.level > 0 ? mixColours(best.colour, m_settings.bottom, best.level) : m_settings.bottom);
    }
}

void KeyEffects::fillTwinkle()
{
    // About one new star every second step, on a key that is dark.
    if (m_generator.below(2) == 0) {
        const int cell = m_generator.below(ZeblinLightKeyRecords);
        const LightRgb colour = pickColour();
        if (m_twinkleAge[cell] < 0) {
            m_twinkleAge[cell] = 0;
            m_twinkleColour[cell] = colour;
        }
    }
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        LightFrameRecord &r = m_frame[cell];
        int &age = m_twinkleAge[cell];
        if (age < 0)
            continue;
        r.level = triangle(age * 256 / TwinkleLife);
        setColour(r, m_twinkleColour[cell]);
        if (++age >= TwinkleLife)
            age = -1;
    }
}

void KeyEffects::fillSpeedRespond()
{
    const bool down = m_settings.direction == 3;
    for (int row = 0; row < ZeblinLightRows; ++row) {
        const int place = down ? row + 1 : ZeblinLightRows - row; // 1 is the meter's first row
        const int level = clampByte(m_energy - (place - 1) * 256);
        const LightRgb colour = m_settings.fullColour ? hueColour(85 - (place - 1) * 17) : m_settings.top;
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            LightFrameRecord &r = m_frame[row * ZeblinLightColumns + column];
            r.level = level;
            setColour(r, mixColours(colour, m_settings.bottom, level));
        }
        m_frame[row * ZeblinLightColumns].effectValue = place;
    }
    m_energy = std::max(0, m_energy - EnergyDrain);
}

void KeyEffects::fillAutoRipple()
{
    if (m_auto.used && int(m_step - m_auto.start) >= AutoRippleLife) {
        m_auto.used = false;
        m_nextAuto = m_step + 16 + uint32_t(m_generator.below(32));
    }
    if (!m_auto.used && m_step >= m_nextAuto) {
        m_auto.used = true;
        m_auto.cell = m_generator.below(ZeblinLightKeyRecords);
        m_auto.start = m_step;
        m_auto.colour = pickColour();
    }
    const GridGeometry &g = gridGeometry();
    const int age = int(m_step - m_auto.start);
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        LightFrameRecord &r = m_frame[cell];
        const int off = std::abs(g.distance(m_auto.cell, cell) - age * 8);
        r.level = m_auto.used && off < 24 ? fadeOver((24 - off) * 255 / 24, age, AutoRippleLife) : 0;
        setColour(r, mixColours(m_auto.colour, m_settings.bottom, r.level));
    }
    m_frame[0].autoRipple = m_auto.used ? 1 : 0;
}

void KeyEffects::fillStriation()
{
    // Three stripes turning round the centre.
    const int direction = rotationDirection(m_settings.direction);
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        LightFrameRecord &r = m_frame[cell];
        const int order = directionOrder(direction, cell / ZeblinLightColumns, cell % ZeblinLightColumns);
        r.level = triangle(order * 3 - int(m_step) * 4);
        const LightRgb colour = m_settings.fullColour ? hueColour(order + int(m_step)) : m_settings.top;
        setColour(r, mixColours(colour, m_settings.bottom, r.level));
    }
}

} // namespace zeblinlight
