/* Entry points with the names of the chip vendor's firmware-upgrade library. */
#define UFW_EXPORT __attribute__((visibility("default")))

UFW_EXPORT int UFW_loadUfwData(void) { return 0; }
UFW_EXPORT int UFW_getUfwCrc(void) { return 0; }
UFW_EXPORT int UFW_getUfwPidVid(void) { return 0; }
UFW_EXPORT int UFW_upgradeDevice(void) { return 0; }
#ifndef ZEBLIN_UFW_PARTIAL
UFW_EXPORT int UFW_queryDevicePidVid(void) { return 0; }
#endif
