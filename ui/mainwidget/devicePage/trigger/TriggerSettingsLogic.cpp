#include "TriggerSettingsLogic.h"

#include <QtGlobal>

namespace TriggerSettingsLogic {

int selMode(bool secondarySensitivity, bool quickTrigger)
{
    if (quickTrigger)
        return secondarySensitivity ? 13 : 12;
    return secondarySensitivity ? 1 : 0;
}

ApplyConfig applyConfig(bool secondarySensitivity, bool quickTrigger, const TravelValues &v)
{
    ApplyConfig c;
    c.mode = selMode(secondarySensitivity, quickTrigger);
    if (secondarySensitivity) {
        c.press = v.press;
        c.release = v.release;
        c.quickPress = v.quickPress;
        c.quickRelease = v.quickRelease;
    } else {
        c.press = c.release = v.common;
        c.quickPress = c.quickRelease = v.quickCommon;
    }
    return c;
}

int rateCodeAt(int position)
{
    return 1 << qBound(0, position, kRatePositions - 1);
}

int ratePositionOf(int code)
{
    for (int p = 0; p < kRatePositions; ++p) {
        if (rateCodeAt(p) == code)
            return p;
    }
    return 0;
}

QString rateText(int code)
{
    return QString::number(code) + QLatin1Char('K');
}

int clampLevel(int level, int n)
{
    if (n < 2)
        return 0;
    return qBound(1, level, n - 1);
}

int clampQuick(int value)
{
    return qBound(kQuickMin, value, kQuickMax);
}

QString mmText(int level)
{
    return QString::number(double(level) / 10.0, 'f', 1) + QStringLiteral("mm");
}

std::optional<HallEffectReports::Report> applyReport(const ApplyConfig &config, const HallEffectReports::KeyMask &keys,
                                                     int travelRange)
{
    namespace H = HallEffectReports;
    if (!H::isSelMode(config.mode))
        return std::nullopt;
    const int levels = qMax(1, travelRange);
    const auto travel = [levels](int value) { return qBound(1, value, levels); };
    const auto sensitivity = [](int value) { return qBound(H::kSensitivityMin, value, H::kSensitivityMax); };
    return H::apply(config.mode, keys, travel(config.press), travel(config.release), sensitivity(config.quickPress),
                    sensitivity(config.quickRelease));
}

} // namespace TriggerSettingsLogic
