#include "device/reports/HallEffectReports.h"

namespace HallEffectReports {

namespace {
constexpr int kRowBits = (1 << ZeblinLightRows) - 1;

unsigned char low8(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

Report withPair(uint8_t sub, int first, int second)
{
    Report r = frame(sub);
    r[7] = low8(first);
    r[8] = low8(second);
    return r;
}

void putMask(Report &r, const KeyMask &mask)
{
    for (int c = 0; c < ZeblinLightColumns; ++c)
        r[size_t(kMaskOffset + c)] = mask[size_t(c)];
}
} // namespace

bool isSelMode(int mode)
{
    return mode == ModePlain || mode == ModeSecondary || mode == ModeQuickTrigger || mode == ModeQuickTriggerSeparate;
}

bool isReportRateCode(int code)
{
    return code == 1 || code == 2 || code == 4 || code == 8;
}

KeyMask keyMask(const QList<QPair<int, int>> &keys)
{
    KeyMask mask {};
    for (const auto &key : keys) {
        if (key.first < 0 || key.first >= ZeblinLightRows || key.second < 0 || key.second >= ZeblinLightColumns)
            continue;
        mask[size_t(key.second)] |= uint8_t(1u << key.first);
    }
    return mask;
}

Report frame(uint8_t sub)
{
    Report r = Reports::frame(ToKeyboard::HallEffect);
    r[5] = kFamilyByte;
    r[6] = sub;
    return r;
}

Report selection(const KeyMask &mask)
{
    Report r = frame(SubSelection);
    putMask(r, mask);
    return r;
}

Report apply(int mode, const KeyMask &mask, int press, int release, int quickPress, int quickRelease)
{
    // Plain and single quick-trigger modes have one travel and one sensitivity.
    if (mode == ModePlain || mode == ModeQuickTrigger) {
        release = press;
        quickRelease = quickPress;
    }
    Report r = frame(low8(mode));
    putMask(r, mask);
    r[29] = low8(press);
    r[30] = low8(release);
    r[31] = low8(quickPress);
    r[32] = low8(quickRelease);
    return r;
}

Report leavePage() { return frame(SubLeavePage); }
Report queryTravelRange() { return frame(SubTravelRange); }
Report queryKey(int row, int column) { return withPair(SubKeyConfig, row, column); }
Report restoreDefaults() { return frame(SubRestoreDefaults); }
Report calibrateKey(int row, int column) { return withPair(SubCalibrateKey, row, column); }

Report calibrateAllKeys(bool start)
{
    Report r = frame(SubCalibrateAllKeys);
    r[7] = start ? 0x00 : 0x01;
    return r;
}

Report setReportRate(int code) { return withPair(SubReportRate, 1, code); }
Report queryReportRate() { return withPair(SubReportRate, 0, 0); }
Report setAntiShake(int value) { return withPair(SubAntiShake, 1, value); }
Report queryAntiShake() { return withPair(SubAntiShake, 0, 0); }

AllKeysCalibration readAllKeysCalibration(const unsigned char *report)
{
    AllKeysCalibration result;
    result.status = report[7];
    if (result.status != CalibrationDone && result.status != CalibrationRunning)
        return result;
    for (int c = 0; c < ZeblinLightColumns; ++c) {
        const int rows = report[8 + c] & kRowBits;
        if (rows)
            result.columns.insert(c, rows);
    }
    return result;
}

} // namespace HallEffectReports
