# Empty dependencies file for test_seniorkeys_picker.
# This may be replaced when dependencies are built.
