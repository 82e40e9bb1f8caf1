# Empty dependencies file for test_keyassign_wire.
# This may be replaced when dependencies are built.
