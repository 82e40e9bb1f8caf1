# Empty custom commands generated dependencies file for test_hooks_x11_autogen.
# This may be replaced when dependencies are built.
