# Empty custom commands generated dependencies file for test_keyassign_host_autogen.
# This may be replaced when dependencies are built.
