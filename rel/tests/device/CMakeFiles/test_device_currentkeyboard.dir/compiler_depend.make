# Empty compiler generated dependencies file for test_device_currentkeyboard.
# This may be replaced when dependencies are built.
