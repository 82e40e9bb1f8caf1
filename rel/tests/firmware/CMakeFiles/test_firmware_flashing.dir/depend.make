# Empty dependencies file for test_firmware_flashing.
# This may be replaced when dependencies are built.
