# Empty dependencies file for test_window_focus.
# This may be replaced when dependencies are built.
