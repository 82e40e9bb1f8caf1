// The "zeblin_ufw_upgrade" module: reads our .ufw images through the SDK's image format and
// flashes them to keyboards in disk mode, which it finds through the SDK's drive registry
// (firmware/EmulatedDrives.h; only emulated keyboards are there).
#include "zeblinsdk/firmware/EmulatedDrives.h"
#include "sdk/ZeblinFirmwareImage.h"
#include "sdk/ZeblinUfwModule.h"

#include <QByteArray>

#include <cstring>
#include <mutex>

#define UFW_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::mutex g_mutex;
bool g_loaded = false;
ZeblinFirmware::UfwContents g_image;

// Copies a text into a caller's buffer of `size` bytes: zero-terminated when shorter.
void copyOut(char *to, int size, const QByteArray &text)
{
    if (!to || size <= 0)
        return;
    std::memset(to, 0, size_t(size));
    std::memcpy(to, text.constData(), size_t(qMin(size, text.size())));
}

} // namespace

UFW_EXPORT int UFW_loadUfwData(const unsigned char *data, int length)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    g_loaded = false;
    g_image = ZeblinFirmware::UfwContents();
    if (!data || length <= 0)
        return UFW_BAD_IMAGE;
    ZeblinFirmware::UfwContents image;
    if (!ZeblinFirmware::parseUfwImage(QByteArray(reinterpret_cast<const char *>(data), length), &image))
        return UFW_BAD_IMAGE;
    g_image = image;
    g_loaded = true;
    return UFW_OK;
}

UFW_EXPORT int UFW_getUfwCrc(unsigned short *crc16, unsigned int *crc32)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    if (!g_loaded)
        return UFW_NO_IMAGE;
    if (crc16)
        *crc16 = g_image.crc16;
    if (crc32)
        *crc32 = g_image.crc32;
    return UFW_OK;
}

UFW_EXPORT int UFW_getUfwPidVid(char *product, int productSize, char *version, int versionSize)
{
    std::lock_guard<std::mutex> guard(g_mutex);
    if (!g_loaded)
        return UFW_NO_IMAGE;
    copyOut(product, productSize, g_image.product);
    copyOut(version, versionSize, g_image.version);
    return UFW_OK;
}

UFW_EXPORT int UFW_upgradeDevice(int driveLetter, int, int, UfwProgressCallback progress)
{
    ZeblinFirmware::UfwContents image;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        if (!g_loaded)
            return UFW_NO_IMAGE;
        image = g_image;
    }
    const std::shared_ptr<ZeblinDrives::Drive> drive = ZeblinDrives::driveAt(driveLetter);
    if (!drive)
        return UFW_NO_DEVICE;
    QByteArray product, version;
    const int found = drive->query(&product, &version);
    if (found != UFW_OK)
        return found;
    // Nothing is written unless the image is this device's and newer than what it runs.
    if (image.product != product)
        return UFW_WRONG_PRODUCT;
    if (version.isEmpty() || ZeblinFirmware::compareVersions(image.version, version) <= 0)
        return UFW_NOT_NEWER;
    return drive->upgrade(image, [progress](int percent) {
        if (progress)
            progress(percent);
    });
}

UFW_EXPORT int UFW_queryDevicePidVid(int driveLetter, char *product, int productSize, char *version, int versionSize)
{
    QByteArray deviceProduct, deviceVersion;
    const std::shared_ptr<ZeblinDrives::Drive> drive = ZeblinDrives::driveAt(driveLetter);
    const int result = drive ? drive->query(&deviceProduct, &deviceVersion) : int(UFW_NO_DEVICE);
    if (result != UFW_OK)
        deviceProduct = deviceVersion = QByteArray();
    copyOut(product, productSize, deviceProduct);
    copyOut(version, versionSize, deviceVersion);
    return result;
}
