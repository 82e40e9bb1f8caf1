# Empty compiler generated dependencies file for test_keyboardview.
# This may be replaced when dependencies are built.
