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
};

// Loads a whole .ufw file (copied; the caller may release its buffer at once).
typedef int (*UfwLoadUfwData)(const unsigned char *data, int length);
// The loaded image's CRC-16 and CRC-32 of its payload.
typedef int (*UfwGetUfwCrc)(unsigned short *crc16, unsigned int *crc32);
// The loaded image's product text (at most `productSize` bytes, zero-terminated when
// shorter) and version (at most `versionSize` bytes, likewise).
typedef int (*UfwGetUfwPidVid)(char *product, int productSize, char *version, int versionSize);
// Flashes the loaded image to the device on a drive letter; progress in percent.
typedef void (*UfwProgressCallback)(int percent);
typedef int (*UfwUpgradeDevice)(int driveLetter, int verify, int reboot, UfwProgressCallback progress);
// Whether a device of the module is on a drive letter, with its product text and version.
typedef int (*UfwQueryDevicePidVid)(int driveLetter, char *product, int productSize, char *version,
                                    int versionSize);

#ifdef __cplusplus
}
#endif
