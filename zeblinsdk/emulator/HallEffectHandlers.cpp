// The emulated magnetic keyboard: 0x29 requests of the Hall-effect models, answered with
// 0x21. Layout of both in device/HallEffectReports.h.
#include "HallEffectKeyboard.h"
#include "sdk/ZeblinSdkLight.h"

namespace ZeblinEmu {
namespace {

constexpr int kMaskOffset = 7;

bool onGrid(int row, int column)
{
    return row >= 0 && row < ZeblinLightRows && column >= 0 && column < ZeblinLightColumns;
}

void restoreKeyDefaults(HallEffectState &s)
{
    for (auto &row : s.keys)
        for (HallKeyConfig &key : row)
            key = defaultKeyConfig(s.travelRange);
}

Report liveTravel(int row, int column, int level)
{
    return hallReply(1, {row, column, level});
}

bool travelGoesOut(const HallEffectState &s, int row, int column)
{
    return s.pageShown && onGrid(row, column) && (s.selection[size_t(column)] & (1u << row));
}

void runScript(EmulatedKeyboard &kb, int sub, const QList<CalibrationStep> &steps)
{
    kb.cancelScheduled();
    int at = 0;
    for (const CalibrationStep &step : steps) {
        at += qMax(0, step.delayMs);
        Report r = hallReply(sub, {step.status});
        if (sub == 8) {
            for (int c = 0; c < ZeblinLightColumns; ++c)
                r[size_t(8 + c)] = step.columns[size_t(c)];
        }
        kb.schedule(r, at);
    }
}

void onHallRequest(EmulatedKeyboard &kb, const Report &req)
{
    if (!kb.modelEntry().hallEffect)
        return;
    auto l = kb.lock();
    HallEffectState &s = hallState(kb);
    const int sub = req[6];
    switch (sub) {
    case 0:
    case 1:
    case 12:
    case 13:
        for (int c = 0; c < ZeblinLightColumns; ++c) {
            for (int r = 0; r < ZeblinLightRows; ++r) {
                if (req[size_t(kMaskOffset + c)] & (1u << r))
                    s.keys[r][c] = HallKeyConfig{sub, req[29], req[30], req[31], req[32]};
            }
        }
        break;
    case 2:
        for (int c = 0; c < ZeblinLightColumns; ++c)
            s.selection[size_t(c)] = req[size_t(kMaskOffset + c)];
        s.pageShown = true;
        break;
    case 3:
        s.pageShown = false;
        ++s.pageEnds;
        break;
    case 4:
        kb.reply(hallReply(4, {s.travelRange}));
        break;
    case 5:
        if (onGrid(req[7], req[8])) {
            const HallKeyConfig &k = s.keys[req[7]][req[8]];
            kb.reply(hallReply(5, {k.mode, k.press, k.release, k.quickPress, k.quickRelease}));
        }
        break;
    case 6:
        restoreKeyDefaults(s);
        ++s.defaultsRestored;
        break;
    case 7:
        runScript(kb, 7, s.oneKeyScript);
        break;
    case 8:
        if (req[7] == 0x00)
            runScript(kb, 8, s.allKeysScript);
        else
            kb.cancelScheduled();
        break;
    case 9:
        if (req[7] == 1)
            s.reportRate = req[8];
        else
            kb.reply(hallReply(9, {s.reportRate}));
        break;
    case 10:
        if (req[7] == 1)
            s.antiShake = req[8];
        else
            kb.reply(hallReply(10, {s.antiShake}));
        break;
    default:
        break;
    }
}

} // namespace

HallKeyConfig defaultKeyConfig(int travelRange)
{
    const int middle = qMax(1, travelRange / 2);
    return HallKeyConfig{0, middle, middle, 5, 5};
}

HallEffectState &hallState(EmulatedKeyboard &kb)
{
    auto l = kb.lock();
    if (!kb.hall) {
        kb.hall = std::make_shared<HallEffectState>();
        const ModelEntry &m = kb.modelEntry();
        kb.hall->travelRange = m.hallTriggerLevels;
        kb.hall->reportRate = m.hallReportRate;
        kb.hall->antiShake = m.hallAntiShake;
        restoreKeyDefaults(*kb.hall);
        kb.hall->oneKeyScript = defaultOneKeyScript();
        kb.hall->allKeysScript = defaultAllKeysScript(m);
    }
    return *kb.hall;
}

void setTravelRange(EmulatedKeyboard &kb, int levels)
{
    auto l = kb.lock();
    HallEffectState &s = hallState(kb);
    s.travelRange = levels;
    restoreKeyDefaults(s);
}

bool pressKey(EmulatedKeyboard &kb, int row, int column, int level)
{
    auto l = kb.lock();
    if (!travelGoesOut(hallState(kb), row, column))
        return false;
    kb.inject(liveTravel(row, column, level));
    return true;
}

void streamKeyTravel(EmulatedKeyboard &kb, int row, int column, qint64 periodNs)
{
    auto l = kb.lock();
    hallState(kb);
    EmulatedKeyboard *device = &kb;
    int step = 0;
    kb.startStream(
        [device, row, column, step](Report &out) mutable {
            const HallEffectState &s = *device->hall;
            if (!travelGoesOut(s, row, column))
                return false;
            // Down to the bottom and back up again.
            const int span = qMax(1, s.travelRange);
            const int phase = step++ % (2 * span);
            out = liveTravel(row, column, phase <= span ? phase : 2 * span - phase);
            return true;
        },
        periodNs);
}

void stopKeyTravel(EmulatedKeyboard &kb)
{
    kb.stopStream();
}

QList<CalibrationStep> defaultOneKeyScript()
{
    return {CalibrationStep{0, 1, {}}, CalibrationStep{150, 0, {}}};
}

QList<CalibrationStep> defaultAllKeysScript(const ModelEntry &model, int stepMs)
{
    QList<CalibrationStep> steps;
    ColumnMasks done{};
    for (int c = 0; c < ZeblinLightColumns && c < model.keyColumns.size(); ++c) {
        for (int r = 0; r < ZeblinLightRows; ++r) {
            if (!(model.keyColumns.at(c) & (1 << r)))
                continue;
            done[size_t(c)] |= uint8_t(1u << r);
            steps.append(CalibrationStep{steps.isEmpty() ? 0 : stepMs, 1, done});
        }
    }
    steps.append(CalibrationStep{stepMs, 0, done});
    return steps;
}

void setOneKeyCalibrationScript(EmulatedKeyboard &kb, const QList<CalibrationStep> &steps)
{
    auto l = kb.lock();
    hallState(kb).oneKeyScript = steps;
}

void setAllKeysCalibrationScript(EmulatedKeyboard &kb, const QList<CalibrationStep> &steps)
{
    auto l = kb.lock();
    hallState(kb).allKeysScript = steps;
}

Report hallReply(int sub, std::initializer_list<int> payload)
{
    Report r = makeReport({{0, 0x01}, {1, 0x21}, {5, 0x18}, {6, sub}});
    size_t i = 7;
    for (int value : payload) {
        if (i < r.size())
            r[i++] = uint8_t(value);
    }
    return r;
}

ZEBLIN_EMULATOR_HANDLER(0x29, onHallRequest);

} // namespace ZeblinEmu
