#include "ChipVendorLibrary.h"

#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QLibrary>

QString ChipVendorLibrary::defaultLibraryName()
{
    return QStringLiteral("zeblin_ufw_upgrade");
}

bool ChipVendorLibrary::load(const QString &libraryName)
{
    UFW_loadUfwData = UFW_getUfwCrc = UFW_getUfwPidVid = UFW_upgradeDevice = UFW_queryDevicePidVid = nullptr;
    // Never unloaded: a QLibrary that goes away without unload() leaves the library loaded
    // until the process ends.
    QLibrary library(libraryName);
    if (library.load()) {
        UFW_loadUfwData = library.resolve("UFW_loadUfwData");
        UFW_getUfwCrc = library.resolve("UFW_getUfwCrc");
        UFW_getUfwPidVid = library.resolve("UFW_getUfwPidVid");
        UFW_upgradeDevice = library.resolve("UFW_upgradeDevice");
        UFW_queryDevicePidVid = library.resolve("UFW_queryDevicePidVid");
    }
    if (!isComplete()) {
        qCDebug(zeblinLog).noquote() << "-------------------- *** [ Load UFW dll Failed ] *** -----------------------";
        return false;
    }
    return true;
}

bool ChipVendorLibrary::isComplete() const
{
    return UFW_loadUfwData && UFW_getUfwCrc && UFW_getUfwPidVid && UFW_upgradeDevice && UFW_queryDevicePidVid;
}
