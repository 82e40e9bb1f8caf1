# Empty dependencies file for test_seniorkeys_grid.
# This may be replaced when dependencies are built.
