#pragma once
// The keyboard's 64-byte report, and the frame every report the program writes starts
// with: byte 0 = 0x01, byte 1 = the command.

#include "device/reports/ReportCommands.h"

#include <array>
#include <cstdint>

constexpr int ReportSize = 64;
using Report = std::array<uint8_t, ReportSize>;

namespace Reports {

// A zeroed report in the common frame.
inline Report frame(uint8_t command)
{
    Report r {};
    r[0] = 0x01;
    r[1] = command;
    return r;
}

} // namespace Reports
