# Empty compiler generated dependencies file for test_app_quit.
# This may be replaced when dependencies are built.
