# Empty compiler generated dependencies file for test_firmware_check.
# This may be replaced when dependencies are built.
