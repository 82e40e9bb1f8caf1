#pragma once
// The record of one keyboard, present or not, built from the SDK's device records and
// copied by value into list entries, links, the lighting engine and the firmware update.
// Texts are NUL-terminated; a text copied in is cut to its field (the last byte stays 0).

#include <QMetaType>

#include <cstdint>

struct hidStructInfoAll
{
    char deviceKind[64];        // kind text of the model ("keyboard", "receiver")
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
