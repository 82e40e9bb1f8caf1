# Empty custom commands generated dependencies file for test_firmware_check_autogen.
# This may be replaced when dependencies are built.
