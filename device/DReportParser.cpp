#include "DReportParser.h"

#include <QStringList>

namespace DReportParser {

namespace {
constexpr unsigned char kMarkerA = 0xA5;
constexpr unsigned char kMarkerB = 0x5A;
constexpr int kPayload = 6;
constexpr int kUsageTab = 0x2B;
constexpr int kUsageF4 = 0x3D;
constexpr int kFirstModifierUsage = 224;
constexpr int kLastModifierUsage = 231;

bool isMarker(unsigned char b) { return b == kMarkerA || b == kMarkerB; }
}

LightTypeSupport parseLightModeList(const unsigned char *report)
{
    LightTypeSupport support;
    int i = kPayload;
    for (; i < kReportSize && !isMarker(report[i]); ++i)
        support.lightTypeList.append(report[i]);
    while (i < kReportSize && isMarker(report[i]))
        ++i;
    if (i < kReportSize)
        support.speedMax = report[i];
    if (i + 1 < kReportSize)
        support.brightnessMax = report[i + 1];
    return support;
}

std::array<int, 14> parseLightConfig(const unsigned char *report, int target)
{
    std::array<int, 14> c {};
    c[0] = target;
    c[1] = report[6];
    c[2] = report[7] + 1;
    c[3] = report[8] + 1;
    for (int k = 0; k < 6; ++k)
        c[4 + k] = report[9 + k];
    c[10] = report[15];
    c[11] = report[16];
    c[12] = report[17];
    c[13] = 0;
    return c;
}

QMap<int, int> parseFnKeyColumns(const unsigned char *report)
{
    QMap<int, int> columns;
    for (int i = 0; i < ZeblinLightColumns; ++i)
        columns.insert(i, report[kPayload + i]);
    return columns;
}

QList<FnKeyPosition> fnKeyPositions(const QMap<int, int> &columns)
{
    QList<FnKeyPosition> positions;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        for (int r = 0; r < ZeblinLightRows; ++r) {
            if (it.value() & (1 << r))
                positions.append(FnKeyPosition { r, it.key() });
        }
    }
    return positions;
}

SleepTimes parseSleepTimes(const unsigned char *report)
{
    SleepTimes t;
    t.lightSeconds = report[9] * 256 + report[10];
    t.keyboardSeconds = report[11] * 256 + report[12];
    t.prohibit = report[13];
    return t;
}

StatusReport parseStatusReport(const unsigned char *report, int length, bool receiver)
{
    StatusReport status;
    status.keyFilter = report[6] == 1;
    status.chargingStatus = report[9];
    status.battery = report[10];
    status.connection = report[11];
    status.receiverKeyboard = report[12] == StatusReport::KeyboardAway ? StatusReport::KeyboardAway
                                                                        : StatusReport::KeyboardThere;
    status.downloadStatus = report[13];
    status.keyboardMode = report[14];
    status.whole = cameWhole(length) && (!receiver || status.throughReceiver());
    return status;
}

SerialReply parseSerialReply(const unsigned char *report)
{
    constexpr int kSerialBytes = 32;
    SerialReply reply;
    if (report[5] != kSerialBytes)
        return reply;
    // Zero bytes after the last other byte are padding; every byte before it is the serial's,
    // control bytes and zero bytes among them.
    const unsigned char *bytes = report + kPayload;
    int length = kSerialBytes;
    while (length > 0 && bytes[length - 1] == 0)
        --length;
    reply.text = QString::fromLatin1(reinterpret_cast<const char *>(bytes), length);
    reply.kind = length == kSerialBytes ? SerialReply::Full : SerialReply::Short;
    return reply;
}

QString textReportField(const unsigned char *report)
{
    const char *text = reinterpret_cast<const char *>(report + kPayload);
    const int length = int(qstrnlen(text, kReportSize - kPayload));
    const QStringList fields = QString::fromUtf8(text, length).split(QLatin1Char(','));
    return fields.size() > 4 ? fields.at(4) : QString();
}

int modifierBitToUsage(int bits)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (bits == (1 << bit))
            return kFirstModifierUsage + bit;
    }
    return -1;
}

KeyReport keyReportOf(const unsigned char *report)
{
    KeyReport r {};
    for (int i = 0; i < 8; ++i)
        r[i] = report[kPayload + i];
    return r;
}

QVector<KeyChange> diffKeyReports(const KeyReport &previous, const KeyReport &current)
{
    auto contains = [](const KeyReport &r, unsigned char usage) {
        for (int s = AnswerKeyReport::kFirstKeySlot; s < 8; ++s) {
            if (r[s] == usage)
                return true;
        }
        return false;
    };
    QVector<KeyChange> changes;
    for (int bit = 0; bit < 8; ++bit) {
        if ((current[0] & (1 << bit)) && !(previous[0] & (1 << bit)))
            changes.append({ kFirstModifierUsage + bit, true });
    }
    for (int s = AnswerKeyReport::kFirstKeySlot; s < 8; ++s) {
        if (current[s] && !contains(previous, current[s]))
            changes.append({ current[s], true });
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(current[0] & (1 << bit)) && (previous[0] & (1 << bit)))
            changes.append({ kFirstModifierUsage + bit, false });
    }
    for (int s = AnswerKeyReport::kFirstKeySlot; s < 8; ++s) {
        if (previous[s] && !contains(current, previous[s]))
            changes.append({ previous[s], false });
    }
    return changes;
}

void AnswerKeyReport::putKey(int usage, bool pressed)
{
    if (usage >= kFirstModifierUsage && usage <= kLastModifierUsage) {
        const unsigned char bit = static_cast<unsigned char>(1u << (usage - kFirstModifierUsage));
        if (pressed)
            m_bytes[0] |= bit;
        else
            m_bytes[0] &= static_cast<unsigned char>(~bit);
        return;
    }
    if (usage <= 0 || usage > 0xFF)
        return;
    if (!pressed) {
        removeKey(usage);
        return;
    }
    for (int s = kFirstKeySlot; s < m_nextSlot; ++s) {
        if (m_bytes[s] == usage)
            return; // already held: a key is in the report once
    }
    if (m_nextSlot < 8)
        m_bytes[m_nextSlot++] = static_cast<unsigned char>(usage);
}

void AnswerKeyReport::removeKey(int usage)
{
    for (int s = kFirstKeySlot; s < m_nextSlot; ++s) {
        if (m_bytes[s] != usage)
            continue;
        for (int t = s; t < 7; ++t)
            m_bytes[t] = m_bytes[t + 1];
        m_bytes[7] = 0;
        --m_nextSlot;
        return;
    }
    // A usage that no slot holds leaves the report and its count as they are.
}

void AnswerKeyReport::filter(const LockFlags &locks)
{
    const int modifiers = m_bytes[0];
    constexpr int kGuiBits = 0x08 | 0x80;
    if (modifiers & kGuiBits) {
        if (locks.win)
            m_bytes[0] &= static_cast<unsigned char>(~kGuiBits);
        return;
    }
    auto altRule = [&] {
        if (locks.altTab)
            removeKey(kUsageTab);
        else if (locks.altF4)
            removeKey(kUsageF4);
    };
    auto shiftRule = [&] {
        if (locks.shiftTab)
            removeKey(kUsageTab);
    };
    auto applyFor = [&](int usage) {
        if (usage == 226 || usage == 230)
            altRule();
        else if (usage == 225 || usage == 229)
            shiftRule();
    };
    const int single = modifierBitToUsage(modifiers);
    if (single != -1) {
        applyFor(single);
        return;
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            applyFor(kFirstModifierUsage + bit);
    }
}

} // namespace DReportParser
