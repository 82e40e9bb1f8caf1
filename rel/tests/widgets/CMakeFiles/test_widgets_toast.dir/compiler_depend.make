# Empty compiler generated dependencies file for test_widgets_toast.
# This may be replaced when dependencies are built.
