# Empty compiler generated dependencies file for test_devicepage_lights.
# This may be replaced when dependencies are built.
