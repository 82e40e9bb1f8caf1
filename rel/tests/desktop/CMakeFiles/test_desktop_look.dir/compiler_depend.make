# Empty compiler generated dependencies file for test_desktop_look.
# This may be replaced when dependencies are built.
