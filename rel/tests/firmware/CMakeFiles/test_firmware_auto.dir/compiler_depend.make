# Empty compiler generated dependencies file for test_firmware_auto.
# This may be replaced when dependencies are built.
