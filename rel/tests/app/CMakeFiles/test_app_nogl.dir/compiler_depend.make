# Empty compiler generated dependencies file for test_app_nogl.
# This may be replaced when dependencies are built.
