# Empty compiler generated dependencies file for test_light_colorpicker.
# This may be replaced when dependencies are built.
