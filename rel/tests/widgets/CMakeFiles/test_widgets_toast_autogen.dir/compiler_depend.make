# Empty custom commands generated dependencies file for test_widgets_toast_autogen.
# This may be replaced when dependencies are built.
