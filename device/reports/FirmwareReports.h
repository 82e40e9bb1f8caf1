#pragma once
// The report that starts a firmware update: 01 0A 00 restarts the keyboard into its
// bootloader (or, on the disk-mode family, into disk mode).

#include "device/reports/Report.h"

namespace FirmwareReports {

inline Report enterBootloader()
{
    return Reports::frame(ToKeyboard::EnterBootloader);
}

} // namespace FirmwareReports
