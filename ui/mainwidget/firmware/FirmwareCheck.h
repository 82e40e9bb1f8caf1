#pragma once
// The firmware check of one device: finds the image of its model in the image store, reads
// what the image declares and tells whether it is newer than the firmware the device
// reports. Widget-free; the main window runs it over the online devices.
//
// Rules: texts are compared byte by byte with A to Z folded to a to z (nothing else folded,
// nothing trimmed); a version is newer when it sorts strictly above the current one, and
// a device that reports no version is never offered an image.

#include "device/hidStructInfoAll.h"
#include "sdk/ZeblinFirmwareImage.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ChipVendorLibrary;

class FirmwareCheck
{
public:
    // The .ufw family is checked through the library; without it (or with an entry point
    // missing) no .ufw device is upgradeable.
    explicit FirmwareCheck(const ChipVendorLibrary *library = nullptr) : m_library(library) {}

    static bool equalFolded(const QByteArray &a, const QByteArray &b);
    // -1, 0, 1 as a sorts below, equal to or above b (A-Z folded, unsigned bytes, a proper
    // beginning is the smaller).
    static int compareFolded(const QByteArray &a, const QByteArray &b);
    static bool isNewerVersion(const QByteArray &image, const QByteArray &current);

    // The info text of a .bin image (50 bytes at the family's offset, up to the first zero)
    // and its comma-separated fields (empty ones count; missing ones are empty).
    static QByteArray binInfoText(const QByteArray &image, FirmwareImageKind kind);
    static QList<QByteArray> infoFields(const QByteArray &infoText);
    // A .bin image for this device: intact (exact size, CRC-32), its text UTF-8, fields 0,
    // 1, 3, 4 equal to identity texts 1, 2, 4 and the model, field 5 newer than the current
    // version (then the new version).
    static bool binImageMatches(const QByteArray &image, FirmwareImageKind kind, const hidStructInfoAll &device,
                                QByteArray *newVersion);
    // A .ufw file through the library (loaded there, and left loaded): product text equal to
    // the model name (case counts), version newer.
    bool ufwImageMatches(const QByteArray &file, const hidStructInfoAll &device, QByteArray *newVersion) const;

    // The whole check of one device on a temporary copy of its store image.
    bool checkDeviceFirmware(const hidStructInfoAll &device, QByteArray *newVersion) const;

    // Where the images are (":/images/UpdateFirmwareFile/"); only tests point it elsewhere.
    static QString imageStore();
    static void setImageStoreForTest(const QString &folderWithSlash);

private:
    const ChipVendorLibrary *m_library;
};
