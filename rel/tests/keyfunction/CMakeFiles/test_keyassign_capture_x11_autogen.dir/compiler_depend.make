# Empty custom commands generated dependencies file for test_keyassign_capture_x11_autogen.
# This may be replaced when dependencies are built.
