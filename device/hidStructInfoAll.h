#pragma once
// The record of one keyboard, present or not, built from the SDK's device records and
// copied by value into list entries, links, the lighting engine and the firmware update.
// Texts are NUL-terminated; a text copied in is cut to its field (the last byte stays 0).
// A record starts zero-filled: declare it as `hidStructInfoAll info {};`.

#include "ZeblinSdkHid.h"

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

struct hidStructInfoAll
{
    char deviceKind[64];        // kind text of the model ("keyboard")
    char hidPath[256];          // HID path; empty for a model that is not present
    char modelName[128];        // key of the supported-model map
    char productName[128];
    char likeName[128];         // name shown in the list and the window title
    char firmwareVersion[64];   // text 6 of FirmwareInfo
    char firmwareInfo0[128];
    char firmwareInfo1[64];
    char firmwareInfo3[64];
    int32_t isConnected;        // 1: usable
    int32_t is24G;              // 1: the path is a 2.4 GHz receiver
    int32_t modelValues[4];
    int32_t layoutNumber;
    char newFirmwareVersion[64];
};

Q_DECLARE_METATYPE(hidStructInfoAll)

// A text field read as UTF-8 (map keys, model names) or in the local 8-bit encoding (the
// names shown); never reads past the field, terminated or not.
template <std::size_t N>
inline QString hidRecordText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}
template <std::size_t N>
inline QString hidRecordLocalText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, int(qstrnlen(field, N)));
}

// Replaces a text field by at most N - 1 bytes of src (up to its first NUL within srcSize).
template <std::size_t N>
inline void hidRecordSetText(char (&field)[N], const char *src, std::size_t srcSize)
{
    std::memset(field, 0, N);
    const std::size_t length = src ? qstrnlen(src, uint(srcSize < N - 1 ? srcSize : N - 1)) : 0;
    if (length)
        std::memcpy(field, src, length);
}
template <std::size_t N, std::size_t M>
inline void hidRecordSetText(char (&field)[N], const char (&src)[M])
{
    hidRecordSetText(field, src, M);
}

// The record of a supported model without a present device.
inline hidStructInfoAll hidRecordOffline(const SupportedModelInfo &model)
{
    hidStructInfoAll info {};
    hidRecordSetText(info.deviceKind, model.deviceKind);
    hidRecordSetText(info.modelName, model.modelName);
    hidRecordSetText(info.productName, model.productName);
    hidRecordSetText(info.likeName, model.likeName);
    std::memcpy(info.modelValues, model.modelValues, sizeof info.modelValues);
    info.layoutNumber = model.layoutNumber;
    return info;
}

// The record of an identified present path (isConnected 1).
inline hidStructInfoAll hidRecordPresent(const SupportedModelInfo &model, const ConnectedHidInfo &device,
                                         const FirmwareInfo &firmware)
{
    hidStructInfoAll info = hidRecordOffline(model);
    hidRecordSetText(info.hidPath, device.hidPath);
    hidRecordSetText(info.modelName, device.modelName);
    hidRecordSetText(info.firmwareVersion, firmware.texts[6]);
    hidRecordSetText(info.firmwareInfo0, firmware.texts[0]);
    hidRecordSetText(info.firmwareInfo1, firmware.texts[1]);
    hidRecordSetText(info.firmwareInfo3, firmware.texts[3]);
    info.is24G = device.is24G == 1 ? 1 : 0;
    info.isConnected = 1;
    return info;
}
