#pragma once
// The reports the I/O thread writes on its own: the once-a-second status request and the
// serial-number request. Unlike the other reports they start with byte 0 = 0x00.

#include "device/reports/Report.h"

namespace LinkRequests {

// 00 00 00 00 00 01: the status request the keyboard answers with battery, charging and
// mode.
inline Report handshake()
{
    Report r {};
    r[1] = ToKeyboard::Handshake;
    r[5] = 0x01;
    return r;
}

// 00 14: asks for the serial number.
inline Report serialNumberRequest()
{
    Report r {};
    r[1] = ToKeyboard::InquireSerialNumber;
    return r;
}

} // namespace LinkRequests
