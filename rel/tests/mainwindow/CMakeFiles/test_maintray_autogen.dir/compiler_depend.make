# Empty custom commands generated dependencies file for test_maintray_autogen.
# This may be replaced when dependencies are built.
