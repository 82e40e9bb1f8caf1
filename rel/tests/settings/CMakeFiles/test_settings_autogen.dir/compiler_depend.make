# Empty custom commands generated dependencies file for test_settings_autogen.
# This may be replaced when dependencies are built.
