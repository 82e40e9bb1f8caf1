# Empty custom commands generated dependencies file for test_seniorkeys_grid_autogen.
# This may be replaced when dependencies are built.
