#pragma once
// Keyboards of the disk-mode (.ufw) family restart as a drive to be flashed. The emulator
// attaches its keyboards in disk mode here, one per drive letter from A; our ufw module
// asks this registry, and nothing else, for the device on a drive. Without the emulator
// it stays empty, so the module finds no device on any drive.

#include "sdk/ZeblinFirmwareImage.h"

#include <functional>
#include <memory>

namespace ZeblinDrives {

class Drive
{
public:
    virtual ~Drive() = default;
    // 0 with the device's product text and firmware version, or a module result
    // (sdk/ZeblinUfwModule.h).
    virtual int query(QByteArray *product, QByteArray *version) = 0;
    // Writes the image's payload, reporting percent done; 0 once the device has checked the
    // payload's CRC-32 and restarts with the image's version; else a module result.
    virtual int upgrade(const ZeblinFirmware::UfwContents &image, const std::function<void(int)> &progress) = 0;
};

// Puts a drive on the first free letter and returns it ('A' to 'Z'); 0 when all are taken.
ZEBLINSDK_CXX char attach(const std::shared_ptr<Drive> &drive);
ZEBLINSDK_CXX void detach(const std::shared_ptr<Drive> &drive);
ZEBLINSDK_CXX void detachAll();
// The drive on a letter, or null.
ZEBLINSDK_CXX std::shared_ptr<Drive> driveAt(int letter);

} // namespace ZeblinDrives
