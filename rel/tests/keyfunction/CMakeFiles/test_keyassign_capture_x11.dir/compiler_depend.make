# Empty compiler generated dependencies file for test_keyassign_capture_x11.
# This may be replaced when dependencies are built.
