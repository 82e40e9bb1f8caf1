#include "ChipVendorLibrary.h"

#include "platform/ZeblinLog.h"
#include "sdk/ZeblinUfwModule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

QString ChipVendorLibrary::defaultLibraryName()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libzeblin_ufw_upgrade.so");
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

int ChipVendorLibrary::loadUfwData(const unsigned char *data, int length) const
{
    return UFW_loadUfwData ? reinterpret_cast<UfwLoadUfwData>(UFW_loadUfwData)(data, length) : UFW_ERROR;
}

int ChipVendorLibrary::getUfwCrc(unsigned short *crc16, unsigned int *crc32) const
{
    return UFW_getUfwCrc ? reinterpret_cast<UfwGetUfwCrc>(UFW_getUfwCrc)(crc16, crc32) : UFW_ERROR;
}

int ChipVendorLibrary::getUfwPidVid(char *product, int productSize, char *version, int versionSize) const
{
    return UFW_getUfwPidVid
               ? reinterpret_cast<UfwGetUfwPidVid>(UFW_getUfwPidVid)(product, productSize, version, versionSize)
               : UFW_ERROR;
}
