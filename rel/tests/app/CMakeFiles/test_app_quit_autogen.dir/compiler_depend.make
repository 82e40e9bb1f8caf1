# Empty custom commands generated dependencies file for test_app_quit_autogen.
# This may be replaced when dependencies are built.
