# Empty dependencies file for test_devicepage_widgets.
# This may be replaced when dependencies are built.
