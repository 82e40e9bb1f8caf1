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
    // Plug-in name of the library (looked up on the usual library search path).
    static QString defaultLibraryName();

    // Loads the library and looks up its five entry points, in this order; on any
    // failure writes the framed debug line and leaves the missing ones null.
    // Returns true when all five were found.
    bool load(const QString &libraryName = defaultLibraryName());
    bool isComplete() const;

    QFunctionPointer UFW_loadUfwData = nullptr;
    QFunctionPointer UFW_getUfwCrc = nullptr;
    QFunctionPointer UFW_getUfwPidVid = nullptr;
    QFunctionPointer UFW_upgradeDevice = nullptr;
    QFunctionPointer UFW_queryDevicePidVid = nullptr;
};
