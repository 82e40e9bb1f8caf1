# Empty dependencies file for test_widgets_flowsliders.
# This may be replaced when dependencies are built.
