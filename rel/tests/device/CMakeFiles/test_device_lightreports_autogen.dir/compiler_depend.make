# Empty custom commands generated dependencies file for test_device_lightreports_autogen.
# This may be replaced when dependencies are built.
