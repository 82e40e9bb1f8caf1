# Empty custom commands generated dependencies file for test_firmware_bootloader_autogen.
# This may be replaced when dependencies are built.
