# Empty dependencies file for test_hooks_x11.
# This may be replaced when dependencies are built.
