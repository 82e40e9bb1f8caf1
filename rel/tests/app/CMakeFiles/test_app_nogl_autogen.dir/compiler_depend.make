# Empty custom commands generated dependencies file for test_app_nogl_autogen.
# This may be replaced when dependencies are built.
