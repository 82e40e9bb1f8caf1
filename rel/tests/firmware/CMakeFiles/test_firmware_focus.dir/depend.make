# Empty dependencies file for test_firmware_focus.
# This may be replaced when dependencies are built.
