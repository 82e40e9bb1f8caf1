#pragma once
// Our bootloader protocol on 64-byte HID reports (docs/bootloader-protocol.md), spoken by
// CZeblinHid_FirmwareUpgrade and by the emulated bootloader. Numbers are little-endian.
//
//   request  byte 0 0x01, byte 1 command, byte 2 sequence, bytes 3.. as below
//   reply    byte 0 0x01, byte 1 command | 0x80, byte 2 the request's sequence, byte 3 status
//
//   INFO    -> 4..7 capacity, 8 state, 9 side (0 keyboard, 1 receiver),
//              12..63 identity text "identity 1,identity 2,,identity 4,model" (NUL-padded)
//   ERASE   -> erases the application region (the bootloader stays)
//   WRITE   3 length (1..56), 4..7 address, 8..63 data  -> 4..7 address, 8 length echoed
//   VERIFY  4..7 length, 8..11 CRC-32 of bytes 0..length-1  -> the region is valid on a match
//   RUN     starts the application; refused while the region is not valid

#include <array>
#include <cstdint>
#include <cstring>

namespace ZeblinBoot {

using Packet = std::array<uint8_t, 64>;

enum Command : uint8_t {
    Info = 0x70,
    Erase = 0x71,
    Write = 0x72,
    Verify = 0x73,
    Run = 0x74,
};
constexpr uint8_t ReplyFlag = 0x80;
constexpr uint8_t ReportId = 0x01;

enum Status : uint8_t {
    Ok = 0,
    Refused = 1,     // not in a state for this command (RUN before a matching VERIFY, WRITE before ERASE)
    BadAddress = 2,  // outside the application region, or a length of 0 or above 56
    Mismatch = 3,    // VERIFY: the CRC-32 differs
    Failed = 4,      // the flash did not take it
};

enum State : uint8_t {
    Empty = 0,   // erased or never written: the bootloader stays
    Erased = 1,  // erased in this session, taking WRITEs
    Valid = 2,   // a matching VERIFY: RUN starts the application
};

constexpr int ChunkSize = 56;
constexpr int InfoTextOffset = 12;
constexpr int InfoTextSize = 52;
constexpr int DataOffset = 8;

inline void putU32(Packet &p, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[size_t(at + i)] = uint8_t(v >> (8 * i));
}

inline uint32_t getU32(const Packet &p, int at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(p[size_t(at + i)]) << (8 * i);
    return v;
}

inline Packet request(Command command, uint8_t sequence)
{
    Packet p{};
    p[0] = ReportId;
    p[1] = command;
    p[2] = sequence;
    return p;
}

inline Packet replyTo(const Packet &req, Status status)
{
    Packet p{};
    p[0] = ReportId;
    p[1] = uint8_t(req[1] | ReplyFlag);
    p[2] = req[2];
    p[3] = status;
    return p;
}

} // namespace ZeblinBoot
