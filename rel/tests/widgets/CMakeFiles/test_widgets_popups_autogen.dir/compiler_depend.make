# Empty custom commands generated dependencies file for test_widgets_popups_autogen.
# This may be replaced when dependencies are built.
