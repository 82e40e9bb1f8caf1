# Empty dependencies file for test_device_hidsdk.
# This may be replaced when dependencies are built.
