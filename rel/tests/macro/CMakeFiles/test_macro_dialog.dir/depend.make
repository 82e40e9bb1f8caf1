# Empty dependencies file for test_macro_dialog.
# This may be replaced when dependencies are built.
