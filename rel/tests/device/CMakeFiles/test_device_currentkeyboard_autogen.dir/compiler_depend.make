# Empty custom commands generated dependencies file for test_device_currentkeyboard_autogen.
# This may be replaced when dependencies are built.
