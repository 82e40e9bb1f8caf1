# Empty dependencies file for test_firmware_bootloader.
# This may be replaced when dependencies are built.
