// The effect engine of our SDK, through the C calls the PC-side lighting makes: one
// callback per step, whole frames, values in range, repeatable frames, the phase kept or
// restarted, the directions, presses and the getters.
#include "ZeblinTestMain.h"

#include "sdk/ZeblinSdkCore.h"
#include "sdk/ZeblinSdkLight.h"

#include <QtTest>

#include <cstring>
#include <list>
#include <vector>

namespace {

using Frame = std::vector<LightFrameRecord>;

int g_calls = 0;
Frame g_frame;

void keyCallback(LightFrameRecord *records)
{
    ++g_calls;
    g_frame.assign(records, records + ZeblinLightKeyRecords);
}

void sideCallback(LightFrameRecord *records)
{
    ++g_calls;
    g_frame.assign(records, records + ZeblinLightSideRecords);
}

colorInfoData settings(int target, int mode, int full, int direction = 0, LightRgb top = {255, 0, 0},
                       LightRgb bottom = {0, 0, 40})
{
    colorInfoData d {};
    d.hidType = target;
    d.ledType = mode;
    d.ledBrightness = 3;
    d.ledSpeed = 3;
    d.topColorR = top.red;
    d.topColorG = top.green;
    d.topColorB = top.blue;
    d.bottomColorR = bottom.red;
    d.bottomColorG = bottom.green;
    d.bottomColorB = bottom.blue;
    d.ledDirection = direction;
    d.fullColorMode = full;
    return d;
}

Frame keyStep()
{
    g_calls = 0;
    CZeblinHid_keyboardLightColorRuning(keyCallback);
    return g_calls == 1 ? g_frame : Frame();
}

Frame sideStep()
{
    g_calls = 0;
    CZeblinHid_sideLightColorRuning(sideCallback);
    return g_calls == 1 ? g_frame : Frame();
}

void setKeys(const colorInfoData &d) { CZeblinHid_SetKeyboardColorInfoDataStu(d, 87, "ZK87", 0); }

void setSide(const colorInfoData &d, int zones, int validEvery = 1)
{
    std::list<int> valid;
    for (int i = 0; i < zones; ++i)
        valid.push_back(i % validEvery == 0 ? 1 : 0);
    CZeblinHid_SetSideColorInfoDataStu(d, zones, valid);
}

bool isZero(const Frame &f)
{
    static const LightFrameRecord zero {};
    for (const LightFrameRecord &r : f) {
        if (std::memcmp(&r, &zero, sizeof r) != 0)
            return false;
    }
    return !f.empty();
}

bool sameFrames(const Frame &a, const Frame &b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(LightFrameRecord)) == 0;
}

QString outOfRange(const LightFrameRecord &r)
{
    const int colours[] = {r.red, r.green, r.blue, r.red2, r.green2, r.blue2, r.level};
    for (int v : colours) {
        if (v < 0 || v > 255)
            return QStringLiteral("colour or level %1").arg(v);
    }
    if (r.fadeState != 0)
        return QStringLiteral("fade state %1").arg(r.fadeState);
    if (r.stage < 0 || r.stage > 10)
        return QStringLiteral("stage %1").arg(r.stage);
    if (r.effectValue < 0 || r.effectValue > 6)
        return QStringLiteral("effect value %1").arg(r.effectValue);
    if (r.autoRipple != 0 && r.autoRipple != 1)
        return QStringLiteral("auto-ripple flag %1").arg(r.autoRipple);
    return QString();
}

// The steps of a run: a few presses at fixed steps.
std::vector<Frame> keyRun(const colorInfoData &d, int steps)
{
    setKeys(d);
    std::vector<Frame> frames;
    for (int s = 0; s < steps; ++s) {
        if (s == 3 || s == 40 || s == 41)
            CZeblinHid_keyClickedSendXY(s % 6, (s * 7) % 22);
        frames.push_back(keyStep());
    }
    return frames;
}

// The first step of one cycle at which the cell's level is highest.
int peakStep(const std::vector<Frame> &frames, int cell)
{
    int best = 0;
    for (int s = 1; s < int(frames.size()); ++s) {
        if (frames[s][cell].level > frames[best][cell].level)
            best = s;
    }
    return best;
}

} // namespace

class LightEffectsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { QCOMPARE(CZeblinLight_Init(), 0); }
    void keyModesGiveWholeRepeatableFrames_data();
    void keyModesGiveWholeRepeatableFrames();
    void sideModesGiveWholeRepeatableFrames_data();
    void sideModesGiveWholeRepeatableFrames();
    void blackWithoutAnEffect();
    void changeKeepsThePhaseSetRestartsIt();
    void directionsRunOppositeWays();
    void pressesStartEffects();
    void speedRespondMeter();
    void autoRippleRunsByItself();
    void sideZonesAndCollision();
    void receiverGetsItsPointerBack();
    void badInput();
};

void LightEffectsTest::keyModesGiveWholeRepeatableFrames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("direction");
    const int modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16};
    for (int mode : modes) {
        for (int full : {0, 1}) {
            for (int direction : {0, 5, 7}) {
                QTest::addRow("mode %d full %d direction %d", mode, full, direction) << mode << full << direction;
            }
        }
    }
}

void LightEffectsTest::keyModesGiveWholeRepeatableFrames()
{
    QFETCH(int, mode);
    QFETCH(int, full);
    QFETCH(int, direction);
    const colorInfoData d = settings(0, mode, full, direction);
    const std::vector<Frame> first = keyRun(d, 150);
    bool lit = false;
    for (const Frame &f : first) {
        QCOMPARE(int(f.size()), ZeblinLightKeyRecords); // exactly one callback, 132 records
        for (const LightFrameRecord &r : f) {
            const QString bad = outOfRange(r);
            QVERIFY2(bad.isEmpty(), qPrintable(bad));
            lit = lit || r.level > 0;
        }
    }
    QVERIFY2(lit, "the effect lit no key in 150 steps");
    // lightColorMix reads the last frame.
    const Frame &last = first.back();
    for (int cell = 0; cell < ZeblinLightKeyRecords; ++cell) {
        const LightRgb mix = CZeblinHid_lightColorMix(cell / 22, cell % 22);
        QCOMPARE(mix.red, last[cell].red);
        QCOMPARE(mix.green, last[cell].green);
        QCOMPARE(mix.blue, last[cell].blue);
    }
    // The same calls give the same frames, also after another configuration.
    setKeys(settings(0, 9, 1));
    keyStep();
    const std::vector<Frame> second = keyRun(d, 150);
    for (int s = 0; s < 150; ++s)
        QVERIFY2(sameFrames(first[s], second[s]), qPrintable(QStringLiteral("step %1 differs").arg(s)));
}

void LightEffectsTest::sideModesGiveWholeRepeatableFrames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("full");
    for (int mode : {0, 1, 2, 3, 4})
        for (int full : {0, 1})
            QTest::addRow("side mode %d full %d", mode, full) << mode << full;
}

void LightEffectsTest::sideModesGiveWholeRepeatableFrames()
{
    QFETCH(int, mode);
    QFETCH(int, full);
    std::vector<Frame> runs[2];
    for (std::vector<Frame> &run : runs) {
        setSide(settings(1, mode, full), 33);
        for (int s = 0; s < 200; ++s)
            run.push_back(sideStep());
    }
    bool lit = false;
    for (int s = 0; s < 200; ++s) {
        const Frame &f = runs[0][s];
        QCOMPARE(int(f.size()), ZeblinLightSideRecords);
        QVERIFY(sameFrames(f, runs[1][s]));
        for (int zone = 0; zone < ZeblinLightSideRecords; ++zone) {
            const QString bad = outOfRange(f[zone]);
            QVERIFY2(bad.isEmpty(), qPrintable(bad));
            if (zone >= 33)
                QVERIFY(isZero(Frame{f[zone]}));
            lit = lit || f[zone].level > 0;
        }
    }
    QVERIFY(lit);
}

void LightEffectsTest::blackWithoutAnEffect()
{
    // Before any configuration, and in modes without an effect: zeros, still one callback.
    QVERIFY(isZero(keyStep()));
    QVERIFY(isZero(sideStep()));
    for (int mode : {10, 13, 100, 17, -1, 9999}) {
        setKeys(settings(0, mode, 1));
        CZeblinHid_keyClickedSendXY(2, 2);
        for (int s = 0; s < 5; ++s)
            QVERIFY2(isZero(keyStep()), qPrintable(QString::number(mode)));
    }
    for (int mode : {5, 6, -3}) {
        setSide(settings(1, mode, 1), 20);
        QVERIFY2(isZero(sideStep()), qPrintable(QString::number(mode)));
    }
    // Init forgets the configuration.
    setKeys(settings(0, 0, 0));
    QVERIFY(!isZero(keyStep()));
    QCOMPARE(CZeblinLight_Init(), 0);
    QVERIFY(isZero(keyStep()));
}

void LightEffectsTest::changeKeepsThePhaseSetRestartsIt()
{
    // Wave without full colour carries its phase in the level; new colours keep it.
    const colorInfoData red = settings(0, 2, 0, 0, {255, 0, 0});
    const colorInfoData green = settings(0, 2, 0, 0, {0, 255, 0});
    const std::vector<Frame> straight = keyRun(red, 60);
    setKeys(red);
    for (int s = 0; s < 30; ++s)
        keyStep();
    CZeblinHid_SetKeyboardColorInfoDataStuHaveChanged(green);
    const Frame changed = keyStep();
    QCOMPARE(changed[5].level, straight[30][5].level);
    QCOMPARE(changed[17].level, straight[30][17].level);
    QCOMPARE(changed[5].green, (255 * changed[5].level) / 255);
    QCOMPARE(changed[5].red, 0);
    // Set starts again at the first frame.
    setKeys(red);
    QVERIFY(sameFrames(keyStep(), straight[0]));

    // A press survives a change and is forgotten by a Set.
    setKeys(settings(0, 6, 0));
    CZeblinHid_keyClickedSendXY(1, 1);
    keyStep();
    CZeblinHid_SetKeyboardColorInfoDataStuHaveChanged(settings(0, 6, 0, 0, {0, 0, 255}));
    QVERIFY(keyStep()[23].level > 0);
    setKeys(settings(0, 6, 0));
    QCOMPARE(keyStep()[23].level, 0);
}

void LightEffectsTest::directionsRunOppositeWays()
{
    auto run = [](int mode, int direction, int steps) {
        setKeys(settings(0, mode, 0, direction));
        std::vector<Frame> frames;
        for (int s = 0; s < steps; ++s)
            frames.push_back(keyStep());
        return frames;
    };
    // Wave Right reaches the columns from left to right, Left the other way round (cells
    // less than half a cycle apart, so that the order within one cycle is the order of the
    // wave).
    const std::vector<Frame> right = run(2, 0, 128);
    const std::vector<Frame> left = run(2, 1, 128);
    const int cells[] = {22 + 0, 22 + 3, 22 + 6, 22 + 9};
    for (int i = 1; i < 4; ++i) {
        QVERIFY(peakStep(right, cells[i]) > peakStep(right, cells[i - 1]));
        QVERIFY(peakStep(left, cells[i]) < peakStep(left, cells[i - 1]));
    }
    // Up starts at the bottom row, Down at the top; Dispersion at the centre, Gather at the edge.
    const std::vector<Frame> up = run(2, 2, 128);
    const std::vector<Frame> down = run(2, 3, 128);
    QVERIFY(peakStep(up, 5 * 22 + 3) < peakStep(up, 4 * 22 + 3));
    QVERIFY(peakStep(down, 0 * 22 + 3) < peakStep(down, 1 * 22 + 3));
    const std::vector<Frame> out = run(2, 4, 128);
    const std::vector<Frame> in = run(2, 5, 128);
    QVERIFY(peakStep(out, 2 * 22 + 10) < peakStep(out, 2 * 22 + 13));
    QVERIFY(peakStep(in, 2 * 22 + 10) > peakStep(in, 2 * 22 + 13));
    // Radar's beam: clockwise passes top, right, bottom, left in this order; UnCW reversed.
    const std::vector<Frame> cw = run(4, 6, 86);
    const std::vector<Frame> uncw = run(4, 7, 86);
    const int round[] = {0 * 22 + 11, 2 * 22 + 21, 5 * 22 + 10, 3 * 22 + 0};
    for (int i = 1; i < 4; ++i) {
        QVERIFY(peakStep(cw, round[i]) > peakStep(cw, round[i - 1]));
        QVERIFY(peakStep(uncw, round[i]) < peakStep(uncw, round[i - 1]));
    }
}

void LightEffectsTest::pressesStartEffects()
{
    const LightRgb top {10, 200, 30};
    const LightRgb bottom {0, 0, 0};
    // Reactive: the pressed key is lit at once, stages 1..9 while fresh, 10 after, then dark.
    setKeys(settings(0, 6, 0, 0, top, bottom));
    CZeblinHid_keyClickedSendXY(2, 4);
    const int cell = 2 * 22 + 4;
    std::vector<Frame> frames;
    for (int s = 0; s < 70; ++s)
        frames.push_back(keyStep());
    QCOMPARE(frames[0][cell].level, 255);
    QCOMPARE(frames[0][cell].stage, 1);
    QCOMPARE(frames[35][cell].stage, 9);
    QCOMPARE(frames[36][cell].stage, 10);
    QVERIFY(frames[36][cell].level < frames[0][cell].level);
    QCOMPARE(frames[69][cell].level, 0);
    QCOMPARE(frames[69][cell].stage, 0);
    QCOMPARE(frames[0][cell + 1].level, 0);
    QCOMPARE(frames[0][cell].green, 200);

    // Ripple: a ring leaves the key; the getter gives the newest ripple's colour.
    for (int full : {0, 1}) {
        setKeys(settings(0, 8, full, 4, top, bottom));
        QCOMPARE(CZeblinHid_GetCurrentRippleLightColor().green, 0);
        CZeblinHid_keyClickedSendXY(3, 11);
        const LightRgb ripple = CZeblinHid_GetCurrentRippleLightColor();
        if (!full) {
            QCOMPARE(ripple.red, 10);
            QCOMPARE(ripple.green, 200);
            QCOMPARE(ripple.blue, 30);
        }
        const Frame start = keyStep();
        QCOMPARE(start[3 * 22 + 11].red, ripple.red);
        QCOMPARE(start[3 * 22 + 11].green, ripple.green);
        QCOMPARE(start[3 * 22 + 11].blue, ripple.blue);
        for (int s = 0; s < 9; ++s)
            keyStep();
        const Frame later = keyStep(); // age 10: radius five keys
        QVERIFY(later[3 * 22 + 16].level > 150);
        QVERIFY(later[3 * 22 + 6].level > 150);
        QCOMPARE(later[3 * 22 + 11].level, 0);
    }

    // Modes without presses ignore them.
    setKeys(settings(0, 2, 0));
    const Frame plain = keyStep();
    setKeys(settings(0, 2, 0));
    CZeblinHid_keyClickedSendXY(1, 1);
    QVERIFY(sameFrames(keyStep(), plain));
    QCOMPARE(CZeblinHid_GetCurrentRippleLightColor().red, 0);
}

void LightEffectsTest::speedRespondMeter()
{
    // Each press fills one row of the meter, from the bottom (Up) or the top (Down); the
    // first key of each row carries the row's place in the meter.
    for (int direction : {2, 3}) {
        setKeys(settings(0, 12, 0, direction));
        CZeblinHid_keyClickedSendXY(0, 0);
        CZeblinHid_keyClickedSendXY(0, 1);
        const Frame f = keyStep();
        const int first = direction == 2 ? 5 : 0;
        const int second = direction == 2 ? 4 : 1;
        const int third = direction == 2 ? 3 : 2;
        QCOMPARE(f[first * 22].effectValue, 1);
        QCOMPARE(f[second * 22].effectValue, 2);
        QCOMPARE(f[third * 22].effectValue, 3);
        QCOMPARE(f[first * 22 + 1].effectValue, 0);
        QCOMPARE(f[first * 22 + 9].level, 255);
        QCOMPARE(f[second * 22 + 9].level, 255);
        QCOMPARE(f[third * 22 + 9].level, 0);
        const Frame drained = keyStep();
        QVERIFY(drained[second * 22].level < 255);
    }
}

void LightEffectsTest::autoRippleRunsByItself()
{
    setKeys(settings(0, 14, 0, 4, {0, 0, 255}));
    int running = 0;
    int idle = 0;
    for (int s = 0; s < 300; ++s) {
        const Frame f = keyStep();
        const AutoRippleState state = CZeblinHid_GetCurrentAutoRippleLightConfig();
        if (f[0].autoRipple == 1) {
            ++running;
            QVERIFY(state.row >= 0 && state.row < 6 && state.column >= 0 && state.column < 22);
            QCOMPARE(state.blue, 255);
        } else {
            ++idle;
            QCOMPARE(state.blue, 0);
        }
        for (int cell = 1; cell < ZeblinLightKeyRecords; ++cell)
            QCOMPARE(f[cell].autoRipple, 0);
    }
    QVERIFY(running > 0);
    QVERIFY(idle > 0);
    // Another mode reports none.
    setKeys(settings(0, 8, 0));
    QCOMPARE(CZeblinHid_GetCurrentAutoRippleLightConfig().blue, 0);
}

void LightEffectsTest::sideZonesAndCollision()
{
    // Empty slots stay black; more than 60 zones light the first 60.
    setSide(settings(1, 0, 0), 70, 2);
    const Frame f = sideStep();
    QCOMPARE(f[0].red, 255);
    QCOMPARE(f[1].red, 0);
    QCOMPARE(f[58].red, 255);
    // The count is the smaller of the two.
    CZeblinHid_SetSideColorInfoDataStu(settings(1, 0, 0), 5, std::list<int>(20, 1));
    const Frame five = sideStep();
    QCOMPARE(five[4].red, 255);
    QCOMPARE(five[5].red, 0);

    // Collision: the heads run from both ends towards each other, then burst.
    setSide(settings(1, 3, 1), 21);
    QCOMPARE(CZeblinHid_GetSideCollisionLightRuningConfig().phase, 0);
    sideStep();
    SideCollisionState state = CZeblinHid_GetSideCollisionLightRuningConfig();
    QCOMPARE(int(state.leftHead), 0);
    QCOMPARE(int(state.rightHead), 20);
    QCOMPARE(int(state.phase), 0);
    bool burst = false;
    int round = state.round;
    for (int s = 0; s < 200; ++s) {
        const Frame g = sideStep();
        state = CZeblinHid_GetSideCollisionLightRuningConfig();
        QVERIFY(state.leftHead <= state.rightHead);
        if (state.phase == 1) {
            burst = true;
            QVERIFY(state.stage >= 1 && state.stage <= 9);
            QCOMPARE(g[10].stage, int(state.stage));
        } else {
            QCOMPARE(int(state.stage), 0);
        }
    }
    QVERIFY(burst);
    QVERIFY(state.round != round);
    // Other side modes report no collision.
    setSide(settings(1, 2, 1), 21);
    sideStep();
    QCOMPARE(int(CZeblinHid_GetSideCollisionLightRuningConfig().rightHead), 0);
}

// The calls with a receiver step the same effect and hand the caller's pointer back with
// the frame, once per step.
void LightEffectsTest::receiverGetsItsPointerBack()
{
    struct Seen
    {
        int calls = 0;
        Frame frame;
    };
    auto receiver = [](void *user, LightFrameRecord *records) {
        auto *seen = static_cast<Seen *>(user);
        ++seen->calls;
        seen->frame.assign(records, records + ZeblinLightKeyRecords);
    };
    auto sideReceiver = [](void *user, LightFrameRecord *records) {
        auto *seen = static_cast<Seen *>(user);
        ++seen->calls;
        seen->frame.assign(records, records + ZeblinLightSideRecords);
    };
    const colorInfoData wave = settings(0, 2, 0);
    setKeys(wave);
    keyStep();
    const Frame second = keyStep();
    setKeys(wave);
    Seen keys;
    CZeblinHid_keyboardLightColorRuningWith(receiver, &keys);
    CZeblinHid_keyboardLightColorRuningWith(receiver, &keys);
    QCOMPARE(keys.calls, 2);
    QVERIFY(sameFrames(keys.frame, second));

    setSide(settings(1, 2, 0), 12);
    sideStep();
    const Frame sideSecond = sideStep();
    setSide(settings(1, 2, 0), 12);
    Seen side;
    CZeblinHid_sideLightColorRuningWith(sideReceiver, &side);
    CZeblinHid_sideLightColorRuningWith(sideReceiver, &side);
    QCOMPARE(side.calls, 2);
    QVERIFY(sameFrames(side.frame, sideSecond));
    QVERIFY(!isZero(side.frame) && !isZero(keys.frame));
    CZeblinHid_keyboardLightColorRuningWith(nullptr, &keys);
    CZeblinHid_sideLightColorRuningWith(nullptr, &side);
    QCOMPARE(keys.calls, 2);
}

void LightEffectsTest::badInput()
{
    // Colours outside 0..255 are clamped.
    colorInfoData d = settings(0, 0, 0, 0, {300, -5, 128});
    setKeys(d);
    Frame f = keyStep();
    QCOMPARE(f[0].red, 255);
    QCOMPARE(f[0].green, 0);
    QCOMPARE(f[0].blue, 128);
    // Outside the grid: black from lightColorMix, presses ignored.
    for (const QPoint &p : {QPoint(-1, 0), QPoint(6, 0), QPoint(0, 22), QPoint(0, -1)}) {
        const LightRgb c = CZeblinHid_lightColorMix(p.x(), p.y());
        QCOMPARE(c.red + c.green + c.blue, 0);
    }
    setKeys(settings(0, 6, 0));
    const Frame quiet = keyStep();
    setKeys(settings(0, 6, 0));
    for (const QPoint &p : {QPoint(-1, 0), QPoint(6, 0), QPoint(0, 22), QPoint(0, -1)})
        CZeblinHid_keyClickedSendXY(p.x(), p.y());
    QVERIFY(sameFrames(keyStep(), quiet));
    // An unknown direction orders as Right; a null callback is harmless.
    setKeys(settings(0, 2, 0, 42));
    const Frame odd = keyStep();
    setKeys(settings(0, 2, 0, 0));
    QVERIFY(sameFrames(keyStep(), odd));
    CZeblinHid_keyboardLightColorRuning(nullptr);
    CZeblinHid_sideLightColorRuning(nullptr);
}

ZEBLIN_TEST_MAIN_CORE(LightEffectsTest)
#include "tst_lighteffects.moc"
