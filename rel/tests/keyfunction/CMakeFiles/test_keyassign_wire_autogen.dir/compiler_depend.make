# Empty custom commands generated dependencies file for test_keyassign_wire_autogen.
# This may be replaced when dependencies are built.
