# Empty compiler generated dependencies file for test_devicepage.
# This may be replaced when dependencies are built.
