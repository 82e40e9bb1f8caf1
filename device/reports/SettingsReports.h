#pragma once
// The keyboard settings reports (command 0x13): the reset to the keyboard's own defaults,
// the Win-key and shortcut locks, the sleep times and the question for them, with the
// debug line a refused one writes.

#include "device/reports/Report.h"

namespace SettingsReports {

constexpr const char *ResetFailedLine = "---------- *** [Reset] Failed *** ----------";
constexpr const char *WinLockFailedLine = "---------- *** [Lock Win] Failed *** ----------";
constexpr const char *SleepTimesFailedLine = "---------- *** [Set Sleep time] Failed *** ----------";
constexpr const char *SleepTimesInquiryFailedLine = "---------- *** [Check Sleep time] Failed *** ----------";

inline Report reset()
{
    Report f = Reports::frame(ToKeyboard::Settings);
    f[2] = 0x00;
    f[5] = 0x01;
    f[6] = 0x01;
    return f;
}

// Each flag 1 (locked) or 0; the keyboard takes Alt+F4 before Alt+Tab.
inline Report winLock(int win, int shiftTab, int altTab, int altF4)
{
    Report f = Reports::frame(ToKeyboard::Settings);
    f[2] = 0x00;
    f[5] = 0x01;
    f[13] = static_cast<unsigned char>(win);
    f[14] = static_cast<unsigned char>(shiftTab);
    f[15] = static_cast<unsigned char>(altF4);
    f[16] = static_cast<unsigned char>(altTab);
    return f;
}

// The times in seconds, high byte first; prohibit: the prohibit-sleep setting.
inline Report sleepTimes(int lightSeconds, int keyboardSeconds, int prohibit)
{
    Report f = Reports::frame(ToKeyboard::Settings);
    f[2] = 0x01;
    f[5] = 0x01;
    f[9] = static_cast<unsigned char>((lightSeconds >> 8) & 0xFF);
    f[10] = static_cast<unsigned char>(lightSeconds & 0xFF);
    f[11] = static_cast<unsigned char>((keyboardSeconds >> 8) & 0xFF);
    f[12] = static_cast<unsigned char>(keyboardSeconds & 0xFF);
    f[13] = static_cast<unsigned char>(prohibit);
    return f;
}

inline Report sleepTimesInquiry()
{
    Report f = Reports::frame(ToKeyboard::Settings);
    f[2] = 0x02;
    f[5] = 0x01;
    return f;
}

} // namespace SettingsReports
