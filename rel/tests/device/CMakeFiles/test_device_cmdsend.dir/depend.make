# Empty dependencies file for test_device_cmdsend.
# This may be replaced when dependencies are built.
