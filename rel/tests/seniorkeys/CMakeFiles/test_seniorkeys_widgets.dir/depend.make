# Empty dependencies file for test_seniorkeys_widgets.
# This may be replaced when dependencies are built.
