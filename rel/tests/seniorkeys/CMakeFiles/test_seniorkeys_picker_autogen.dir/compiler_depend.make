# Empty custom commands generated dependencies file for test_seniorkeys_picker_autogen.
# This may be replaced when dependencies are built.
