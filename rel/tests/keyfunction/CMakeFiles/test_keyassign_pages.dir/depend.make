# Empty dependencies file for test_keyassign_pages.
# This may be replaced when dependencies are built.
