#pragma once
// The light stream's way to the keyboard: frame packets go on the I/O thread's light
// queue, the switch, the 2.4 GHz frames and the custom colours on its command queue. A
// refused report writes the caller's failure line to the debug output; without an
// interface nothing is sent and nothing is written.

#include "device/reports/Report.h"

class MainHidInterFace;

class LightStreamLink
{
public:
    void setHidInterface(MainHidInterFace *hid) { m_pHid = hid; }
    MainHidInterFace *hidInterface() const { return m_pHid; }

    // Lets the I/O thread take light packets (or drop what waits and refuse new ones).
    void setSendingEnabled(bool on);
    // False when the report was refused (or there is no interface).
    bool sendCommand(const Report &report, const char *failureLine);
    bool sendLightPacket(const Report &report, const char *failureLine);

private:
    MainHidInterFace *m_pHid = nullptr;
};
