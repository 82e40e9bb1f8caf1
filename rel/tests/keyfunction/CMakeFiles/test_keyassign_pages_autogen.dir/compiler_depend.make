# Empty custom commands generated dependencies file for test_keyassign_pages_autogen.
# This may be replaced when dependencies are built.
