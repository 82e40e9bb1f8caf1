# Empty dependencies file for test_macro_editing.
# This may be replaced when dependencies are built.
