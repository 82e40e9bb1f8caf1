#pragma once
// The entry points of the firmware-upgrade module "zeblin_ufw_upgrade", which the program
// loads at run time for the keyboards of the UfwImage family. Every call returns 0 on
// success. The image calls work on the one image loaded last (process-wide).

#ifdef __cplusplus
extern "C" {
#endif

enum {
    UFW_OK = 0,
    UFW_ERROR = -1,
    UFW_BAD_IMAGE = -3,   // not one of our .ufw images, cut short or damaged
    UFW_NO_IMAGE = -6,    // no image loaded
    UFW_NO_DEVICE = -5,   // no device of the module on this drive
    UFW_DRIVE_ERROR = -9, // the drive does not answer as a device of the module
    UFW_TRANSFER_FAILED = -10, // the device stopped taking the image part-way
    UFW_WRONG_PRODUCT = -20,   // the loaded image is for another product
    UFW_NOT_NEWER = -21,       // the loaded image's version is not newer than the device's
    UFW_CRC_MISMATCH = -22,    // the device received a payload that fails the image's CRC-32
};

// Loads a whole .ufw file (copied; the caller may release its buffer at once).
typedef int (*UfwLoadUfwData)(const unsigned char *data, int length);
// The loaded image's CRC-16 and CRC-32 of its payload.
typedef int (*UfwGetUfwCrc)(unsigned short *crc16, unsigned int *crc32);
// The loaded image's product text (at most `productSize` bytes, zero-terminated when
// shorter) and version (at most `versionSize` bytes, likewise).
typedef int (*UfwGetUfwPidVid)(char *product, int productSize, char *version, int versionSize);
// Flashes the loaded image to the device on a drive letter; progress in percent. Before
// anything is written the image's product must equal the device's and its version sort
// above the device's; the device checks the payload's CRC-32 before it restarts.
typedef void (*UfwProgressCallback)(int percent);
typedef int (*UfwUpgradeDevice)(int driveLetter, int verify, int reboot, UfwProgressCallback progress);
// Whether a device of the module is on a drive letter, with its product text and version.
typedef int (*UfwQueryDevicePidVid)(int driveLetter, char *product, int productSize, char *version,
                                    int versionSize);

#ifdef __cplusplus
}
#endif
