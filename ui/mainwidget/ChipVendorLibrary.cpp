#include "ChipVendorLibrary.h"

#include <QDebug>
#include <QLibrary>

QString ChipVendorLibrary::defaultLibraryName()
{
    return QStringLiteral("zeblin_ufw_upgrade");
}

bool ChipVendorLibrary::load(const QString &libraryName)
{
    JL_loadUfwData = JL_getUfwCrc = JL_getUfwPidVid = JL_upgradeDevice = JL_queryDevicePidVid = nullptr;
    // Never unloaded: a QLibrary that goes away without unload() leaves the library loaded
    // until the process ends.
    QLibrary library(libraryName);
    if (library.load()) {
        JL_loadUfwData = library.resolve("JL_loadUfwData");
        JL_getUfwCrc = library.resolve("JL_getUfwCrc");
        JL_getUfwPidVid = library.resolve("JL_getUfwPidVid");
        JL_upgradeDevice = library.resolve("JL_upgradeDevice");
        JL_queryDevicePidVid = library.resolve("JL_queryDevicePidVid");
    }
    if (!isComplete()) {
        qDebug().noquote() << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
        return false;
    }
    return true;
}

bool ChipVendorLibrary::isComplete() const
{
    return JL_loadUfwData && JL_getUfwCrc && JL_getUfwPidVid && JL_upgradeDevice && JL_queryDevicePidVid;
}
