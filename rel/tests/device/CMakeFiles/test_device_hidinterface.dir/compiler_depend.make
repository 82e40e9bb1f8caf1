# Empty compiler generated dependencies file for test_device_hidinterface.
# This may be replaced when dependencies are built.
