# Empty custom commands generated dependencies file for test_desktop_look_autogen.
# This may be replaced when dependencies are built.
