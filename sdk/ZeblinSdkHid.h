#pragma once
// HID family of the keyboard SDK: opening, reading and writing keyboards, the pacing
// timer of the I/O threads, and the enumeration and identification of supported models.
//
// Devices are real keyboards (hidapi on hidraw; paths like "/dev/hidraw3") or emulated
// keyboards of our own (paths "emulated:<model>:<n>", see zeblinsdk/emulator/).
#include "ZeblinSdkCommon.h"

#include <functional>
#include <list>
#include <map>
#include <string>

// One supported model as delivered by CZeblinHid_GetSupportInfoList (292 bytes).
// The vendor and product ID texts are matched, case-insensitively, as substrings of
// device interface names.
struct SupportInfo
{
    char modelName[128]; // not read by the program
    char vidText[16];    // bytes 128..143, e.g. "1209"
    char pidText[148];   // bytes 144..291, e.g. "0001"
};

// One supported model: the value of the supported-model map (532 bytes).
struct SupportedModelInfo
{
    char deviceKind[128];    // "keyboard" or "receiver"
    int32_t modelValues[4];  // carried, not interpreted
    char modelName[128];
    int32_t layoutNumber;
    char productName[128];
    char likeName[128];
};

// Identification of one present path (656 bytes).
struct ConnectedHidInfo
{
    int32_t vid;
    int32_t pid;
    char hidPath[256];
    char hidManufacturer[64];
    char hidProduct[64];
    char modelName[128];
    char hidFirmwareNUC[128];
    int32_t connectedExtra;
    int32_t is24G; // 1: the path is a 2.4 GHz receiver
};

// 13 NUL-terminated texts of 64 bytes; text n (counted from 0) at byte 64 * n.
// Text 6 (byte 384) is the current firmware version.
struct FirmwareInfo
{
    char texts[13][64];
};

// State of the pacing timer of one I/O thread; its content belongs to the SDK.
struct HidTimerState
{
    int64_t opaque;
};

static_assert(sizeof(SupportInfo) == 292, "SupportInfo is 292 bytes");
static_assert(sizeof(SupportedModelInfo) == 532, "SupportedModelInfo is 532 bytes");
static_assert(sizeof(ConnectedHidInfo) == 656, "ConnectedHidInfo is 656 bytes");
static_assert(sizeof(FirmwareInfo) == 832, "FirmwareInfo is 832 bytes");
static_assert(sizeof(HidTimerState) == 8, "HidTimerState is 8 bytes");

// Device I/O. A handle is a positive number; 0 means none.
// Opens the device at the (Latin-1) path; 0 on failure.
ZEBLIN_API int CZeblinHid_OpenPath(const char *path);
// 1: reads never block. Returns 0, or -1 for an unknown handle.
ZEBLIN_API int CZeblinHid_SetNonblocking(int handle, int nonblock);
// Writes one 64-byte report. Returns the count written, -1 on failure.
ZEBLIN_API int CZeblinHid_HidWriteBuff(int handle, const unsigned char *report, const char *path);
// Reads one input report into a 64-byte buffer; returns the byte count, 0 or less when
// nothing was read. Never blocks on a non-blocking handle.
ZEBLIN_API int CZeblinHid_HidReadBuff(int handle, unsigned char *buffer);
// Like HidReadBuff, but waits up to `milliseconds` for a report when none is there. Returns
// the byte count, 0 when the wait ran out or was ended by CZeblinHid_WakeRead, -1 when the
// handle is refused (the device went away).
ZEBLIN_API int CZeblinHid_HidReadBuffTimeout(int handle, unsigned char *buffer, int milliseconds);
// Ends the current wait of CZeblinHid_HidReadBuffTimeout on this handle at once, or the next
// one when none waits now. Safe from any thread; unknown handles are ignored.
ZEBLIN_API void CZeblinHid_WakeRead(int handle);
// Closes the handle; unknown handles are ignored.
ZEBLIN_API void CZeblinHid_Close(int handle);

// Pacing timer of the I/O threads (monotonic clock). One period of value v lasts
// v * 10 microseconds: 100 is 1 ms. Periods are counted from Start, so a loop that
// calls Runing once per turn keeps a steady rhythm.
ZEBLIN_API void CZeblinHid_highPrecisionTimerInit(HidTimerState *state);
ZEBLIN_API void CZeblinHid_highPrecisionTimerStart(HidTimerState *state);
ZEBLIN_API void CZeblinHid_highPrecisionTimerRuning(int period, HidTimerState *state);
ZEBLIN_API void CZeblinHid_highPrecisionTimerStop(HidTimerState *state);

// Enumeration and identification.
// Appends one record per supported model (keyboards and receivers).
ZEBLIN_API void CZeblinHid_GetSupportInfoList(std::list<SupportInfo> &list);
// Appends the path of every attached supported device: real ones in enumeration order,
// then emulated ones in the order they were plugged.
ZEBLIN_API void CZeblinHid_GetHidInfoList(std::list<std::string> *list);
// Fills model name -> record for every supported keyboard model (ordered by the bytes
// of the name).
ZEBLIN_API void CZeblinHid_GetHidInfoStuMapList(std::map<std::string, SupportedModelInfo> *map);
// Identifies the device at the (Latin-1) path and fills both records; true when
// identified. The caller zeroes both records.
ZEBLIN_API ZeblinBool CZeblinHid_GetHidAndFirmwareInfoStu(const char *path, ConnectedHidInfo *info,
                                                          FirmwareInfo *firmware);

// Plugging of emulated keyboards and receivers (the emulator's own hot-plug): the listener
// is called on the plugging thread with true for an arrival, false for a removal, and the
// interface name of the change ("emulated/0003:<vid>:<pid>/<path>", UTF-8). One listener
// per process; a new one replaces the old one, an empty one stops the calls.
using ZeblinDeviceChangeListener = std::function<void(bool arrived, const std::string &interfaceName)>;
ZEBLIN_API void CZeblinHid_SetEmulatedChangeListener(ZeblinDeviceChangeListener listener);

// Bootloaders: appends the path of every present HID interface of a bootloader, a device
// with one of the id pairs 0416:3f00, 1FC9:F7DF and 0416:3f01 (real ones through hidapi,
// then the emulated ones). The path opens with CZeblinHid_OpenPath like a keyboard's.
ZEBLIN_API void CZeblinHid_GetBootloaderPathList(std::list<std::string> *list);

// Progress of a flashing: total bytes of the image and bytes written so far.
typedef void (*ZeblinFirmwareProgress)(int total, int done);

// Results of CZeblinHid_FirmwareUpgrade (0 = flashed, VERIFY matched and RUN taken).
enum ZeblinFirmwareResult {
    ZeblinFirmware_Ok = 0,
    ZeblinFirmware_BadArgument = -1,  // no handle, no path
    ZeblinFirmware_FileError = -2,    // the image file cannot be read
    ZeblinFirmware_NoBootloader = -3, // INFO unanswered, garbled, or not our protocol
    ZeblinFirmware_WrongDevice = -4,  // the bootloader names another model, identity or side
    ZeblinFirmware_BadImage = -5,     // not an intact image of that model's family, or too large
    ZeblinFirmware_EraseFailed = -6,
    ZeblinFirmware_WriteFailed = -7,  // refused, unanswered, wrong address or a repeated answer
    ZeblinFirmware_VerifyFailed = -8, // the written bytes do not match the image
    ZeblinFirmware_RunFailed = -9,
};

// Flashes the .bin image at imagePath (local 8-bit path) through the opened bootloader
// handle (docs/bootloader-protocol.md). Before any ERASE it asks INFO and checks the file:
// the size of the model's family, the CRC-32 trailer, the info text's identity and model
// equal to the bootloader's (the receiver's when isDongle is 1) and the capacity. Then
// ERASE, WRITE with progress(total, done) after every acknowledged chunk, VERIFY and RUN;
// every reply has a bounded wait. reserved1 and reserved2 (0x40000 and 0 by the program)
// are kept for the protocol's future use and limit nothing. The handle stays the caller's:
// it is neither closed nor used after the call. Runs on the calling thread; progress is
// called on it.
ZEBLIN_API int CZeblinHid_FirmwareUpgrade(int handle, const char *imagePath, int reserved1, int reserved2,
                                          int isDongle, ZeblinFirmwareProgress progress);
