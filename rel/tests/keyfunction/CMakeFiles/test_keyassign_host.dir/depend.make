# Empty dependencies file for test_keyassign_host.
# This may be replaced when dependencies are built.
