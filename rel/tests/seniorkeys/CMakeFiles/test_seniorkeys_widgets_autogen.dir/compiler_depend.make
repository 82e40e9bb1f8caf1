# Empty custom commands generated dependencies file for test_seniorkeys_widgets_autogen.
# This may be replaced when dependencies are built.
