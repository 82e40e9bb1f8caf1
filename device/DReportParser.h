#pragma once
// Reading the keyboard's 64-byte input reports: the pure parts of the link's report
// handling (no I/O, no store, no signals), so that every layout is checked in one place.
// Every function reads inside the 64 bytes of the report.

#include "DeviceLinkTypes.h"
#include "device/reports/Report.h"
#include "sdk/ZeblinSdkLight.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <array>

namespace DReportParser {

constexpr int kReportSize = ReportSize;

// A read of length bytes brought the whole report: the keyboard's answers are 64 bytes,
// and a read that brought fewer was cut on the line (the rest of its buffer is not the
// keyboard's). Nothing of a cut answer may be taken for what the keyboard said.
inline bool cameWhole(int length) { return length >= kReportSize; }

// Light-mode list (0x0A key matrix, 0x02 side strip) from byte 6 on.
LightTypeSupport parseLightModeList(const unsigned char *report);

// Light setting (0x07 key matrix target 0, 0x08 side strip target 1) as the 14
// elements of a colorInfoData record.
std::array<int, 14> parseLightConfig(const unsigned char *report, int target);

// Special-key map (0x0E): column 0..21 -> row bit mask, and the positions it names.
QMap<int, int> parseFnKeyColumns(const unsigned char *report);
QList<FnKeyPosition> fnKeyPositions(const QMap<int, int> &columns);

// Sleep times (0x14, byte 2 = 2).
struct SleepTimes
{
    int lightSeconds = 0;
    int keyboardSeconds = 0;
    int prohibit = 0;
};
SleepTimes parseSleepTimes(const unsigned char *report);

// Status report (0x01), read with length bytes (the read's count) from a keyboard or,
// receiver set, from a 2.4 GHz receiver. Whole: it came with all its 64 bytes and, from a
// receiver, speaks of the keyboard behind it (byte 11, the connection, is 1: a receiver
// reaches its keyboard in no other way). An answer cut on the line, or garbled where a
// receiver's answer has its fixed value, is not whole: nothing of it may be taken for the
// keyboard's state.
struct StatusReport
{
    static constexpr int ThroughReceiver = 1;
    static constexpr int KeyboardThere = 0;
    static constexpr int KeyboardAway = 1;

    bool whole = false;
    bool keyFilter = false;   // byte 6 is 1
    int chargingStatus = 0;   // byte 9
    int battery = 0;          // byte 10
    int connection = 0;       // byte 11: 0 a cable, 1 through a receiver, others another way
    int receiverKeyboard = 0; // byte 12, read as KeyboardAway (1) or KeyboardThere (any other)
    int downloadStatus = 0;   // byte 13, 0 none
    int keyboardMode = 0;     // byte 14, of the model that reports it
    bool throughReceiver() const { return connection == ThroughReceiver; }
};
StatusReport parseStatusReport(const unsigned char *report, int length, bool receiver);

// Serial-number reply (0x15): byte 5 is its length field (32), bytes 6..37 the serial
// as Latin-1 text up to its last non-zero byte, whatever the bytes before (control bytes
// and zero bytes are kept). Well formed: that length field. Short: well formed with fewer
// than 32 characters (also none).
struct SerialReply
{
    enum Kind { Malformed, Short, Full } kind = Malformed;
    QString text;
};
SerialReply parseSerialReply(const unsigned char *report);

// Text report (0x0D): the fifth comma-separated field of the UTF-8 text in bytes
// 6..63 (up to the first zero byte); empty when there are fewer fields.
QString textReportField(const unsigned char *report);

// 1, 2, 4, ... 128 -> 224 to 231; any other value -> -1.
int modifierBitToUsage(int bits);

// One change between two 8-byte keyboard reports.
struct KeyChange
{
    int usage = 0;
    bool pressed = false;
    bool operator==(const KeyChange &o) const { return usage == o.usage && pressed == o.pressed; }
};
using KeyReport = std::array<unsigned char, 8>;
KeyReport keyReportOf(const unsigned char *report); // bytes 6..13

// In this order: modifiers newly set, usages newly present in slots 2..7, modifiers
// cleared, usages no longer present.
QVector<KeyChange> diffKeyReports(const KeyReport &previous, const KeyReport &current);

// The four lock flags of a profile (Alt+Tab, Alt+F4, Shift+Tab, Win).
struct LockFlags
{
    bool altTab = false;
    bool altF4 = false;
    bool shiftTab = false;
    bool win = false;
};

// The key report that answers the keyboard's key reports (0x03): keys are entered and
// removed one at a time, and the locked combinations can be filtered out of it.
class AnswerKeyReport
{
public:
    static constexpr int kFirstKeySlot = 2;

    void putKey(int usage, bool pressed);
    void filter(const LockFlags &locks);
    const KeyReport &bytes() const { return m_bytes; }
    int keyCount() const { return m_nextSlot; } // index of the next free key slot

private:
    void removeKey(int usage);
    KeyReport m_bytes {};
    int m_nextSlot = kFirstKeySlot;
};

} // namespace DReportParser
