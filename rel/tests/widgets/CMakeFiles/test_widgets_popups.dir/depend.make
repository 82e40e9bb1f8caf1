# Empty dependencies file for test_widgets_popups.
# This may be replaced when dependencies are built.
