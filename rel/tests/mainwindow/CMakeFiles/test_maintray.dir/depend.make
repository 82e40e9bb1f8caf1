# Empty dependencies file for test_maintray.
# This may be replaced when dependencies are built.
