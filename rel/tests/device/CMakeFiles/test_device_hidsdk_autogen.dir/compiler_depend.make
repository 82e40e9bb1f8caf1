# Empty custom commands generated dependencies file for test_device_hidsdk_autogen.
# This may be replaced when dependencies are built.
