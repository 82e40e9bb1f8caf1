# Empty compiler generated dependencies file for test_device_lightreports.
# This may be replaced when dependencies are built.
