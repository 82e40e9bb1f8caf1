#pragma once
// The chip vendor's firmware-upgrade library, loaded once at start-up by the main window
// and used by the firmware update of keyboards that show up as a disk in update mode.
// It stays loaded until the process ends. Each entry point is null when it is missing;
// with any of them missing the vendor update path counts as unavailable.

#include <QString>
#include <QtGlobal>

class ChipVendorLibrary
{
public:
    // Our module "zeblin_ufw_upgrade", beside the executable.
    static QString defaultLibraryName();

    // Loads the library and looks up its five entry points, in this order; on any
    // failure writes the framed debug line and leaves the missing ones null.
    // Returns true when all five were found.
    bool load(const QString &libraryName = defaultLibraryName());
    bool isComplete() const;

    // The image calls, typed (sdk/ZeblinUfwModule.h); each answers -1 when its entry point
    // is missing.
    int loadUfwData(const unsigned char *data, int length) const;
    int getUfwCrc(unsigned short *crc16, unsigned int *crc32) const;
    int getUfwPidVid(char *product, int productSize, char *version, int versionSize) const;

    QFunctionPointer UFW_loadUfwData = nullptr;
    QFunctionPointer UFW_getUfwCrc = nullptr;
    QFunctionPointer UFW_getUfwPidVid = nullptr;
    QFunctionPointer UFW_upgradeDevice = nullptr;
    QFunctionPointer UFW_queryDevicePidVid = nullptr;
};
